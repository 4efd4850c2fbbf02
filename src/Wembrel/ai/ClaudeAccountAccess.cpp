#include "Wembrel/ai/ClaudeAccountAccess.h"

#include "WembrelCore/net/HttpClient.h"
#include "WembrelCore/process/SafeFile.h"

#include <QFileInfo>

namespace quendle::ClaudeAccountAccess {

QString credentialFile(const QString &home, const QString &claudeConfigDir)
{
    QString folder = claudeConfigDir;
    if (folder.isEmpty())
        folder = home + QStringLiteral("/.claude");
    else if (folder == QLatin1String("~"))
        folder = home;
    else if (folder.startsWith(QLatin1String("~/")))
        folder = home + folder.mid(1);
    return folder + QStringLiteral("/.credentials.json");
}

ClaudeOAuth::Reader credentialReader(const QString &home, const QString &claudeConfigDir)
{
    const QString path = credentialFile(home, claudeConfigDir);
    return [path] {
        if (!QFileInfo::exists(path))
            return ClaudeOAuth::KeychainRead{ClaudeOAuth::KeychainRead::Kind::missing, {}};
        // A link, a non-regular file or an oversized one is refused as unreadable.
        const auto bytes = SafeFile::read(path, 65536);
        if (!bytes)
            return ClaudeOAuth::KeychainRead{ClaudeOAuth::KeychainRead::Kind::declined, {}};
        if (bytes->trimmed().isEmpty())
            return ClaudeOAuth::KeychainRead{ClaudeOAuth::KeychainRead::Kind::missing, {}};
        return ClaudeOAuth::KeychainRead{ClaudeOAuth::KeychainRead::Kind::found, *bytes};
    };
}

ClaudeOAuth::Transport transport(HttpTransport &http)
{
    return [&http](const HttpRequest &request) -> std::optional<ClaudeOAuth::Reply> {
        const HttpClient client(http, HttpClient::Policy{{ClaudeOAuth::host()}, false});
        const HttpResult result = client.send(request);
        if (!result)
            return std::nullopt;
        // The transport follows no redirect: the answer comes from the URL asked.
        return ClaudeOAuth::Reply{result.response->body, result.response->status, request.url};
    };
}

} // namespace quendle::ClaudeAccountAccess
