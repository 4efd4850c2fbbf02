#include "WembrelCore/agents/GitBranchSniffer.h"

#include "WembrelCore/foundation/GraphemeText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>

#include <cctype>
#include <cstring>

namespace quendle::GitBranchSniffer {

namespace {

const QByteArrayView kBranchClaudeKey("\"gitBranch\":\"");
const QByteArrayView kBranchCodexMeta("\"type\":\"session_meta\"");
const QByteArrayView kBranchCodexGit("\"git\":{");
const QByteArrayView kBranchCodexKey("\"branch\":\"");

// Qt's JSON reader lets unknown escapes through; a JSON string allows only these.
bool branchEscapesValid(QByteArrayView raw)
{
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const uchar c = uchar(raw[i]);
        if (c < 0x20)
            return false;
        if (c != '\\')
            continue;
        if (++i >= raw.size())
            return false;
        const char e = raw[i];
        if (e == 'u') {
            for (int k = 1; k <= 4; ++k) {
                if (i + k >= raw.size() || !std::isxdigit(uchar(raw[i + k])))
                    return false;
            }
            i += 4;
        } else if (e == 0 || !std::strchr("\"\\/bfnrt", e)) {
            return false;
        }
    }
    return true;
}

std::optional<QString> branchValue(QByteArrayView line, qsizetype start)
{
    bool escaped = false;
    qsizetype i = start;
    while (i < line.size() && line[i] != '"') {
        if (line[i] == '\\') {
            escaped = true;
            ++i; // the escaped byte can neither close nor escape
        }
        ++i;
    }
    if (i >= line.size() || i == start)
        return std::nullopt;
    const QByteArrayView raw = line.sliced(start, i - start);
    QString text;
    if (escaped) {
        if (!branchEscapesValid(raw))
            return std::nullopt;
        const QByteArray wrapped = '[' + ('"' + raw.toByteArray() + '"') + ']';
        QJsonParseError error{};
        const QJsonDocument doc = QJsonDocument::fromJson(wrapped, &error);
        if (error.error != QJsonParseError::NoError || !doc.isArray() || !doc.array().at(0).isString())
            return std::nullopt;
        text = doc.array().at(0).toString();
    } else {
        if (!QUtf8StringView(raw).isValidUtf8())
            return std::nullopt;
        text = QString::fromUtf8(raw);
    }
    if (text.isEmpty())
        return std::nullopt;
    return GraphemeText::prefix(text, maxLength);
}

} // namespace

std::optional<QString> branch(QByteArrayView in, AgentKind agent)
{
    switch (agent) {
    case AgentKind::claudeCode: {
        const qsizetype tailStart = qMax<qsizetype>(0, in.size() - 1024);
        const QByteArrayView tail = in.sliced(tailStart);
        const qsizetype last = tail.lastIndexOf(kBranchClaudeKey);
        if (last >= 0)
            return branchValue(in, tailStart + last + kBranchClaudeKey.size());
        const qsizetype first = in.first(qMin<qsizetype>(in.size(), 2048)).indexOf(kBranchClaudeKey);
        if (first >= 0)
            return branchValue(in, first + kBranchClaudeKey.size());
        return std::nullopt;
    }
    case AgentKind::codex: {
        if (in.first(qMin<qsizetype>(in.size(), 256)).indexOf(kBranchCodexMeta) < 0)
            return std::nullopt;
        const qsizetype git = in.indexOf(kBranchCodexGit);
        if (git < 0)
            return std::nullopt;
        const qsizetype after = git + kBranchCodexGit.size();
        const QByteArrayView window = in.sliced(after, qMin<qsizetype>(in.size() - after, 1024));
        const qsizetype key = window.indexOf(kBranchCodexKey);
        if (key < 0)
            return std::nullopt;
        return branchValue(in, after + key + kBranchCodexKey.size());
    }
    case AgentKind::cursor:
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<QString> sessionBranch(const QString &path, const std::optional<QString> &branch)
{
    if (path.contains(QLatin1String("/subagents/")))
        return std::nullopt;
    return branch;
}

} // namespace quendle::GitBranchSniffer

namespace quendle::HookHint {

std::optional<QString> message(bool claudeFound, bool hookConnected)
{
    if (claudeFound && !hookConnected)
        return QStringLiteral("Alerts may take up to 10 s \u00B7 Connect for instant alerts");
    return std::nullopt;
}

} // namespace quendle::HookHint
