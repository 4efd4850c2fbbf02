#include "PanelFixture.h"

#include "Wembrel/navigation/NavEnvironment.h"
#include "Wembrel/panel/PanelScrollArea.h"

#include <QScrollBar>

using namespace quendle;

namespace {

// A plain block of a fixed height to scroll.
QWidget *panelScrollBlock(int height)
{
    auto *block = new QWidget;
    block->setMinimumHeight(height);
    return block;
}

} // namespace

class PanelScrollAreaTest : public PanelTest {
protected:
    PanelScrollArea *area(const QString &key, int contentHeight, bool managed = false, double bleed = 0)
    {
        auto *a = new PanelScrollArea(key, *model, managed, bleed, panelScrollBlock(contentHeight), scheduler);
        show(a, QSize(300, 100));
        a->measure();
        return a;
    }
};

TEST_F(PanelScrollAreaTest, ContentOnePointTallerDoesNotScroll)
{
    PanelScrollArea *a = area(QStringLiteral("detail.x"), 101);
    EXPECT_FALSE(a->scrolls());
    EXPECT_EQ(a->edges(), PanelScrollFade::Edges{});
    EXPECT_EQ(a->knob(), std::nullopt);
    EXPECT_FALSE(model->scrollableAreas().contains(a->identity()));
    EXPECT_EQ(model->scrollGeometry().value(QStringLiteral("detail.x")).content, 101);
}

TEST_F(PanelScrollAreaTest, LongContentFadesShowsAKnobAndHidesItAfterAPause)
{
    PanelScrollArea *a = area(QStringLiteral("detail.x"), 10000);
    EXPECT_TRUE(a->scrolls());
    EXPECT_TRUE(model->scrollableAreas().contains(a->identity()));
    EXPECT_EQ(a->edges(), (PanelScrollFade::Edges{false, true}));
    ASSERT_TRUE(a->knob().has_value());
    EXPECT_EQ(a->knob()->length, PanelScrollIndicator::minLength);

    a->scrollArea()->verticalScrollBar()->setValue(1);
    EXPECT_FALSE(a->edges().top); // exactly one point: no fade yet
    EXPECT_TRUE(a->indicatorShown());
    a->scrollArea()->verticalScrollBar()->setValue(2);
    EXPECT_TRUE(a->edges().top);
    scheduler.advance(0.7);
    EXPECT_TRUE(a->indicatorShown());
    scheduler.advance(0.2);
    EXPECT_FALSE(a->indicatorShown());
}

TEST_F(PanelScrollAreaTest, KeysScrollByTheStoredGeometryAndTheHomeAreaHasNoKnob)
{
    PanelScrollArea *a = area(QStringLiteral("detail.keys"), 1000);
    auto *bar = a->scrollArea()->verticalScrollBar();
    model->sendScrollCommand(PanelScrollKeys::Key::pageDown);
    EXPECT_EQ(bar->value(), 60); // a page of 100 − 40
    model->sendScrollCommand(PanelScrollKeys::Key::end);
    EXPECT_EQ(bar->value(), 900);
    model->sendScrollCommand(PanelScrollKeys::Key::home);
    EXPECT_EQ(bar->value(), 0);

    PanelScrollArea *home = area(QStringLiteral("surface.home"), 1000);
    EXPECT_TRUE(home->scrolls());
    EXPECT_EQ(home->knob(), std::nullopt);
}

TEST_F(PanelScrollAreaTest, ANewAreaRestoresTheOffsetStoredUnderItsKey)
{
    model->setScrollGeometry(QStringLiteral("detail.back"), PanelScrollGeometry{120, 100, 1000});
    PanelScrollArea *a = area(QStringLiteral("detail.back"), 1000);
    settle();
    EXPECT_EQ(a->scrollArea()->verticalScrollBar()->value(), 120);

    model->setScrollGeometry(QStringLiteral("detail.top"), PanelScrollGeometry{0, 100, 1000});
    PanelScrollArea *top = area(QStringLiteral("detail.top"), 1000);
    settle();
    EXPECT_EQ(top->scrollArea()->verticalScrollBar()->value(), 0);
}

TEST(RowReveal, HiddenRowsDropUnlessReduced)
{
    EXPECT_EQ(RowReveal::look(true, false), (RowReveal::Look{1, 0}));
    EXPECT_EQ(RowReveal::look(false, false), (RowReveal::Look{0, 4}));
    EXPECT_EQ(RowReveal::look(false, true), (RowReveal::Look{0, 0}));
    EXPECT_EQ(RowReveal::response(true), 0.15);
    EXPECT_EQ(RowReveal::response(false), 0.16);
}

TEST_F(PanelScrollAreaTest, DuringAFlightOnlyTheDestinationScreenStoresItsGeometry)
{
    // The model's flight goes to the inner screen; this area sits on the outer one.
    model->setScrollGeometry(QStringLiteral("surface.dev"), PanelScrollGeometry{0, 50, 500});
    ASSERT_EQ(model->navTarget(), 1);
    auto *screen = new QWidget;
    NavFlight flight;
    flight.role = NavRole::outer;
    NavEnvironment::setFlight(screen, flight);
    auto *a = new PanelScrollArea(QStringLiteral("surface.dev"), *model, false, 0, panelScrollBlock(1000), scheduler,
                                  screen);
    a->resize(300, 100);
    show(screen, QSize(300, 100));
    a->measure();
    EXPECT_EQ(model->scrollGeometry().value(QStringLiteral("surface.dev")).content, 500);

    flight.role = NavRole::inner;
    NavEnvironment::setFlight(screen, flight);
    a->measure();
    EXPECT_EQ(model->scrollGeometry().value(QStringLiteral("surface.dev")).content, 1000);
}
