#include "WembrelCore/keepawake/KeepAwakeRulesEditorPlan.h"

#include <gtest/gtest.h>

namespace quendle {
namespace {

namespace P = KeepAwakeRulesEditorPlan;

TEST(KeepAwakeRulesEditorPlan, RowsFlipTheirOwnField)
{
    KeepAwakeRules rules;
    const QList<P::RuleRow> rows = P::rows(rules);
    QStringList ids;
    for (const P::RuleRow &row : rows)
        ids << row.focusID();
    EXPECT_EQ(ids, (QStringList{"keepAwake.rule.0", "keepAwake.rule.1", "keepAwake.rule.3", "keepAwake.rule.4"}));
    EXPECT_EQ(rows.at(3).height, 44);
    const KeepAwakeRules power = P::flipped(rules, P::Field::power);
    EXPECT_TRUE(power.power);
    EXPECT_EQ(power.agents, rules.agents);
    EXPECT_FALSE(P::flipped(rules, P::Field::apps).apps);
}

TEST(KeepAwakeRulesEditorPlan, RunningChoicesAreUniqueSortedAndNotOurs)
{
    const QList<P::AppChoice> running{
        {"org.gnome.Terminal", "Terminal"}, {"quendle", "Quendle"},         {"app10.desktop", "App 10"},
        {"org.app2", "app 2"},              {"org.gnome.Terminal", "Term"}, {"bad id", "Broken"},
        {"org.nameless", ""},               {"com.zed", "zed"},
    };
    const QList<P::AppChoice> choices = P::runningChoices(running, "quendle");
    QStringList names;
    for (const P::AppChoice &c : choices)
        names << c.name;
    EXPECT_EQ(names, (QStringList{"app 2", "App 10", "Terminal", "zed"}));

    const QList<P::AppChoice> offered = P::offers(choices, {"ORG.GNOME.TERMINAL", "com.zed"});
    ASSERT_EQ(offered.size(), 2);
    EXPECT_EQ(offered.at(0).id, QStringLiteral("org.app2"));
}

TEST(KeepAwakeRulesEditorPlan, AddingExplainsRefusals)
{
    KeepAwakeRules rules;
    rules.appBundleIDs = {"org.one"};
    const P::AddResult repeat = P::add(rules, {"ORG.ONE", " org.two "});
    EXPECT_EQ(repeat.rules.appBundleIDs, (QStringList{"org.one", "org.two"}));
    EXPECT_EQ(repeat.added, 1);
    EXPECT_FALSE(repeat.notice);

    const P::AddResult invalid = P::add(rules, {"no spaces allowed"});
    EXPECT_EQ(invalid.added, 0);
    EXPECT_EQ(invalid.notice, QStringLiteral("That app has no usable id, so it wasn't added."));

    KeepAwakeRules full;
    for (int i = 0; i < 29; ++i)
        full.appBundleIDs << QStringLiteral("org.app%1").arg(i);
    const P::AddResult limited = P::add(full, {"org.a", "org.b", "org.c"});
    EXPECT_EQ(limited.added, 1);
    EXPECT_EQ(limited.rules.appBundleIDs.size(), 30);
    EXPECT_EQ(limited.rules.appBundleIDs.constLast(), QStringLiteral("org.a"));
    ASSERT_TRUE(limited.notice);
    EXPECT_TRUE(limited.notice->contains(QStringLiteral("30")));
}

TEST(KeepAwakeRulesEditorPlan, DesktopEntryIDs)
{
    EXPECT_EQ(P::desktopEntryID("/usr/share/applications/org.gnome.Terminal.desktop"), "org.gnome.Terminal");
    EXPECT_EQ(P::desktopEntryID("/opt/x/firefox"), "firefox");
}

} // namespace
} // namespace quendle
