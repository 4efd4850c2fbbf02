#include "NotchModelFixture.h"

#include "DesignSystem/controls/AdaptivePill.h"
#include "Wembrel/panel/AdaptiveSections.h"
#include "Wembrel/panel/PanelKeyboardFocus.h"
#include "WembrelCore/media/MediaKeys.h"
#include "WembrelCore/panel/SurfaceSection.h"

#include <QLabel>
#include <QScrollArea>

namespace quendle {

namespace {
using P = AdaptiveFlatLayout::Pill;
} // namespace

TEST_F(NotchModelTest, AdaptivePillRowTogglesTheListAndHandsFocusOn)
{
    QWidget host;
    auto *row = new AdaptivePillRow(*model, P::more(3), AdaptiveListID::heavyNow, HomeCanvas::Slot{0, 4, 1, 1},
                                    QStringLiteral("vitals.cpu"), std::nullopt, &host);
    host.show();
    EXPECT_EQ(row->height(), 22);
    ASSERT_NE(row->pill(), nullptr);
    const PanelFocusEntry entry = row->focusable()->entry();
    EXPECT_EQ(entry.item.id, QStringLiteral("adaptive.heavyNow"));
    EXPECT_EQ(entry.label, QStringLiteral("Show 3 more"));

    const int revision = model->adaptiveRevision();
    row->pill()->click();
    EXPECT_TRUE(model->disclosure().isExpanded(AdaptiveListID::heavyNow));
    entry.activate();
    EXPECT_FALSE(model->disclosure().isExpanded(AdaptiveListID::heavyNow));
    EXPECT_EQ(model->adaptiveRevision(), revision + 2);

    // The focused pill goes away: focus moves to the fallback.
    model->focus().setId(QStringLiteral("adaptive.heavyNow"));
    row->hide();
    EXPECT_EQ(model->focus().id(), QStringLiteral("vitals.cpu"));
    // Another item focused: nothing changes when a pill goes.
    auto *other = new AdaptivePillRow(*model, P::less(), AdaptiveListID::docker, {}, std::nullopt, std::nullopt, &host);
    other->show();
    delete other;
    EXPECT_EQ(model->focus().id(), QStringLiteral("vitals.cpu"));
}

TEST_F(NotchModelTest, AdaptivePillRowsWithoutAPill)
{
    QWidget host;
    auto *none = new AdaptivePillRow(*model, std::nullopt, AdaptiveListID::docker, {}, std::nullopt, std::nullopt, &host);
    auto *zero = new AdaptivePillRow(*model, P::more(0), AdaptiveListID::docker, {}, std::nullopt, std::nullopt, &host);
    auto *caption = new AdaptivePillRow(*model, P::moreCaption(4), AdaptiveListID::docker, {}, std::nullopt,
                                        std::nullopt, &host);
    host.show();
    EXPECT_EQ(none->height(), 0);
    EXPECT_EQ(zero->height(), 22);
    EXPECT_EQ(zero->pill(), nullptr);
    EXPECT_EQ(caption->note()->text(), QStringLiteral("+4 more"));
    EXPECT_TRUE(collectPanelFocusEntries(&host).isEmpty());

    auto *content = new QLabel(QStringLiteral("rows"));
    AdaptiveRows scrolling(AdaptiveListID::docker, true, 120, content);
    ASSERT_NE(scrolling.scroller(), nullptr);
    EXPECT_EQ(scrolling.scroller()->height(), 120);
    EXPECT_EQ(scrolling.scroller()->objectName(), QStringLiteral("adaptive.docker"));
    AdaptiveRows plain(AdaptiveListID::docker, false, 120, new QLabel(QStringLiteral("rows")));
    EXPECT_EQ(plain.scroller(), nullptr);
}

TEST(AdaptiveRowTransition, WithoutAnimationTheChangeIsAtOnce)
{
    QWidget host;
    auto *row = new QLabel(QStringLiteral("row"), &host);
    host.show();
    row->hide();
    AdaptiveRowTransition::appear(row, false);
    EXPECT_TRUE(row->isVisible());
    EXPECT_EQ(row->graphicsEffect(), nullptr);
    bool done = false;
    AdaptiveRowTransition::disappear(row, false, [&] { done = true; });
    EXPECT_TRUE(done);
    EXPECT_FALSE(row->isVisible());
}

TEST_F(NotchModelTest, RegisteredMeasurers)
{
    RuntimeAdaptive::registerMeasurers(*model);
    EXPECT_EQ(model->adaptiveSectionHeight(SurfaceSection::runtime), 160);
    EXPECT_EQ(model->adaptiveDetailHeight(QStringLiteral("runtime.detail")), 160);
    settings.setValue(Keys::mediaSize, MediaSize::full);
    EXPECT_EQ(model->adaptiveDetailHeight(QStringLiteral("media")), 350);
}

} // namespace quendle
