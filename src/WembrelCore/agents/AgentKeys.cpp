#include "WembrelCore/agents/AgentKeys.h"

#include "WembrelCore/settings/SettingRegistry.h"

#include <QStringList>

namespace quendle {

void registerAgentKeys(SettingRegistry &registry)
{
    using namespace SettingValidators;
    using namespace Keys;
    for (const auto *key : {&aiAnswerFromNotch, &claudeHookInbox, &aiCleanupReminder, &aiLimitResetAlert, &aiLimitsClaude,
                            &aiLimitsCodex, &commandHookEnabled, &commandHookOnlyBackground})
        registry.add(*key, anyValue<bool>());
    // The coding agent's account poll reads a credential: a file can turn it off, not on.
    registry.add(aiLimitsClaudeOAuth, offOnly());
    registry.add(commandHookThreshold, intRange(10, 600));
    registry.add(aiLimitEarAt, intRange(50, 100));
    registry.add(aiLimitStaleMinutes, intRange(5, 240));
    registry.add(aiStuckMinutes, intRange(5, 120));
    registry.add(aiAgents, textList(-1, [](const QString &v) {
                     return QStringList{"claudeCode", "codex", "cursor"}.contains(v);
                 }));
    registry.add(aiHistoryHidden, textList(500, [](const QString &v) { return chars(v) <= 80; }));
    registry.add(aiLimitThresholds, decoded<QList<qint64>>([](const QList<qint64> &t) {
                     return t.size() == 2 && t[0] >= 50 && t[0] <= 99 && t[1] >= 50 && t[1] <= 99 && t[0] < t[1];
                 }));
    registry.add(aiPriceOverrides, decoded<QMap<QString, ModelPrice>>([](const QMap<QString, ModelPrice> &prices) {
                     if (prices.size() > 100)
                         return false;
                     return std::all_of(prices.cbegin(), prices.cend(), [](const ModelPrice &p) {
                         return p.input >= 0 && p.input < 10000 && p.output >= 0 && p.output < 10000 &&
                                p.cacheReadMultiplier >= 0 && p.cacheReadMultiplier <= 1;
                     });
                 }));
    // The app's own bookkeeping: never imported.
    registry.add(aiCleanupRemindedAt);
    registry.add(aiCleanupScannedAt);
    registry.add(aiRestartBoot);
    registry.add(aiRestartSessions);
    registry.add(commandHookLastEvent);
}

} // namespace quendle
