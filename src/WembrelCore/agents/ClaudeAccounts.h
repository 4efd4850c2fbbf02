#pragma once

#include "WembrelCore/agents/UsageLimits.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMap>
#include <QString>

#include <optional>

// Tells Claude accounts apart: keys from the login file, one status file per
// account, which account a new record belongs to, and the readings per account.
namespace quendle::ClaudeAccounts {

inline const QString legacyFile = QStringLiteral("claude.json");
inline const QString oauthKey = QStringLiteral("oauth");
inline constexpr qint64 maxConfig = 8388608;
inline constexpr int maxFiles = 8;

enum class Relation { same, conflict, unknown };

// Window id to future reset time in seconds since 1970.
using ResetMap = QMap<QString, double>;

QString fileName(const QString &key);
std::optional<QString> key(const QString &fileName);
QString configPath(const QHash<QString, QString> &env, const QString &home);
std::optional<QByteArray> readConfig(const QString &path);
std::optional<Identity> identity(const std::optional<QByteArray> &config);
// The first ten hex digits of the text's SHA-256.
QString shortHash(const QString &text);
ResetMap resetMap(const QByteArray &record, const QDateTime &now);
ResetMap resetMap(const ProviderUsage &usage, const QDateTime &now);
Relation relation(const ResetMap &a, const ResetMap &b);
Target resolve(const QByteArray &status, const std::optional<Identity> &login, const QMap<QString, QByteArray> &accounts,
               const QDateTime &now);
QByteArray stamp(const QByteArray &record, const std::optional<QString> &label);
std::optional<QString> storedLabel(const QByteArray &record);
// One reading per account file (the legacy file only when no account file gives one).
QList<ProviderUsage> usages(const QMap<QString, QByteArray> &files, const QDateTime &now);
// Folds the account poll's reading into the status-line readings.
QList<ProviderUsage> merge(const ProviderUsage &oauth, const QList<ProviderUsage> &into, const QDateTime &now);

} // namespace quendle::ClaudeAccounts
