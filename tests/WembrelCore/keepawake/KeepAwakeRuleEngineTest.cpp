#include "WembrelCore/keepawake/KeepAwakeRuleEngine.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

namespace quendle {
namespace {

const QDateTime ruleNow = QDateTime::fromSecsSinceEpoch(1'800'000'000, Qt::UTC);

KeepAwakeRules rulesOf(bool agents, bool apps, bool power, bool display, QStringList ids = {})
{
    return KeepAwakeRules{agents, apps, ids, power, display};
}

TEST(KeepAwakeRules, StoredFormAndChecks)
{
    EXPECT_EQ(KeepAwakeRules::fromJson({}), KeepAwakeRules());
    EXPECT_EQ(KeepAwakeRules().summary(), QStringLiteral("2 of 4 rules on"));
    const auto deduped = KeepAwakeRules::fromJson(
        QJsonDocument::fromJson(R"({"appBundleIDs":["com.a.b","COM.A.B","com.c.d"],"power":null})").object());
    ASSERT_TRUE(deduped);
    EXPECT_EQ(deduped->appBundleIDs, (QStringList{QStringLiteral("com.a.b"), QStringLiteral("com.c.d")}));
    EXPECT_FALSE(KeepAwakeRules::fromJson(QJsonDocument::fromJson(R"({"agents":"yes"})").object()));
    EXPECT_FALSE(KeepAwakeRules::importable(QJsonDocument::fromJson(R"({"appBundleIDs":["com.a.b","COM.A.B"]})").object()));
    EXPECT_TRUE(KeepAwakeRules::importable(QJsonDocument::fromJson(R"({"appBundleIDs":["com.a.b"]})").object()));
    EXPECT_EQ(KeepAwakeRules::fromJson(rulesOf(false, true, true, false, {QStringLiteral("a.b")}).toJson()),
              rulesOf(false, true, true, false, {QStringLiteral("a.b")}));

    for (const char *ok : {"a.b", "a_b-c.d"})
        EXPECT_TRUE(KeepAwakeRules::isValidBundleID(QString::fromUtf8(ok))) << ok;
    for (const QString &bad : {QStringLiteral("ab"), QStringLiteral(".ab.c"), QStringLiteral("ab.c."),
                               QStringLiteral("a b.c"), QStringLiteral("caf\u00e9.app"), QString(254, QLatin1Char(0x61)) + QStringLiteral(".b")})
        EXPECT_FALSE(KeepAwakeRules::isValidBundleID(bad)) << bad.left(20).toStdString();

    KeepAwakeRules r = rulesOf(false, true, false, false).adding(QStringLiteral("  com.example.app\t"));
    EXPECT_EQ(r.appBundleIDs, QStringList{QStringLiteral("com.example.app")});
    EXPECT_EQ(r.adding(QStringLiteral("COM.EXAMPLE.APP")), r);
    EXPECT_EQ(r.removing(QStringLiteral("COM.EXAMPLE.APP")), r);
    EXPECT_TRUE(r.removing(QStringLiteral("com.example.app")).appBundleIDs.isEmpty());
    QStringList thirty;
    for (int i = 0; i < 30; ++i)
        thirty.append(QStringLiteral("com.app.n%1").arg(i));
    const KeepAwakeRules full = rulesOf(false, true, false, false, thirty);
    EXPECT_TRUE(full.isValid());
    EXPECT_EQ(full.adding(QStringLiteral("com.more.app")), full);
    EXPECT_FALSE(rulesOf(false, true, false, false, thirty + QStringList{QStringLiteral("com.x.y")}).isValid());
    EXPECT_FALSE(rulesOf(false, true, false, false, {QStringLiteral("com.a.b"), QStringLiteral("Com.A.B")}).isValid());
    EXPECT_EQ(rulesOf(false, false, false, false).summary(), QStringLiteral("0 of 4 rules on"));
    EXPECT_EQ(rulesOf(false, true, false, false).summary(), QStringLiteral("1 of 4 rules on"));

    using Src = KeepAwakeRules::Source;
    EXPECT_EQ(rulesOf(false, false, false, false).sources(true, true), QSet<Src>{Src::workloadScan});
    EXPECT_TRUE(rulesOf(true, true, true, true).sources(false, true).isEmpty());
    EXPECT_EQ(rulesOf(false, true, false, true, {QStringLiteral("a.b")}).sources(true, false),
              (QSet<Src>{Src::apps, Src::powerSource, Src::displays}));
}

TEST(KeepAwakeRuleEngine, EvaluatesInRankOrder)
{
    const KeepAwakeAgents working{KeepAwakeAgents::Working{WorkloadKind::agent, QStringLiteral("claude")}};
    const KeepAwakeAgents winding{KeepAwakeAgents::Winding{ruleNow}};
    const QStringList listed{QStringLiteral("com.a.one"), QStringLiteral("com.a.two")};
    const QSet<QString> bothRunning{QStringLiteral("com.a.two"), QStringLiteral("com.a.one")};
    using R = KeepAwakeReason;
    const auto awake = [](R reason) { return KeepAwakeRuleState{KeepAwakeRuleState::Awake{std::move(reason)}}; };
    struct Case {
        const char *name;
        bool enabled;
        KeepAwakeRules rules;
        KeepAwakeRuleInputs inputs;
        KeepAwakeRuleState want;
    };
    const Case cases[] = {
        {"off", false, rulesOf(true, true, true, true), {working, {}, true, true, std::nullopt}, {KeepAwakeRuleState::Off{}}},
        {"no rule on, even with a guard", true, rulesOf(false, false, false, false),
         {working, {}, true, true, KeepAwakeGuard::hot}, {KeepAwakeRuleState::Waiting{}}},
        {"guard pauses a working agent", true, rulesOf(true, false, false, false),
         {working, {}, false, false, KeepAwakeGuard::lowBattery}, {KeepAwakeRuleState::Paused{KeepAwakeGuard::lowBattery}}},
        {"workload beats app", true, rulesOf(true, true, false, false, listed), {working, bothRunning, false, false, std::nullopt},
         awake({R::Workload{WorkloadKind::agent, QStringLiteral("claude")}})},
        {"app beats winding; first listed wins", true, rulesOf(true, true, false, false, listed),
         {winding, bothRunning, false, false, std::nullopt}, awake({R::App{QStringLiteral("com.a.one")}})},
        {"display beats power", true, rulesOf(false, false, true, true), {{}, {}, true, true, std::nullopt},
         awake({R::ExternalDisplay{}})},
        {"power", true, rulesOf(false, false, true, false), {{}, {}, true, false, std::nullopt}, awake({R::Power{}})},
        {"winding last", true, rulesOf(true, false, true, false), {winding, {}, false, false, std::nullopt},
         awake({R::Winding{ruleNow}})},
        {"nothing matches", true, rulesOf(true, true, true, true), {{}, {}, false, false, std::nullopt},
         {KeepAwakeRuleState::Waiting{}}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(KeepAwakeRuleEngine::evaluate(c.enabled, c.rules, c.inputs), c.want) << c.name;
}

TEST(KeepAwakeRuleEngine, AgentsGuardAndTexts)
{
    const Workload claude{1, QStringLiteral("claude"), WorkloadKind::agent, std::nullopt, std::nullopt, -1};
    const Workload make{2, QStringLiteral("make"), WorkloadKind::build, std::nullopt, std::nullopt, 9};
    const KeepAwakeAgents onMake{KeepAwakeAgents::Working{WorkloadKind::build, QStringLiteral("make")}};
    EXPECT_EQ(KeepAwakeRuleEngine::agentsFrom({claude, make}, std::nullopt, onMake), onMake);
    EXPECT_EQ(KeepAwakeRuleEngine::agentsFrom({claude, make}, std::nullopt, {}),
              (KeepAwakeAgents{KeepAwakeAgents::Working{WorkloadKind::agent, QStringLiteral("claude")}}));
    EXPECT_EQ(KeepAwakeRuleEngine::agentsFrom({}, ruleNow, onMake), (KeepAwakeAgents{KeepAwakeAgents::Winding{ruleNow}}));
    EXPECT_EQ(KeepAwakeRuleEngine::agentsFrom({}, std::nullopt, onMake), KeepAwakeAgents{});

    const GuardrailPolicy floor0{0, true};
    EXPECT_EQ(KeepAwakeRuleEngine::guard(ThermalLevel::critical, 90, true, true, floor0), KeepAwakeGuard::hot);
    EXPECT_EQ(KeepAwakeRuleEngine::guard(ThermalLevel::nominal, 4, false, false, floor0), KeepAwakeGuard::lowBattery);
    EXPECT_FALSE(KeepAwakeRuleEngine::guard(ThermalLevel::nominal, 4, true, true, floor0));
    EXPECT_FALSE(KeepAwakeRuleEngine::guard(ThermalLevel::serious, std::nullopt, false, false, floor0));
    EXPECT_FALSE(KeepAwakeRuleEngine::guard(ThermalLevel::nominal, 90, false, false, floor0)) << "unplugged never pauses";

    using R = KeepAwakeReason;
    const auto name = [](const QString &id) { return id == QStringLiteral("com.tinyspeck.slack") ? QStringLiteral("Slack") : id; };
    EXPECT_EQ(KeepAwakeRuleEngine::reasonText({R::Winding{ruleNow.addSecs(30)}}, name, ruleNow),
              QStringLiteral("Work stopped · sleep in 1 min"));
    EXPECT_EQ(KeepAwakeRuleEngine::reasonText({R::Winding{ruleNow.addSecs(-30)}}, name, ruleNow),
              QStringLiteral("Work stopped · sleep in 1 min"));
    EXPECT_EQ(KeepAwakeRuleEngine::reasonText({R::Winding{ruleNow.addSecs(90)}}, name, ruleNow),
              QStringLiteral("Work stopped · sleep in 2 min"));
    EXPECT_EQ(KeepAwakeRuleEngine::reasonText({R::App{QStringLiteral("com.tinyspeck.slack")}}, name, ruleNow),
              QStringLiteral("Slack is running"));
    EXPECT_EQ(KeepAwakeRuleEngine::reasonText({R::Workload{WorkloadKind::custom, QStringLiteral("render")}}, name, ruleNow),
              QStringLiteral("render running"));
    EXPECT_EQ(KeepAwakeRuleEngine::logKey({R::Winding{ruleNow}}), QStringLiteral("agents and builds"));
    EXPECT_EQ(KeepAwakeRuleEngine::logKey({R::App{QStringLiteral("a.b")}}), QStringLiteral("a.b"));
    EXPECT_EQ(KeepAwakeRuleEngine::earLabel({R::Winding{ruleNow}}), QStringLiteral("auto"));
    EXPECT_FALSE(KeepAwakeRuleEngine::earLabel({R::Power{}}));

    const KeepAwakeRules rules = rulesOf(true, false, false, false);
    EXPECT_EQ(KeepAwakeRuleEngine::card({KeepAwakeRuleState::Paused{KeepAwakeGuard::hot}}, rules, name, ruleNow),
              (KeepAwakeRuleEngine::Card{QStringLiteral("Paused"), QStringLiteral("Paused — computer is hot"),
                                         QStringLiteral("1 of 4 rules on")}));
    EXPECT_EQ(KeepAwakeRuleEngine::card({KeepAwakeRuleState::Waiting{}}, rules, name, ruleNow).reason,
              QStringLiteral("Waiting — no rule matches"));
    EXPECT_EQ(KeepAwakeRuleEngine::card({KeepAwakeRuleState::Off{}}, rules, name, ruleNow).value, QStringLiteral("Off"));
}

} // namespace
} // namespace quendle
