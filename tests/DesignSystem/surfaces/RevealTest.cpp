#include <gtest/gtest.h>

#include <QVBoxLayout>

#include "DesignSystem/controls/DSLabel.h"
#include "DesignSystem/surfaces/DSHoverSurface.h"
#include "DesignSystem/tokens/AnimationClock.h"
#include "DesignSystem/tokens/DSEnvironment.h"

using namespace quendle;

namespace {
struct ManualClock {
    ManualClock() { AnimationClock::shared().setManual(true); }
    ~ManualClock() { AnimationClock::shared().setManual(false); }
    void advance(double seconds) const { AnimationClock::shared().advance(seconds); }
};

struct Element {
    QWidget root;
    RevealOnHover *reveal;
    ConcealOnHover *conceal;
    DSLabel *revealed = new DSLabel(QStringLiteral("Stop"));
    explicit Element(double delay)
    {
        auto *layout = new QVBoxLayout(&root);
        reveal = new RevealOnHover(revealed, delay, 8);
        conceal = new ConcealOnHover(new DSLabel(QStringLiteral("3 min")));
        layout->addWidget(reveal);
        layout->addWidget(conceal);
        root.resize(200, 80);
        root.show();
    }
    void hover(bool on) { DSEnvironment::set(&root, DSEnvironment::hovered, on); }
};
} // namespace

TEST(RevealOnHover, ShowsAfterItsDelayAndHidesAtOnce)
{
    const ManualClock clock;
    Element e(0.2);
    EXPECT_EQ(e.reveal->opacity(), 0);
    EXPECT_EQ(e.reveal->offset(), 8);
    EXPECT_TRUE(e.revealed->testAttribute(Qt::WA_TransparentForMouseEvents));
    // Faded out it stays in the accessibility tree.
    EXPECT_FALSE(e.revealed->isHidden());

    e.hover(true);
    clock.advance(0.15);
    EXPECT_EQ(e.reveal->opacity(), 0) << "still waiting for the delay";
    EXPECT_FALSE(e.revealed->testAttribute(Qt::WA_TransparentForMouseEvents));
    clock.advance(0.1);
    EXPECT_GT(e.reveal->opacity(), 0);
    clock.advance(3);
    EXPECT_EQ(e.reveal->opacity(), 1);
    EXPECT_EQ(e.reveal->offset(), 0);
    EXPECT_EQ(e.conceal->opacity(), 0);

    // Leaving fades at once, without the delay.
    e.hover(false);
    clock.advance(0.05);
    EXPECT_LT(e.reveal->opacity(), 1);
    EXPECT_TRUE(e.revealed->testAttribute(Qt::WA_TransparentForMouseEvents));
    clock.advance(3);
    EXPECT_EQ(e.reveal->opacity(), 0);
    EXPECT_EQ(e.conceal->opacity(), 1);
}

TEST(RevealOnHover, LeavingBeforeTheDelayNeverShows)
{
    const ManualClock clock;
    Element e(0.2);
    e.hover(true);
    clock.advance(0.1);
    e.hover(false);
    for (int i = 0; i < 20; ++i) {
        clock.advance(0.05);
        EXPECT_EQ(e.reveal->opacity(), 0);
    }
}

TEST(RevealOnHover, ReduceMotionFadesWithoutSliding)
{
    const ManualClock clock;
    Element e(0);
    DSEnvironment::set(&e.root, DSEnvironment::reduceMotion, true);
    EXPECT_EQ(e.reveal->offset(), 0);
    e.hover(true);
    clock.advance(0.05);
    EXPECT_GT(e.reveal->opacity(), 0);
    EXPECT_EQ(e.reveal->offset(), 0);
}
