#include "Wembrel/app/StatusReport.h"

#include "Wembrel/app/AppBundle.h"
#include "WembrelCore/foundation/PlatformWords.h"
#include "WembrelCore/integrations/KnownPaths.h"
#include "WembrelCore/keepawake/KeepAwakeLog.h"
#include "WembrelCore/runtime/DevServerScanner.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace quendle::StatusReport {

QList<DevServerEntry> scanDevServers()
{
    QList<DevServerEntry> entries;
    DevServerScanner scanner;
    for (const DevServer &server : scanner.scan().servers)
        entries.append({server.listener.port, server.title(), server.project, server.listener.pid});
    return entries;
}

QByteArray statusDocument(const QString &version, const DevServerScan &scan, const QString &keepAwakeLog)
{
    QJsonArray servers;
    if (scan) {
        for (const DevServerEntry &server : scan()) {
            servers.append(QJsonObject{
                {QStringLiteral("port"), server.port},
                {QStringLiteral("framework"), server.framework},
                {QStringLiteral("project"), server.project ? QJsonValue(*server.project) : QJsonValue(QJsonValue::Null)},
                {QStringLiteral("pid"), server.pid},
            });
        }
    }

    QJsonObject keepAwake{{QStringLiteral("lastEvent"), QJsonValue(QJsonValue::Null)}};
    QFile file(keepAwakeLog);
    if (file.open(QIODevice::ReadOnly)) {
        const auto log = KeepAwakeLog::decode(file.readAll());
        if (log && !log->entries.isEmpty()) {
            const KeepAwakeLogEntry &last = log->entries.constLast();
            keepAwake = QJsonObject{
                {QStringLiteral("lastEvent"), last.event},
                {QStringLiteral("reason"), last.reason},
                {QStringLiteral("at"), last.date.toUTC().toString(Qt::ISODate)},
            };
        }
    }

    const QJsonObject document{
        {QStringLiteral("app"), QStringLiteral("Quendle")},
        {QStringLiteral("version"), version},
        {QStringLiteral("devServers"), servers},
        {QStringLiteral("keepAwake"), keepAwake},
    };
    // QJsonObject keeps its keys sorted at every level.
    const QByteArray text = QJsonDocument(document).toJson(QJsonDocument::Indented).trimmed();
    return text.isEmpty() ? QByteArrayLiteral("{}") : text;
}

QByteArray statusDocument()
{
    const QString folder = KnownPaths::dataHome(QDir::homePath()) + QLatin1Char('/') + KnownPaths::dataFolder();
    return statusDocument(AppBundle::version(), scanDevServers, folder + QStringLiteral("/keepawake-log.json"));
}

QString agentSkillPath(const QString &home) { return home + QStringLiteral("/.agents/skills/quendle/SKILL.md"); }

QString agentSkillText(const QString &executable)
{
    const QString path = executable.isEmpty() ? AppBundle::installedFallback : executable;
    const QStringList lines{
        QStringLiteral("---"),
        QStringLiteral("name: quendle"),
        QStringLiteral("description: Read the local Quendle status (running dev servers and keep-awake state) on this ")
            + PlatformWords::computer + QLatin1Char('.'),
        QStringLiteral("---"),
        QStringLiteral("Run `\"") + path + QStringLiteral("\" --status --json` to get JSON with `devServers` (port, framework, project, pid) and"),
        QStringLiteral("`keepAwake.lastEvent`. It is read-only. To keep the %1 awake for a long task, ask the user to turn")
            .arg(PlatformWords::computer),
        QStringLiteral("on Keep awake in Quendle (Focus › Keep awake); do not change power settings yourself."),
    };
    return lines.join(QLatin1Char('\n'));
}

} // namespace quendle::StatusReport
