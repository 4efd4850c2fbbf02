#include "WembrelCore/agents/SessionTitle.h"

#include "WembrelCore/agents/GitBranchSniffer.h"
#include "WembrelCore/agents/TranscriptTimestamp.h"
#include "WembrelCore/foundation/GraphemeText.h"
#include "WembrelCore/foundation/JsonFields.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quendle::SessionTitle {

namespace {

QList<QByteArray> titleSplit(const QByteArray &bytes)
{
    QList<QByteArray> lines;
    for (const QByteArray &piece : bytes.split('\n')) {
        if (!piece.isEmpty())
            lines.append(piece);
    }
    return lines;
}

std::optional<QJsonObject> titleObject(const QByteArray &line)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(line, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    return doc.object();
}

bool titleIsLineBreak(QChar c)
{
    const ushort u = c.unicode();
    return u == 0x0A || u == 0x0B || u == 0x0C || u == 0x0D || u == 0x85 || u == 0x2028 || u == 0x2029;
}

std::optional<QString> titlePrompt(const QString &text)
{
    const qsizetype nameOpen = text.indexOf(QLatin1String("<command-name>"));
    if (nameOpen >= 0) {
        const qsizetype nameStart = nameOpen + 14;
        const qsizetype nameClose = text.indexOf(QLatin1String("</command-name>"), nameStart);
        if (nameClose >= 0) {
            const QString name = text.mid(nameStart, nameClose - nameStart);
            QString args;
            const qsizetype argsOpen = text.indexOf(QLatin1String("<command-args>"));
            if (argsOpen >= 0) {
                const qsizetype argsStart = argsOpen + 14;
                const qsizetype argsClose = text.indexOf(QLatin1String("</command-args>"), argsStart);
                if (argsClose >= 0)
                    args = text.mid(argsStart, argsClose - argsStart);
            }
            return clean(name + QLatin1Char(' ') + args);
        }
    }
    qsizetype b = 0, e = text.size();
    while (b < e && text.at(b).isSpace())
        ++b;
    while (e > b && text.at(e - 1).isSpace())
        --e;
    const QString trimmed = text.mid(b, e - b);
    if (trimmed.startsWith(QLatin1Char('<')) || trimmed.startsWith(QLatin1String("Caveat:"))
        || trimmed.startsWith(QLatin1String("# AGENTS.md")))
        return std::nullopt;
    return clean(trimmed);
}

QByteArray titleReadAt(QFile &file, qint64 offset, qint64 count)
{
    if (count <= 0 || !file.seek(offset))
        return {};
    return file.read(count);
}

} // namespace

std::optional<QString> clean(const QString &text)
{
    QString line;
    auto finish = [&]() -> std::optional<QString> {
        const QString joined = line.simplified();
        line.clear();
        if (joined.isEmpty())
            return std::nullopt;
        return GraphemeText::truncated(joined, maxLength);
    };
    for (const QChar c : text) {
        if (titleIsLineBreak(c)) {
            if (auto title = finish())
                return title;
        } else {
            line.append(c);
        }
    }
    return finish();
}

std::optional<QString> claude(const QList<QByteArray> &head, const QList<QByteArray> &tail)
{
    QList<QByteArray> titleLines;
    for (qsizetype i = tail.size() - 1; i >= 0; --i)
        titleLines.append(tail.at(i));
    // When the whole file was read, head and tail are one list: walk it once.
    if (&head != &tail && head != tail) {
        for (qsizetype i = head.size() - 1; i >= 0; --i)
            titleLines.append(head.at(i));
    }
    for (const QByteArray &line : titleLines) {
        if (!line.contains("title\"") && !line.contains("\"summary\""))
            continue;
        const auto object = titleObject(line);
        if (!object)
            continue;
        const auto type = textMember(*object, QLatin1StringView("type"));
        const char *key = nullptr;
        if (type == QLatin1String("custom-title"))
            key = "customTitle";
        else if (type == QLatin1String("ai-title"))
            key = "aiTitle";
        else if (type == QLatin1String("summary"))
            key = "summary";
        if (!key)
            continue;
        if (const auto value = textMember(*object, QLatin1StringView(key))) {
            if (auto title = clean(*value))
                return title;
        }
    }
    for (const QByteArray &line : head) {
        if (!line.contains("\"user\""))
            continue;
        const auto object = titleObject(line);
        if (!object || textMember(*object, QLatin1StringView("type")) != QLatin1String("user")
            || object->value(QLatin1StringView("isMeta")) == QJsonValue(true)
            || object->value(QLatin1StringView("isSidechain")) == QJsonValue(true)
            || !object->value(QLatin1StringView("message")).isObject())
            continue;
        const QJsonValue content = object->value(QLatin1StringView("message")).toObject().value(QLatin1StringView("content"));
        std::optional<QString> text;
        if (content.isString()) {
            text = content.toString();
        } else if (content.isArray()) {
            for (const QJsonValue &block : content.toArray()) {
                const QJsonObject b = block.toObject();
                if (b.value(QLatin1StringView("type")) == QLatin1String("text")) {
                    text = textMember(b, QLatin1StringView("text"));
                    break;
                }
            }
        }
        if (!text)
            continue;
        if (auto title = titlePrompt(*text))
            return title;
    }
    return std::nullopt;
}

std::optional<QString> codex(const QList<QByteArray> &head)
{
    for (const QByteArray &line : head) {
        if (!line.contains("\"user"))
            continue;
        const auto object = titleObject(line);
        if (!object)
            continue;
        const QJsonObject payload = object->value(QLatin1StringView("payload")).toObject();
        const auto type = textMember(payload, QLatin1StringView("type"));
        if (type == QLatin1String("user_message")) {
            if (const auto message = textMember(payload, QLatin1StringView("message"))) {
                if (auto title = titlePrompt(*message))
                    return title;
            }
        } else if (type == QLatin1String("message") && textMember(payload, QLatin1StringView("role")) == QLatin1String("user")) {
            for (const QJsonValue &item : payload.value(QLatin1StringView("content")).toArray()) {
                const QJsonObject o = item.toObject();
                if (textMember(o, QLatin1StringView("type")) != QLatin1String("input_text"))
                    continue;
                if (const auto text = textMember(o, QLatin1StringView("text"))) {
                    if (auto title = titlePrompt(*text))
                        return title;
                }
            }
        }
    }
    return std::nullopt;
}

std::optional<QDateTime> start(const QList<QByteArray> &lines)
{
    for (const QByteArray &line : lines) {
        if (!line.contains("\"timestamp\""))
            continue;
        const auto object = titleObject(line);
        if (!object)
            continue;
        if (const auto at = TranscriptTimestamp::parse(textMember(*object, QLatin1StringView("timestamp"))))
            return at;
    }
    return std::nullopt;
}

Meta read(const QString &path, AgentKind agent, qint64 head, qint64 tail)
{
    // Never blocks on a pipe or device that carries a transcript's name.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return {};
    struct stat info {};
    QFile file;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)
        || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return {};
    }
    const qint64 size = file.size();
    if (size < 0)
        return {};
    head = qMax<qint64>(0, head);
    tail = qMax<qint64>(0, tail);

    QList<QByteArray> headLines;
    QList<QByteArray> tailLines;
    bool whole = false;
    if (size > head + tail) {
        headLines = titleSplit(titleReadAt(file, 0, head));
        if (!headLines.isEmpty())
            headLines.removeLast();
        if (agent == AgentKind::claudeCode) {
            tailLines = titleSplit(titleReadAt(file, size - tail, tail));
            if (!tailLines.isEmpty())
                tailLines.removeFirst();
        }
    } else {
        headLines = titleSplit(titleReadAt(file, 0, size));
        tailLines = headLines;
        whole = true;
    }

    Meta meta;
    meta.title = agent == AgentKind::codex ? codex(headLines) : claude(headLines, whole ? headLines : tailLines);
    for (qsizetype i = tailLines.size() - 1; i >= 0 && !meta.branch; --i)
        meta.branch = GitBranchSniffer::branch(tailLines.at(i), agent);
    for (qsizetype i = 0; i < headLines.size() && !meta.branch; ++i)
        meta.branch = GitBranchSniffer::branch(headLines.at(i), agent);
    meta.start = start(headLines);
    return meta;
}

} // namespace quendle::SessionTitle
