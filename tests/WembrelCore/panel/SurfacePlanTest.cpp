#include "WembrelCore/panel/SurfacePlan.h"

#include "WembrelCore/health/FeatureIssue.h"
#include "WembrelCore/keepawake/KeepAwakeSession.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace quendle;
using View = SurfacePlan::SectionView;
using Host = SurfacePlan::HostPage;

namespace {

// Every module present; the listed ones typed, switched off or failing.
struct SurfacePlanWorld {
    QSet<QString> typed;
    QSet<QString> off;
    QSet<QString> issues;
    QSet<QString> missing;

    SurfacePlan::Facts facts() const
    {
        SurfacePlan::Facts f;
        f.isFeature = [t = typed](const QString &id) { return t.contains(id); };
        f.enabled = [o = off](const QString &id) { return !o.contains(id); };
        f.hasIssue = [i = issues](const QString &id) { return i.contains(id); };
        f.hasModule = [m = missing](const QString &id) { return !m.contains(id); };
        return f;
    }
};

} // namespace

TEST(SurfacePlan, GreetingByHour)
{
    const std::pair<int, const char *> rows[] = {{4, "Good night"},     {5, "Good morning"},  {11, "Good morning"},
                                                 {12, "Good afternoon"}, {16, "Good afternoon"}, {17, "Good evening"},
                                                 {21, "Good evening"},  {22, "Good night"},   {0, "Good night"}};
    for (const auto &[hour, text] : rows)
        EXPECT_EQ(SurfacePlan::greeting(hour), QString::fromLatin1(text)) << hour;
}

TEST(SurfacePlan, DateLineHasWeekdayDayAndMonthButNoYear)
{
    const QDate date(2026, 12, 17);
    EXPECT_EQ(SurfacePlan::dateLine(date, QLocale(QLocale::English, QLocale::UnitedStates)),
              QStringLiteral("Thursday, December 17"));
    const QString german = SurfacePlan::dateLine(date, QLocale(QLocale::German, QLocale::Germany));
    EXPECT_TRUE(german.contains(QStringLiteral("Donnerstag")));
    EXPECT_TRUE(german.contains(QStringLiteral("Dezember")));
    EXPECT_FALSE(german.contains(QStringLiteral("2026")));
}

TEST(SurfacePlan, EntranceArmsOnlyWithinItsWindow)
{
    const QDateTime at(QDate(2026, 1, 5), QTime(9, 0), Qt::UTC);
    const auto entrance = std::make_optional(std::make_pair(at, 0.05));
    struct Row {
        qint64 ms;
        bool armed;
    };
    for (const Row row : {Row{0, true}, Row{350, true}, Row{360, false}, Row{-10, false}})
        EXPECT_EQ(SurfacePlan::stagger(false, true, entrance, at.addMSecs(row.ms)).armed, row.armed) << row.ms;
    EXPECT_FALSE(SurfacePlan::stagger(false, false, entrance, at).armed);
    EXPECT_FALSE(SurfacePlan::stagger(false, true, std::nullopt, at).armed);
    EXPECT_EQ(SurfacePlan::stagger(false, true, entrance, at), (SurfacePlan::Stagger{0.05, 0.16, 4, true}));
    EXPECT_EQ(SurfacePlan::stagger(true, true, entrance, at), (SurfacePlan::Stagger{0, 0.15, 0, true}));
}

TEST(SurfacePlan, SectionsPickTheirCombinedViewOnlyWhenItsModulesAreThere)
{
    struct Row {
        const char *name;
        SurfaceSection section;
        SurfacePlanWorld world;
        SurfacePlan::SectionChoice choice;
    };
    const Row rows[] = {
        {"timers live", SurfaceSection::keepAwake, {{"timers"}, {}, {}, {}}, {View::focusSection, {"timers"}}},
        {"timers off", SurfaceSection::keepAwake, {{"timers"}, {"timers"}, {}, {}}, {View::moduleHost, {"keepAwake"}}},
        {"timers a placeholder", SurfaceSection::keepAwake, {}, {View::moduleHost, {"keepAwake"}}},
        {"runtime typed", SurfaceSection::runtime, {{"devServers", "docker"}, {}, {}, {}},
         {View::runtimeStack, {"devServers", "docker"}}},
        {"runtime with a placeholder", SurfaceSection::runtime, {{"devServers"}, {}, {}, {}},
         {View::stackedHosts, {"devServers", "docker"}}},
        {"code", SurfaceSection::code, {{"projects"}, {}, {}, {}}, {View::codeView, {"projects"}}},
        {"code off", SurfaceSection::code, {{"projects"}, {"projects"}, {}, {}}, {View::moduleHost, {"projects"}}},
        {"code failing", SurfaceSection::code, {{"projects"}, {}, {"projects"}, {}}, {View::moduleHost, {"projects"}}},
        {"disk on", SurfaceSection::maintenance, {{"brew"}, {}, {}, {}}, {View::moduleHost, {"disk"}}},
        {"brew alone", SurfaceSection::maintenance, {{"brew"}, {"disk"}, {}, {}}, {View::brewOnly, {"brew"}}},
        {"brew failing", SurfaceSection::maintenance, {{"brew"}, {"disk"}, {"brew"}, {}}, {View::moduleHost, {"disk"}}},
        {"single module", SurfaceSection::vitals, {}, {View::moduleHost, {"vitals"}}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(SurfacePlan::section(row.section, row.world.facts()), row.choice);
    }
}

TEST(SurfacePlan, ModuleHostPages)
{
    struct Row {
        const char *name;
        const char *id;
        SurfacePlanWorld world;
        Host page;
    };
    const Row rows[] = {
        {"on", "vitals", {}, Host::moduleView},
        {"off", "vitals", {{}, {"vitals"}, {}, {}}, Host::off},
        {"the issue wins over off", "vitals", {{}, {"vitals"}, {"vitals"}, {}}, Host::stopped},
        {"on but not registered", "vitals", {{}, {}, {}, {"vitals"}}, Host::nothing},
        {"notes module", "notes", {{"notes"}, {}, {}, {}}, Host::notesView},
        {"notes placeholder", "notes", {}, Host::moduleView},
    };
    for (const Row &row : rows)
        EXPECT_EQ(SurfacePlan::hostPage(QString::fromLatin1(row.id), row.world.facts()), row.page) << row.name;
}

TEST(SurfacePlan, OffAndStoppedPages)
{
    const SurfacePlan::EmptyPage off = SurfacePlan::offPage(QStringLiteral("projects"));
    EXPECT_TRUE(off.title.endsWith(QStringLiteral(" is off")));
    EXPECT_EQ(off.action, QStringLiteral("Turn On"));
    EXPECT_EQ(off.focusID, QStringLiteral("tool.projects.turnOn"));
    EXPECT_EQ(off.secondary, std::nullopt);
    EXPECT_EQ(SurfacePlan::offPage(QStringLiteral("nowhere")).title, QStringLiteral("nowhere is off"));

    const QDateTime since(QDate(2026, 1, 5), QTime(9, 0), Qt::UTC);
    const FeatureIssue failed(QStringLiteral("vitals"), QStringLiteral("Vitals"), QString(),
                              FeatureFailed{QStringLiteral("no /proc"), QStringLiteral("no-proc")}, QString(),
                              std::nullopt, since);
    const SurfacePlan::EmptyPage stopped = SurfacePlan::stoppedPage(QStringLiteral("vitals"), failed, false);
    EXPECT_EQ(stopped.symbol, QStringLiteral("exclamationmark.triangle"));
    EXPECT_EQ(stopped.title, QStringLiteral("Vitals stopped"));
    EXPECT_EQ(stopped.message, QStringLiteral("no /proc"));
    EXPECT_EQ(stopped.action, QStringLiteral("Try again"));
    EXPECT_EQ(stopped.secondary, QStringLiteral("Send report\u2026"));
    EXPECT_EQ(stopped.done, std::nullopt);
    EXPECT_EQ(stopped.focusID, QStringLiteral("tool.vitals.retry"));
    EXPECT_EQ(SurfacePlan::stoppedPage(QStringLiteral("vitals"), failed, true).done, QStringLiteral("Report sent"));

    const FeatureIssue unavailable(QStringLiteral("vitals"), QStringLiteral("Vitals"), QString(),
                                   FeatureUnavailable{FeatureReason::notOnThisMac}, QStringLiteral("Not here."),
                                   std::nullopt, since);
    EXPECT_EQ(SurfacePlan::stoppedPage(QStringLiteral("vitals"), unavailable, false).message, QStringLiteral("Not here."));
}

TEST(HomeChips, NotificationPillAndServersChip)
{
    const HomeChips::NotificationPill quiet = HomeChips::notifications(0);
    EXPECT_EQ(quiet, (HomeChips::NotificationPill{"All quiet", false, "All quiet. Open Notifications"}));
    EXPECT_EQ(HomeChips::notifications(-3), quiet);
    EXPECT_EQ(HomeChips::notifications(1),
              (HomeChips::NotificationPill{"1 new", true, "1 new notifications. Open Notifications"}));

    EXPECT_EQ(HomeChips::servers(0, {}), std::nullopt);
    EXPECT_EQ(HomeChips::servers(1, {}), QStringLiteral("1 server"));
    EXPECT_EQ(HomeChips::servers(2, {QStringLiteral("clock")}), QStringLiteral("2 servers"));
    EXPECT_EQ(HomeChips::servers(5, {QStringLiteral("devServers")}), std::nullopt);
    EXPECT_EQ(HomeChips::updateHelp(QStringLiteral("2.1")), QStringLiteral("Quendle 2.1 is ready"));
}

TEST(HomeChips, KeepAwakeEndTime)
{
    const QDateTime now(QDate(2026, 1, 5), QTime(9, 0), Qt::UTC);
    const auto session = [](double seconds, const QDateTime &start) {
        return std::make_optional(KeepAwakeSession{KeepAwakeMode{KeepAwakeMode::Duration{seconds}}, start});
    };
    EXPECT_EQ(HomeChips::keepAwakeEnd(session(600, now.addSecs(-60)), now), now.addSecs(540));
    // A start in the future counts the whole duration; an overrun session ends now.
    EXPECT_EQ(HomeChips::keepAwakeEnd(session(600, now.addSecs(120)), now), now.addSecs(600));
    EXPECT_EQ(HomeChips::keepAwakeEnd(session(60, now.addSecs(-600)), now), now);
    EXPECT_EQ(HomeChips::keepAwakeEnd(KeepAwakeSession{KeepAwakeMode{KeepAwakeMode::Indefinite{}}, now}, now),
              std::nullopt);
    EXPECT_EQ(HomeChips::keepAwakeEnd(std::nullopt, now), std::nullopt);
}

TEST(HomeEditControlsPlan, ItemsPerState)
{
    using K = HomeEditControlsPlan::Kind;
    const auto kinds = [](const QList<HomeEditControlsPlan::Item> &items) {
        QList<K> out;
        for (const auto &item : items)
            out.append(item.kind);
        return out;
    };
    const auto idle = HomeEditControlsPlan::items(false, false, true);
    ASSERT_EQ(kinds(idle), QList<K>{K::edit});
    EXPECT_EQ(idle[0].focusID, QStringLiteral("home.edit"));
    EXPECT_EQ(idle[0].slot, (HomeCanvas::Slot{2, -1, 1, 1}));

    const auto editing = HomeEditControlsPlan::items(true, false, false);
    ASSERT_EQ(kinds(editing), (QList<K>{K::reset, K::gallery, K::done}));
    EXPECT_EQ(editing[0].text, QStringLiteral("Reset"));
    EXPECT_FALSE(editing[0].destructive);
    EXPECT_TRUE(editing[0].focusID.isEmpty());
    EXPECT_EQ(editing[1].text, QStringLiteral("plus"));
    EXPECT_EQ(editing[1].help, QStringLiteral("Add widgets"));
    EXPECT_EQ(editing[2].focusID, QStringLiteral("home.done"));

    const auto confirming = HomeEditControlsPlan::items(true, false, true);
    EXPECT_EQ(confirming[0].text, QStringLiteral("Reset Home?"));
    EXPECT_TRUE(confirming[0].destructive);

    // The gallery hides the reset button.
    const auto gallery = HomeEditControlsPlan::items(true, true, true);
    ASSERT_EQ(kinds(gallery), (QList<K>{K::gallery, K::done}));
    EXPECT_EQ(gallery[0].text, QStringLiteral("xmark"));
    EXPECT_EQ(gallery[0].help, QStringLiteral("Close the widget gallery"));
}

TEST(SurfacePlan, StackedHostsStartAStrideApart)
{
    EXPECT_EQ(SurfacePlan::stackedSlot(HomeCanvas::Slot{0, 2, 1, 1}, 0), (HomeCanvas::Slot{0, 2, 1, 1}));
    EXPECT_EQ(SurfacePlan::stackedSlot(HomeCanvas::Slot{0, 2, 1, 1}, 1), (HomeCanvas::Slot{0, 1002, 1, 1}));
}
