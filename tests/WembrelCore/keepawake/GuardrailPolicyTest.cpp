#include "WembrelCore/keepawake/GuardrailPolicy.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

namespace quendle {
namespace {

const QDateTime guardNow(QDate(2026, 4, 2), QTime(23, 0), Qt::UTC);

GuardrailDecision guardStop(StopReason r) { return {GuardrailDecision::Stop{r}}; }

TEST(GuardrailPolicy, EvaluatesInOrder)
{
    const GuardrailPolicy policy;                      // floor 15
    const GuardrailPolicy floor20{20, false};
    const GuardrailPolicy pluggedOnly{15, true};
    const auto later = guardNow.addSecs(3600);
    const GuardrailDecision ok{GuardrailDecision::Ok{}};
    const GuardrailDecision warn{GuardrailDecision::WarnThermal{}};
    struct Case {
        const char *name;
        GuardrailInput input;
        GuardrailPolicy policy;
        GuardrailDecision want;
    };
    const auto in = [&](ThermalLevel t, std::optional<int> pct, bool charging, std::optional<bool> onAC,
                        std::optional<QDateTime> deadline) {
        return GuardrailInput::make(t, pct, charging, onAC, guardNow, deadline);
    };
    const Case cases[] = {
        {"at the deadline", in(ThermalLevel::nominal, 80, true, true, guardNow), policy, guardStop(StopReason::deadline)},
        {"a second before", in(ThermalLevel::nominal, 80, true, true, guardNow.addSecs(1)), policy, ok},
        {"deadline beats heat", in(ThermalLevel::critical, 1, false, false, guardNow), policy,
         guardStop(StopReason::deadline)},
        {"heat beats battery", in(ThermalLevel::critical, 1, false, false, later), policy,
         guardStop(StopReason::thermal)},
        {"battery beats the heat warning", in(ThermalLevel::serious, 3, false, false, later), policy,
         guardStop(StopReason::battery)},
        {"at the floor", in(ThermalLevel::nominal, 20, false, false, later), floor20, ok},
        {"below the floor", in(ThermalLevel::nominal, 19, false, false, later), floor20,
         guardStop(StopReason::battery)},
        {"floor 0 acts as 5", in(ThermalLevel::nominal, 4, false, false, later), GuardrailPolicy{0, false},
         guardStop(StopReason::battery)},
        {"floor 3 acts as 5, at 5", in(ThermalLevel::nominal, 5, false, false, later), GuardrailPolicy{3, false}, ok},
        {"charging at 1%", in(ThermalLevel::nominal, 1, true, true, std::nullopt), policy, ok},
        {"unplugged while charging", in(ThermalLevel::nominal, 90, true, false, later), pluggedOnly,
         guardStop(StopReason::unplugged)},
        {"onAC follows charging", in(ThermalLevel::nominal, 90, false, std::nullopt, later), pluggedOnly,
         guardStop(StopReason::unplugged)},
        {"no battery reading", in(ThermalLevel::nominal, std::nullopt, false, false, later), pluggedOnly, ok},
        {"fair heat", in(ThermalLevel::fair, 90, true, true, later), policy, ok},
        {"serious heat", in(ThermalLevel::serious, std::nullopt, false, false, later), policy, warn},
    };
    for (const Case &c : cases)
        EXPECT_EQ(GuardrailPolicy::evaluate(c.input, c.policy), c.want) << c.name;
}

TEST(GuardrailPolicy, StoredFormNeedsBothKeys)
{
    const auto parsed = GuardrailPolicy::fromJson(
        QJsonDocument::fromJson(R"({"batteryFloor":15,"onlyWhileCharging":false})").object());
    EXPECT_EQ(parsed, GuardrailPolicy());
    EXPECT_FALSE(GuardrailPolicy::fromJson(QJsonDocument::fromJson(R"({"batteryFloor":15})").object()));
    EXPECT_EQ(GuardrailPolicy::fromJson(GuardrailPolicy{2, true}.toJson()), (GuardrailPolicy{2, true}));
    EXPECT_EQ(enumName(StopReason::unplugged), QStringLiteral("unplugged"));
    EXPECT_FALSE(enumFromName<StopReason>(u"Battery"));
}

} // namespace
} // namespace quendle
