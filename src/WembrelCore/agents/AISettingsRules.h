#pragma once

#include "WembrelCore/agents/ModelPrice.h"
#include "WembrelCore/agents/UsageLimits.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include "WembrelCore/foundation/PlatformWords.h"
#include <optional>
#include <utility>

// The pure steps of the AI agents settings page: the custom price editor, the
// usage-limit rows, the status-line snippet, the agent switches and the agent
// skill file.
namespace quendle::AISettingsRules {

// ---- Prices ----
inline const QString priceError = QStringLiteral("Use a model id and prices between 0 and 9999.");
inline const QString priceFooter = QStringLiteral(
    "USD per million tokens. Defaults are Anthropic's list prices. Models without a price are shown as tokens only "
    "\u2014 never guessed.");

struct PriceRow {
    QString id;
    QString text; // "in $3.00 · out $15.00"
    bool custom = false;
    friend bool operator==(const PriceRow &, const PriceRow &) = default;
};
QList<PriceRow> priceRows(const QMap<QString, ModelPrice> &overrides);
// The id and price the add row stands for, or none when it would be refused.
std::optional<std::pair<QString, ModelPrice>> parsePrice(const QString &model, const QString &input, const QString &output);

// ---- Usage limits ----
// The two threshold steppers: what they show, and the list an edit writes.
std::pair<qint64, qint64> shownThresholds(const QList<qint64> &stored);
QList<qint64> withFirst(const QList<qint64> &stored, qint64 value);
QList<qint64> withLast(const QList<qint64> &stored, qint64 value);
QString statuslineStatus(const std::optional<QDateTime> &lastUpdate, const QDateTime &now);
// The "Claude accounts" row: the titles of the Claude readings that carry an account.
QString claudeAccounts(const QList<ProviderUsage> &usages);

struct Snippet {
    QString text;
    bool unescaped = false;
    friend bool operator==(const Snippet &, const Snippet &) = default;
};
Snippet snippet(const QString &helperPath, bool keepExisting, const QString &existing);

inline const QString limitsFooterLead = QStringLiteral(
    "Claude Code passes its exact 5-hour and weekly usage to its statusline command; the Quendle helper keeps only "
    "those numbers and, when you use more than one Claude account, the account's email as Claude Code shows it in "
    "/status (no paths, prompts, session ids or tokens; it stays on this %1). Codex limits come from the same session "
    "lines Quendle already counts. Gemini CLI, Cursor and Copilot have no limit data available without signing in, "
    "so nothing is shown for them. ").arg(PlatformWords::computer);

// ---- Agents ----
QStringList toggledAgents(const QStringList &stored, const QString &raw, bool on);
// "1,234" as the en_US locale groups it; "1 session file", "2 usage lines".
QString grouped(qint64 n);
QString counted(qint64 n, const QString &noun);
QString indexFigures(qint64 files, qint64 parsedLines, qint64 skippedLines);

// ---- Agent skill file ----
QString skillFile(const QString &home);
QString skillText(const QString &executable);
// Writes the skill file atomically (0600 temporary in its folder, renamed over
// it); the folder chain is created without following links planted in it.
// On failure `error` says why.
bool installSkill(const QString &home, const QString &content, QString *error);
void removeSkill(const QString &home);

} // namespace quendle::AISettingsRules
