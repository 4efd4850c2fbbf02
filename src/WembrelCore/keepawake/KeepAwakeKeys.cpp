#include "WembrelCore/keepawake/KeepAwakeKeys.h"

#include "WembrelCore/keepawake/AwayAfterUnlock.h"
#include "WembrelCore/keepawake/GuardrailPolicy.h"
#include "WembrelCore/keepawake/KeepAwakeRules.h"
#include "WembrelCore/keepawake/WorkloadRule.h"
#include "WembrelCore/settings/SettingRegistry.h"
#include "WembrelCore/settings/SettingsJson.h"

using namespace Qt::Literals::StringLiterals;

namespace quendle {

void registerKeepAwakeKeys(SettingRegistry &registry)
{
    using namespace SettingValidators;
    using namespace Keys;
    const auto allowedCombo = decoded<KeyCombo>([](const KeyCombo &combo) { return combo.isAllowedGlobal(); });
    for (const auto *key : {&keepAwakeLidHotkey, &keepAwakeAutoHotkey, &keepAwakeStopHotkey})
        registry.add(*key, allowedCombo);
    // The running hold is the app's own bookkeeping.
    registry.add(keepAwakeSaved);

    registry.add(keepAwakeAllowDisplaySleep, anyValue<bool>());
    registry.add(keepAwakeSleepWins, anyValue<bool>());
    // Kept by the keep-awake panel itself; not carried by an import.
    registry.add(keepAwakeLidChoice);
    registry.add(keepAwakeAutoEnabled);
    for (const char *name : {"away.physicalAlerts", "away.silence", "away.sleepWhenWorkDone"})
        registry.addName(QString::fromLatin1(name), anyValue<bool>());
    registry.addName(u"away.afterUnlock"_s, anyValue<AwayAfterUnlock>());
    registry.add(keepAwakeGraceSeconds, intRange(30, 1800));
    registry.add(keepAwakeLidHours, doubleRange(0.5, 8.0));
    registry.addName(u"away.capHours"_s, doubleRange(1.0, 12.0));
    registry.addName(u"away.screenNeedingExtra"_s,
                     textList(30, [](const QString &v) { return !v.isEmpty() && chars(v) <= 80; }));
    registry.add(keepAwakeCustomRules, decoded<QList<WorkloadRule>>([](const QList<WorkloadRule> &rules) {
                         return rules.size() <= WorkloadRule::maxCustom && std::all_of(rules.begin(), rules.end(), [](const WorkloadRule &r) {
                                    return r.isValid() && r.minCPU >= 0 && r.minCPU <= 100;
                                });
                     }));
    registry.add(keepAwakeGuardrails, decoded<GuardrailPolicy>([](const GuardrailPolicy &g) {
                         return g.batteryFloor >= 0 && g.batteryFloor <= 100;
                     }));
    // Checked as written, so an import cannot hide duplicate ids behind decoding.
    registry.add(keepAwakeRules, [](const QByteArray &data) {
        const auto json = SettingsJson::parse(data);
        return json && json->isObject() && KeepAwakeRules::importable(json->toObject());
    });

    // Step away forwards these event kinds to the phone: "away.forward." + kind.
    registry.addFamily({u"away"_s, [](const QStringList &pieces, const QByteArray &data) -> std::optional<bool> {
                            static const QStringList forwarded{"ai.stuck", "ai.finished", "git.ciFail",
                                                               "keepAwake.thermal", "keepAwake.battery"};
                            if (pieces.at(1) != u"forward" || !forwarded.contains(pieces.mid(2).join(u'.')))
                                return std::nullopt;
                            return anyValue<bool>()(data);
                        }});
}

} // namespace quendle
