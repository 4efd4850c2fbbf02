#include "WembrelCore/keepawake/KeepAwakeRulesEditorPlan.h"

#include <gtest/gtest.h>

namespace quendle {
namespace {

namespace RulesEditorP = KeepAwakeRulesEditorPlan;

TEST(KeepAwakeRulesEditorPlan, RowsFlipTheirOwnField)
{
    KeepAwakeRules rules;
    const QList<RulesEditorP::RuleRow> rows = RulesEditorP::rows(rules);
    QStringList ids;
    for (const RulesEditorP::RuleRow &row : rows)
        ids << row.focusID();
    EXPECT_EQ(ids, (QStringList{"keepAwake.rule.0", "keepAwake.rule.1", "keepAwake.rule.3", "keepAwake.rule.4"}));
    EXPECT_EQ(rows.at(3).height, 44);
    const KeepAwakeRules power = RulesEditorP::flipped(rules, RulesEditorP::Field::power);
    EXPECT_TRUE(power.power);
    EXPECT_EQ(power.agents, rules.agents);
    EXPECT_FALSE(RulesEditorP::flipped(rules, RulesEditorP::Field::apps).apps);
}

TEST(KeepAwakeRulesEditorPlan, RunningChoicesAreUniqueSortedAndNotOurs)
{
    const QList<RulesEditorP::AppChoice> running{
        {"org.gnome.Terminal", "Terminal"}, {"quendle", "Quendle"},         {"app10.desktop", "App 10"},
        {"org.app2", "app 2"},              {"org.gnome.Terminal", "Term"}, {"bad id", "Broken"},
        {"org.nameless", ""},               {"com.zed", "zed"},
    };
    const QList<RulesEditorP::AppChoice> choices = RulesEditorP::runningChoices(running, "quendle");
    QStringList names;
    for (const RulesEditorP::AppChoice &c : choices)
        names << c.name;
    EXPECT_EQ(names, (QStringList{"app 2", "App 10", "Terminal", "zed"}));

    const QList<RulesEditorP::AppChoice> offered = RulesEditorP::offers(choices, {"ORG.GNOME.TERMINAL", "com.zed"});
    ASSERT_EQ(offered.size(), 2);
    EXPECT_EQ(offered.at(0).id, QStringLiteral("org.app2"));
}

TEST(KeepAwakeRulesEditorPlan, AddingExplainsRefusals)
{
    KeepAwakeRules rules;
    rules.appBundleIDs = {"org.one"};
    const RulesEditorP::AddResult repeat = RulesEditorP::add(rules, {"ORG.ONE", " org.two "});
    EXPECT_EQ(repeat.rules.appBundleIDs, (QStringList{"org.one", "org.two"}));
    EXPECT_EQ(repeat.added, 1);
    EXPECT_FALSE(repeat.notice);

    const RulesEditorP::AddResult invalid = RulesEditorP::add(rules, {"no spaces allowed"});
    EXPECT_EQ(invalid.added, 0);
    EXPECT_EQ(invalid.notice, QStringLiteral("That app has no usable id, so it wasn't added."));

    KeepAwakeRules full;
    for (int i = 0; i < 29; ++i)
        full.appBundleIDs << QStringLiteral("org.app%1").arg(i);
    const RulesEditorP::AddResult limited = RulesEditorP::add(full, {"org.a", "org.b", "org.c"});
    EXPECT_EQ(limited.added, 1);
    EXPECT_EQ(limited.rules.appBundleIDs.size(), 30);
    EXPECT_EQ(limited.rules.appBundleIDs.constLast(), QStringLiteral("org.a"));
    ASSERT_TRUE(limited.notice);
    EXPECT_TRUE(limited.notice->contains(QStringLiteral("30")));
}

TEST(KeepAwakeRulesEditorPlan, DesktopEntryIDs)
{
    EXPECT_EQ(RulesEditorP::desktopEntryID("/usr/share/applications/org.gnome.Terminal.desktop"), "org.gnome.Terminal");
    EXPECT_EQ(RulesEditorP::desktopEntryID("/opt/x/firefox"), "firefox");
}

} // namespace
} // namespace quendle
