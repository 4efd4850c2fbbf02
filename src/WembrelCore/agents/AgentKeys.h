#pragma once

#include "WembrelCore/agents/ModelPrice.h"
#include "WembrelCore/settings/SettingKey.h"

// Coding agents and the terminal command hook.
namespace quendle::Keys {

inline const SettingKey<QStringList> aiAgents{"ai.agents", {"claudeCode", "codex", "cursor"}};
inline const SettingKey<bool> aiAnswerFromNotch{"ai.answerFromNotch", true};
inline const SettingKey<bool> claudeHookInbox{"ai.claudeHookInbox", false};
inline const SettingKey<double> aiCleanupRemindedAt{"ai.cleanup.remindedAt", 0.0};
inline const SettingKey<double> aiCleanupScannedAt{"ai.cleanup.scannedAt", 0.0};
inline const SettingKey<bool> aiCleanupReminder{"ai.cleanupReminder", true};
inline const SettingKey<QStringList> aiHistoryHidden{"ai.history.hidden", {}};
inline const SettingKey<qint64> aiLimitEarAt{"ai.limitEarAt", 75};
inline const SettingKey<bool> aiLimitResetAlert{"ai.limitResetAlert", true};
inline const SettingKey<qint64> aiLimitStaleMinutes{"ai.limitStaleMinutes", 15};
inline const SettingKey<QList<qint64>> aiLimitThresholds{"ai.limitThresholds", {75, 90}};
inline const SettingKey<bool> aiLimitsClaude{"ai.limits.claude", true};
inline const SettingKey<bool> aiLimitsCodex{"ai.limits.codex", true};
inline const SettingKey<bool> aiLimitsClaudeOAuth{"aiLimits.claudeOAuth", false};
inline const SettingKey<QMap<QString, ModelPrice>> aiPriceOverrides{"ai.priceOverrides", {}};
inline const SettingKey<double> aiRestartBoot{"ai.restart.boot", 0.0};
inline const SettingKey<QStringList> aiRestartSessions{"ai.restart.sessions", {}};
inline const SettingKey<qint64> aiStuckMinutes{"ai.stuckMinutes", 20};

inline const SettingKey<bool> commandHookEnabled{"commandHook.enabled", false};
inline const SettingKey<std::optional<QDateTime>> commandHookLastEvent{"commandHook.lastEvent", std::nullopt};
inline const SettingKey<bool> commandHookOnlyBackground{"commandHook.onlyWhenBackground", true};
inline const SettingKey<qint64> commandHookThreshold{"commandHook.thresholdSec", 30};

} // namespace quendle::Keys

namespace quendle {
class SettingRegistry;
// Declares the area's keys with their import checks.
void registerAgentKeys(SettingRegistry &registry);
} // namespace quendle
