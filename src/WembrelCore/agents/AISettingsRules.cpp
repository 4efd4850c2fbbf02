#include "WembrelCore/agents/AISettingsRules.h"

#include "WembrelCore/agents/LimitTexts.h"
#include "WembrelCore/agents/PriceTable.h"
#include "WembrelCore/agents/StatuslineSnippets.h"
#include "WembrelCore/foundation/PlatformWords.h"
#include "WembrelCore/settings/PrivateFile.h"

#include <QFile>
#include <QRegularExpression>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace quendle::AISettingsRules {

namespace {

QString settingsRulesTrimmed(const QString &text)
{
    qsizetype start = 0, end = text.size();
    while (start < end && (text[start] == QLatin1Char(' ') || text[start] == QLatin1Char('\t')))
        ++start;
    while (end > start && (text[end - 1] == QLatin1Char(' ') || text[end - 1] == QLatin1Char('\t')))
        --end;
    return text.mid(start, end - start);
}

// The whole text as a C-locale number, or none.
std::optional<double> settingsRulesNumber(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    if (bytes.isEmpty() || std::isspace(static_cast<unsigned char>(bytes.front())))
        return std::nullopt;
    char *end = nullptr;
    errno = 0;
    const double value = std::strtod(bytes.constData(), &end);
    if (end != bytes.constData() + bytes.size())
        return std::nullopt;
    return value;
}

} // namespace

QList<PriceRow> priceRows(const QMap<QString, ModelPrice> &overrides)
{
    QMap<QString, ModelPrice> merged = PriceTable::defaults().models;
    for (auto it = overrides.constBegin(); it != overrides.constEnd(); ++it)
        merged.insert(it.key(), *it);
    QList<PriceRow> rows;
    for (auto it = merged.constBegin(); it != merged.constEnd(); ++it) // QMap: code-point order
        rows.append(PriceRow{it.key(), QString::asprintf("in $%.2f \u00B7 out $%.2f", it->input, it->output),
                             overrides.contains(it.key())});
    return rows;
}

std::optional<std::pair<QString, ModelPrice>> parsePrice(const QString &model, const QString &input, const QString &output)
{
    static const QRegularExpression idPattern(QStringLiteral("^[a-z0-9._:@/-]{2,80}$"));
    const QString id = settingsRulesTrimmed(model).toLower();
    if (!idPattern.match(id).hasMatch())
        return std::nullopt;
    const auto in = settingsRulesNumber(input);
    const auto out = settingsRulesNumber(output);
    const auto ok = [](const std::optional<double> &v) { return v && *v >= 0 && *v < 10000; };
    if (!ok(in) || !ok(out))
        return std::nullopt;
    return std::pair{id, ModelPrice{*in, *out, 0.1}};
}

std::pair<qint64, qint64> shownThresholds(const QList<qint64> &stored)
{
    return {stored.isEmpty() ? 75 : stored.first(), stored.isEmpty() ? 90 : stored.last()};
}

QList<qint64> withFirst(const QList<qint64> &stored, qint64 value)
{
    const qint64 last = shownThresholds(stored).second;
    return {std::min(value, last - 1), last};
}

QList<qint64> withLast(const QList<qint64> &stored, qint64 value)
{
    const qint64 first = shownThresholds(stored).first;
    return {first, std::max(value, first + 1)};
}

QString statuslineStatus(const std::optional<QDateTime> &lastUpdate, const QDateTime &now)
{
    if (!lastUpdate)
        return QStringLiteral("Not connected");
    return QStringLiteral("Connected \u00B7 last update ") + AgeText::describe(*lastUpdate, now);
}

QString claudeAccounts(const QList<ProviderUsage> &usages)
{
    QStringList titles;
    for (const ProviderUsage &u : usages) {
        if (u.provider == AIProviderID::claudeCode && u.account)
            titles << u.account->title();
    }
    return titles.join(QStringLiteral(", "));
}

Snippet snippet(const QString &helperPath, bool keepExisting, const QString &existing)
{
    const auto [command, unescaped] = StatuslineSnippets::normalizeExisting(existing);
    QString trimmed = existing;
    while (!trimmed.isEmpty() && (trimmed.front() == QLatin1Char(' ') || trimmed.front() == QLatin1Char('\t')))
        trimmed.remove(0, 1);
    while (!trimmed.isEmpty() && (trimmed.back() == QLatin1Char(' ') || trimmed.back() == QLatin1Char('\t')))
        trimmed.chop(1);
    if (keepExisting && !trimmed.isEmpty())
        return {StatuslineSnippets::wrapper(helperPath, command), unescaped};
    return {StatuslineSnippets::standalone(helperPath), unescaped};
}

QStringList toggledAgents(const QStringList &stored, const QString &raw, bool on)
{
    QStringList out;
    for (const QString &agent : stored) {
        if (agent != raw)
            out << agent;
    }
    if (on)
        out << raw;
    return out;
}

QString grouped(qint64 n)
{
    const bool negative = n < 0;
    const quint64 magnitude = negative ? quint64(-(n + 1)) + 1 : quint64(n);
    QString digits = QString::number(magnitude);
    for (qsizetype i = digits.size() - 3; i > 0; i -= 3)
        digits.insert(i, QLatin1Char(','));
    return negative ? QLatin1Char('-') + digits : digits;
}

QString counted(qint64 n, const QString &noun)
{
    return grouped(n) + QLatin1Char(' ') + noun + (n == 1 ? QString() : QStringLiteral("s"));
}

QString indexFigures(qint64 files, qint64 parsedLines, qint64 skippedLines)
{
    return counted(files, QStringLiteral("session file")) + QStringLiteral(" \u00B7 ") +
           counted(parsedLines, QStringLiteral("usage line")) + QStringLiteral(" \u00B7 ") + grouped(skippedLines) +
           QStringLiteral(" unreadable");
}

QString skillFile(const QString &home)
{
    return home + QStringLiteral("/.agents/skills/quendle/SKILL.md");
}

QString skillText(const QString &executable)
{
    return QStringLiteral("---\nname: quendle\n"
                          "description: Read the local Quendle status (running dev servers and keep-awake state) on "
                          "this ") + PlatformWords::computer + QStringLiteral(".\n---\n\n"
                          "Run \"") +
           executable +
           QStringLiteral("\" --status --json to get JSON with `devServers` (port, framework, project, pid) and "
                          "`keepAwake.lastEvent`. This is read-only. To keep the ") + PlatformWords::computer +
           QStringLiteral(" awake for a long task, ask the user to turn on Keep awake in Quendle (Focus \u203A Keep "
                          "awake) rather than changing power settings yourself.\n");
}

bool installSkill(const QString &home, const QString &content, QString *error)
{
    QString folder = home;
    for (const char *part : {".agents", "skills", "quendle"}) {
        folder += QLatin1Char('/') + QLatin1String(part);
        const QByteArray native = QFile::encodeName(folder);
        struct stat info {};
        if (::lstat(native.constData(), &info) == 0) {
            if (!S_ISDIR(info.st_mode)) { // a link or a file where a folder belongs
                if (error)
                    *error = QStringLiteral("%1 is not a plain folder").arg(folder);
                return false;
            }
            continue;
        }
        if (::mkdir(native.constData(), 0700) != 0) {
            if (error)
                *error = QString::fromLocal8Bit(std::strerror(errno));
            return false;
        }
    }
    // Written only on request: an earlier write cut short is cleared here.
    PrivateFile::removeStaleTemporaries(skillFile(home));
    return PrivateFile::write(skillFile(home), content.toUtf8(), error);
}

void removeSkill(const QString &home)
{
    ::unlink(QFile::encodeName(skillFile(home)).constData());
}

} // namespace quendle::AISettingsRules
