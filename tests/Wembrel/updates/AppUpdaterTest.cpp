#include "Wembrel/updates/AppUpdater.h"

#include "FakeUpdateFramework.h"
#include "WembrelCore/health/FeatureHealth.h"
#include "WembrelCore/settings/MemoryUserDefaults.h"

#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

using namespace quendle;

namespace {

const QString goodKey = QString::fromLatin1(QByteArray(32, '\x07').toBase64());

struct Rig {
    MemoryUserDefaults defaults;
    FakeUpdateFramework::Log log;
    QList<UpdateEarEvent> posted;
    QStringList removed;
    int closed = 0;
    int activated = 0;
    bool deliveryWorks = true;
    std::unique_ptr<AppUpdater> updater;

    Rig()
    {
        UpdaterHost host;
        host.postEar = [this](const UpdateEarEvent &event) {
            posted.append(event);
            return deliveryWorks;
        };
        host.removeEar = [this](const QString &id) { removed.append(id); };
        host.closePanel = [this] { ++closed; };
        host.activate = [this] { ++activated; };
        host.earWidth = [] { return 128.0; };
        host.maxPanelHeight = [] { return 100.0; };
        updater = std::make_unique<AppUpdater>(defaults, host);
    }

    AppUpdater::Setup setup(bool automatic = true, std::optional<QString> startError = std::nullopt)
    {
        AppUpdater::Setup s;
        s.info = {{UpdateFeed::urlKey, QStringLiteral("https://updates.example.com/feed")},
                  {UpdateFeed::publicKeyKey, goodKey}};
        s.userAgent = QStringLiteral("Quendle/1.0 (140)");
        s.runningBuild = QStringLiteral("140");
        s.makeFramework = [this, automatic, startError](AppUpdater &) {
            return std::make_unique<FakeUpdateFramework>(log, automatic, startError);
        };
        return s;
    }

    QByteArray stored() const { return defaults.data(UpdateCue::storageKey).value_or(QByteArray()); }
};

} // namespace

TEST(AppUpdater, StartsOnlyWithAFeedAndAFramework)
{
    Rig noFeed;
    AppUpdater::Setup setup = noFeed.setup();
    setup.info.insert(UpdateFeed::urlKey, QStringLiteral("https://updates.invalid/feed"));
    EXPECT_FALSE(noFeed.updater->start(setup));
    noFeed.updater->checkForUpdates();
    EXPECT_EQ(noFeed.log.checks, 0);
    EXPECT_EQ(noFeed.closed, 1); // the ear still goes and the panel still closes
    EXPECT_EQ(noFeed.removed, QStringList{QStringLiteral("app.updateReady.app.updateReady")});

    // A stored cue is neither loaded nor changed when starting fails.
    Rig failing;
    failing.defaults.setData(UpdateCue::storageKey, R"({"build":"100","version":"0.9"})");
    EXPECT_FALSE(failing.updater->start(failing.setup(true, QStringLiteral("no"))));
    EXPECT_FALSE(failing.updater->running());
    EXPECT_EQ(failing.updater->cue(), UpdateCue{});
    EXPECT_EQ(failing.stored(), QByteArray(R"({"build":"100","version":"0.9"})"));

    // This system has no framework: the updater says it is unavailable.
    Rig noFramework;
    EXPECT_FALSE(noFramework.updater->start(AppUpdater::systemSetup()));
    EXPECT_TRUE(FeatureHealth::shared()[AppUpdater::feature].has_value());
    FeatureHealth::shared().clear(AppUpdater::feature);
}

TEST(AppUpdater, LaunchLoadsTheCueAndMirrorsTheSwitch)
{
    Rig rig;
    rig.defaults.setData(UpdateCue::storageKey, R"({"build":"140","earShownFor":"140","version":"2.0"})");
    ASSERT_TRUE(rig.updater->start(rig.setup(true)));
    EXPECT_EQ(rig.log.userAgent, QStringLiteral("Quendle/1.0 (140)"));
    EXPECT_TRUE(rig.updater->automaticChecks());
    EXPECT_EQ(rig.updater->cue(), (UpdateCue{std::nullopt, std::nullopt, QStringLiteral("140")}));
    EXPECT_EQ(rig.stored(), QByteArray(R"({"earShownFor":"140"})"));

    // The switch writes through only when the framework differs.
    rig.updater->setAutomaticChecks(true);
    rig.updater->setAutomaticChecks(false);
    EXPECT_EQ(rig.log.switchWrites, QList<bool>{false});

    // A newer waiting build stays offered; damaged bytes give an empty cue.
    Rig waiting;
    waiting.defaults.setData(UpdateCue::storageKey, R"({"build":"141","version":"2.1"})");
    waiting.updater->start(waiting.setup());
    EXPECT_EQ(waiting.updater->cue().version, QStringLiteral("2.1"));
    Rig damaged;
    damaged.defaults.setData(UpdateCue::storageKey, "{oops");
    damaged.updater->start(damaged.setup());
    EXPECT_EQ(damaged.updater->cue(), UpdateCue{});
}

TEST(AppUpdater, ScheduledFindsPostTheEarOncePerBuild)
{
    Rig rig;
    rig.defaults.setData(UpdateCue::storageKey, R"({"earShownFor":"140"})");
    rig.updater->start(rig.setup());

    rig.updater->willShowUpdate(false, QStringLiteral("2.1"), QStringLiteral("141"));
    ASSERT_EQ(rig.posted.size(), 1);
    EXPECT_EQ(rig.posted[0], UpdateEarEvent::make(QStringLiteral("2.1"), 128));
    EXPECT_EQ(rig.updater->cue().earShownFor, QStringLiteral("141"));

    // Same build again, or a check the user asked for: no ear.
    rig.updater->willShowUpdate(false, QStringLiteral("2.1"), QStringLiteral("141"));
    rig.updater->willShowUpdate(true, QStringLiteral("2.2"), QStringLiteral("142"));
    EXPECT_EQ(rig.posted.size(), 1);
    EXPECT_EQ(rig.updater->cue().build, QStringLiteral("142"));

    // When delivery declines, the ear is tried again at the next announcement.
    rig.deliveryWorks = false;
    rig.updater->willShowUpdate(false, QStringLiteral("2.3"), QStringLiteral("143"));
    EXPECT_EQ(rig.updater->cue().earShownFor, QStringLiteral("141"));
    rig.deliveryWorks = true;
    rig.updater->willShowUpdate(false, QStringLiteral("2.3"), QStringLiteral("143"));
    EXPECT_EQ(rig.updater->cue().earShownFor, QStringLiteral("143"));

    // Skip empties the waiting update; the stored JSON keeps only earShownFor.
    rig.updater->userMadeChoice(AppUpdater::Choice::install);
    EXPECT_EQ(rig.updater->cue().build, QStringLiteral("143"));
    rig.updater->userMadeChoice(AppUpdater::Choice::skip);
    EXPECT_EQ(rig.stored(), QByteArray(R"({"earShownFor":"143"})"));

    // Attention removes the ear without closing the panel; a check does both.
    rig.updater->updateGotAttention();
    EXPECT_EQ(rig.closed, 0);
    rig.updater->checkForUpdates();
    EXPECT_EQ(rig.removed.size(), 2);
    EXPECT_EQ(rig.closed, 1);
    EXPECT_EQ(rig.activated, 1);
    EXPECT_EQ(rig.log.checks, 1);
}

TEST(AppUpdater, FrameworkWindowsMoveOutFromUnderThePanel)
{
    Rig rig;
    rig.updater->start(rig.setup());
    QWidget window;
    window.setObjectName(QStringLiteral("updater"));
    window.setGeometry(100, 40, 300, 200);
    window.show();
    const QRect visible = window.screen()->availableGeometry();
    const int limit = visible.top() + 100 + 72;
    const int left = window.frameGeometry().left();
    rig.updater->keepClearOfNotch(&window);
    EXPECT_EQ(window.frameGeometry().top(), limit);
    EXPECT_EQ(window.frameGeometry().left(), left);

    // Other windows are left alone.
    QWidget other;
    other.setGeometry(100, 40, 300, 200);
    other.show();
    const QRect before = other.frameGeometry();
    rig.updater->keepClearOfNotch(&other);
    EXPECT_EQ(other.frameGeometry(), before);
}
