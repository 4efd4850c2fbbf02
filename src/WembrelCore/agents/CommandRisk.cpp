#include "WembrelCore/agents/CommandRisk.h"

#include <QDir>
#include <QList>
#include <QRegularExpression>

#include <utility>

namespace quendle::CommandRisk {

namespace {

// Where a new command can start: after separators, subshells, xargs, wrapper
// commands, find actions, `sh -c` and eval, with an optional path prefix.
const QString commandPosition = QStringLiteral(
    R"((?:^|[;&|(`]\s*|\$\(\s*|\bxargs\s+(?:-\S+\s+(?:[^-\s]\S*\s+)?)*?|\b(?:env|time|nohup|command|exec)\s+|\s-(?:exec|execdir|ok|okdir)\s+|\b(?:ba|z|da|k)?sh\s+(?:-\S+\s+)*?-[a-z]*c\s+['"]?\s*|\beval\s+['"]?\s*)(?:\\|[^\s;&|()`'"]*/)?)");

const QList<std::pair<QRegularExpression, QString>> &riskTable()
{
    // Built once, thread-safely, on first use.
    static const QList<std::pair<QRegularExpression, QString>> table = [] {
        const auto at = [](const char *pattern) { return commandPosition + QString::fromLatin1(pattern); };
        const QList<std::pair<QString, const char *>> rows{
            {at(R"(sudo\s)"), "Runs as administrator"},
            {at(R"((?:sudo\s+)?(?:rm|rmdir|unlink|shred|srm)(?:\s|$|['"]))"), "Deletes files"},
            {at(R"(find\s.*\s-delete\b)"), "Deletes files"},
            {QStringLiteral(R"(git\s+push\b.*(\s--force\b|\s-f\b|\s--force-with-lease\b|\s\+\S))"), "Rewrites remote history"},
            {QStringLiteral(R"(git\s+(reset\s+--hard|clean\s+-[a-z]*f|checkout\s+--\s|restore\s+(--staged\s+)?\.))"), "Discards changes"},
            {QStringLiteral(R"(git\s+stash\s+(drop|clear)\b)"), "Discards changes"},
            {QStringLiteral(R"(git\s+branch\s+-D\b)"), "Deletes a branch"},
            {QStringLiteral(R"(\brsync\b[^|;&]*\s--delete)"), "Deletes files"},
            {QStringLiteral(R"(\bgh\s+repo\s+delete\b)"), "Deletes a repository"},
            {QStringLiteral(R"(\bdocker\s+(system|volume)\s+prune\b)"), "Deletes data"},
            {QStringLiteral(R"(\bkubectl\b[^|;&]*\sdelete\b|\bterraform\b[^|;&]*\s-?destroy\b)"), "Deletes cloud resources"},
            {QStringLiteral(R"((curl|wget)\b[^|]*\|\s*(sudo\s+)?(sh|bash|zsh|python3?|perl|ruby)\b)"), "Runs a downloaded script"},
            {at(R"((?:sudo\s+)?(dd\s+.*of=|mkfs|diskutil\s+(erase|partition|zero)))"), "Erases a disk"},
            {QStringLiteral(R"(\b(drop\s+(table|database|schema)|truncate\s+table)\b)"), "Deletes data"},
            {QStringLiteral(R"(chmod\s+(-R\s+)?[0-7]*777|chown\s+-R)"), "Changes permissions"},
            {at(R"((?:sudo\s+)?(kill\s+-9|killall|pkill)\b)"), "Stops processes"},
            {QStringLiteral(R"(>\s*/(etc|usr|System|Library)/|~/\.ssh/|\$HOME/\.ssh/)"), "Touches system files"},
        };
        QList<std::pair<QRegularExpression, QString>> out;
        for (const auto &row : rows) {
            QRegularExpression expression(row.first, QRegularExpression::CaseInsensitiveOption);
            expression.optimize();
            out.append({expression, QString::fromLatin1(row.second)});
        }
        return out;
    }();
    return table;
}

QString riskStandardised(const QString &path)
{
    QString expanded = path;
    if (expanded == QStringLiteral("~") || expanded.startsWith(QStringLiteral("~/")))
        expanded = QDir::homePath() + expanded.mid(1);
    return QDir::cleanPath(expanded);
}

} // namespace

std::optional<QString> label(const QString &command)
{
    for (const auto &row : riskTable()) {
        if (row.first.match(command).hasMatch())
            return row.second;
    }
    return std::nullopt;
}

bool inside(const QString &path, const QString &folder)
{
    if (!path.startsWith(QLatin1Char('/')))
        return !path.startsWith(QStringLiteral(".."));
    const QString p = riskStandardised(path);
    QString f = riskStandardised(folder);
    if (p == f)
        return true;
    if (!f.endsWith(QLatin1Char('/')))
        f += QLatin1Char('/');
    return p.startsWith(f);
}

} // namespace quendle::CommandRisk
