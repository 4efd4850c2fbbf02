// Parses arbitrary bytes as a file of the hook inbox, then writes them to a
// file named like one and runs the reader's pass over its folder: every
// parser agrees with `parse`, values keep their character sets, and the pass
// removes the file whatever it held.
#include "FuzzSupport.h"
#include "WembrelCore/events/ClaudeHookInbox.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace quendle;
    const QByteArray input = fuzz::bytes(data, size);
    const auto project = ClaudeHookInbox::parse(input);
    const auto event = ClaudeHookInbox::parseEvent(input);
    const auto session = ClaudeHookInbox::parseSession(input);
    const auto tty = ClaudeHookInbox::parseTTY(input);
    const auto app = ClaudeHookInbox::parseApp(input);
    if (!project)
        fuzz::require(!event && !session && !tty && !app);
    if (project) {
        static const QRegularExpression safe(QStringLiteral("^[\\w. -]*$"), QRegularExpression::UseUnicodePropertiesOption);
        fuzz::require(project->size() <= 160 && safe.match(*project).hasMatch());
    }
    if (event)
        fuzz::require(event->project == *project);
    if (session)
        fuzz::require(session->size() >= 1 && session->size() <= 64);

    static QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("claude-1-1.json"));
    {
        QFile file(path);
        fuzz::require(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(input);
    }
    const QList<InboxFile> pass
        = ClaudeHookInbox::readPass(folder.path(), { ClaudeHookInbox::claudePrefix }, QDateTime::currentDateTimeUtc());
    fuzz::require(pass.size() == (input.size() <= ClaudeHookInbox::maxBytes ? 1 : 0));
    const auto item = pass.isEmpty() ? std::nullopt : ClaudeHookInbox::parseItem(pass.first().bytes);
    fuzz::require(item.has_value() == (event && input.size() <= ClaudeHookInbox::maxBytes));
    if (item)
        fuzz::require(item->event == *event && item->session == session && item->tty == tty && item->app == app);
    fuzz::require(!QFile::exists(path));
    return 0;
}
