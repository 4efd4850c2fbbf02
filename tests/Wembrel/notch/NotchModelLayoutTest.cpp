#include "NotchModelFixture.h"

#include "WembrelCore/home/HomeWidgetKind.h"
#include "WembrelCore/ears/EarWidth.h"

namespace quendle {

TEST_F(NotchModelTest, EarsFitIntoTheMenuBarOrHide)
{
    struct Case {
        bool fit;
        bool hasNotch;
        std::optional<MenuBarGaps> gaps;
        double width;
        bool hidden;
        bool dual;
    };
    settings.setValue(Keys::earWidth, EarWidth::regular);
    const QList<Case> cases{
        {true, true, MenuBarGaps{120, 70, {}}, 62, false, false}, // 62 < 64 forbids dual ears
        {true, true, MenuBarGaps{200, 200, {}}, 96, false, true},
        {true, true, MenuBarGaps{30, 300, {}}, 96, true, false},
        {true, true, MenuBarGaps{200, 45, {}}, 96, true, false},
        {false, true, MenuBarGaps{30, 30, {}}, 96, false, true},
        {true, false, MenuBarGaps{30, 30, {}}, 96, false, true},
        {true, true, std::nullopt, 96, false, true},
    };
    for (const Case &c : cases) {
        settings.setValue(Keys::earFitMenuBar, c.fit);
        menuBar.setGaps(c.gaps);
        NotchMetrics metrics = model->metrics();
        metrics.hasNotch = c.hasNotch;
        model->setMetrics(metrics);
        EXPECT_EQ(model->config().earWidth, c.width);
        EXPECT_EQ(model->config().earsHidden, c.hidden);
        EXPECT_EQ(model->lineupInputs().dual, c.dual);
    }
}

TEST_F(NotchModelTest, HomeHeightCountsAtMostTwoRowsAndScrollsBeyond)
{
    struct Case {
        QStringList widgets;
        double height;
        bool scrolls;
    };
    const double s = 32 + 84;
    const QList<Case> cases{
        {{}, s + 160, false},
        {{QStringLiteral("vitals")}, s + 96, false},
        {{QStringLiteral("nowPlaying"), QStringLiteral("vitals"), QStringLiteral("focus"), QStringLiteral("weather")},
         s + 204, false},
        {{QStringLiteral("nowPlaying"), QStringLiteral("vitals"), QStringLiteral("focus"), QStringLiteral("weather"),
          QStringLiteral("network"), QStringLiteral("shelf")},
         s + 204, true},
    };
    settings.setValue(Keys::homeWidgetSizes, QMap<QString, QString>{{QStringLiteral("nowPlaying"), QStringLiteral("large")}});
    for (const Case &c : cases) {
        settings.setValue(Keys::homeWidgets, c.widgets);
        model->refreshLayout();
        EXPECT_EQ(model->panelSize().height(), c.height) << c.widgets.join(u',').toStdString();
        EXPECT_EQ(model->contentScrolls(), c.scrolls) << c.widgets.join(u',').toStdString();
        EXPECT_EQ(model->contentHeight(PanelContent::of(Surface::home)), c.height);
    }

    // Widgets of stopped modules take no room.
    model->isRunning = [](const QString &id) { return id != QStringLiteral("media"); };
    settings.setValue(Keys::homeWidgets, QStringList{QStringLiteral("nowPlaying")});
    model->refreshLayout();
    EXPECT_EQ(model->panelSize().height(), s + 160);
}

TEST_F(NotchModelTest, DetailIsCutAtTheSurfaceLimitOrTheAdaptiveOne)
{
    open();
    model->setPanelLimits(300, std::nullopt, 400);
    EXPECT_EQ(model->config().maxPanelHeight, 400);
    model->openDetail(QStringLiteral("weather"));
    settle();
    EXPECT_LE(model->panelSize().height(), 300);

    model->adaptiveDetails.insert(QStringLiteral("weather"), [](double available) {
        EXPECT_EQ(available, 400 - 64);
        return std::optional<double>(1000);
    });
    model->adaptiveContentChanged();
    EXPECT_EQ(model->lastAdaptive(), 1000.0);
    EXPECT_EQ(model->panelSize().height(), 400);
    EXPECT_TRUE(model->contentScrolls());

    // An unchanged height lays out nothing more.
    const auto revisions = countSignals(model.get(), &NotchModel::adaptiveRevisionChanged);
    model->adaptiveContentChanged();
    EXPECT_EQ(*revisions, 0);
}

TEST_F(NotchModelTest, AdaptiveHeightDropsBackToNoneOnce)
{
    open();
    model->adaptiveDetails.insert(QStringLiteral("weather"), [](double) { return std::optional<double>(120); });
    model->openDetail(QStringLiteral("weather"));
    settle();
    model->adaptiveDetails.insert(QStringLiteral("weather"), [](double) { return std::optional<double>(); });
    const auto revisions = countSignals(model.get(), &NotchModel::adaptiveRevisionChanged);
    model->adaptiveContentChanged();
    EXPECT_FALSE(model->lastAdaptive());
    EXPECT_EQ(*revisions, 1);
    model->adaptiveContentChanged();
    EXPECT_EQ(*revisions, 1);
}

TEST_F(NotchModelTest, PanelWidthKeepsTheSurfaceWidthAboveTheEarMinimum)
{
    NotchMetrics metrics = model->metrics();
    metrics.notchSize = QSizeF(200, 32);
    model->setMetrics(metrics);
    EXPECT_EQ(model->panelWidth(PanelContent::of(Surface::home)), 708);
    EXPECT_EQ(model->panelWidth(PanelContent::of(Surface::focus)), 536);
    EXPECT_EQ(model->panelWidth(PanelContent::detailPage(QStringLiteral("media"))), 708);
    settings.setValue(Keys::mediaSize, MediaSize::compact);
    EXPECT_EQ(model->panelWidth(PanelContent::detailPage(QStringLiteral("media"))), 500);
}

TEST_F(NotchModelTest, LineupIsRefreshedOnlyWhenItsInputsChange)
{
    model->arbiter().post(activity(QStringLiteral("timers.run"), 40));
    model->refreshLayout();
    EXPECT_FALSE(model->current()); // inputs unchanged since construction: no refresh
    settings.setValue(Keys::dualEars, false);
    model->refreshLayout();
    EXPECT_TRUE(model->current());
}

TEST_F(NotchModelTest, EqualMetricsRefreshWithoutNotifying)
{
    const auto changed = countSignals(model.get(), &NotchModel::metricsChanged);
    settings.setValue(Keys::homeWidgets, QStringList{});
    model->setMetrics(model->metrics());
    EXPECT_EQ(*changed, 0);
    EXPECT_EQ(model->panelSize().height(), 32 + 84 + 160);
    NotchMetrics taller = model->metrics();
    taller.notchSize = QSizeF(185, 38);
    model->setMetrics(taller);
    EXPECT_EQ(*changed, 1);
    EXPECT_EQ(model->panelSize().height(), 38 + 84 + 160);
}

TEST_F(NotchModelTest, MediaPageCanHideTheDockAndCloseItsMenu)
{
    open();
    settings.setValue(Keys::mediaShowDock, false);
    settings.setValue(Keys::dockOverflow, QStringList{QStringLiteral("system")});
    model->setOverflowOpen(true);
    ASSERT_TRUE(model->config().overflowOpen);
    model->openDetail(QStringLiteral("media"));
    settle();
    EXPECT_TRUE(model->config().dockHidden);
    EXPECT_FALSE(model->overflowOpen());
    model->closeDetail();
    settle();
    EXPECT_FALSE(model->config().dockHidden);

    // The menu closes once the last surface has left it.
    model->setOverflowOpen(true);
    model->setDockPlacement(Surface::system, DockLayout::Placement::dock);
    EXPECT_FALSE(model->overflowOpen());
}

TEST_F(NotchModelTest, LyricLineGetsExtraRoomRightOfTheNotch)
{
    Activity lyric = activity(QStringLiteral("media.nowplaying"), 10);
    lyric.right = EarContent::lyric(QStringLiteral("la la"), 1);
    model->arbiter().post(lyric);
    model->refreshLineup();
    struct Case {
        double right;
        double extra;
    };
    for (const Case &c : {Case{300, 144}, Case{160, 72}, Case{150, 0}}) {
        menuBar.setGaps(MenuBarGaps{300, c.right, {}});
        model->updateEarExtraRight();
        EXPECT_EQ(model->config().earExtraRight, c.extra) << c.right;
    }
}

} // namespace quendle
