#include <gtest/gtest.h>


#include "DesignSystem/controls/DSResultChip.h"
#include "DesignSystem/controls/DSSegmented.h"
#include "DesignSystem/controls/DSTruncatingText.h"
#include "DesignSystem/snapshots/PointerSimulation.h"
#include "DesignSystem/tokens/AnimationClock.h"
#include "DesignSystem/tokens/DSColor.h"
#include "DesignSystem/tokens/DSEnvironment.h"
#include "DesignSystem/tokens/DSFont.h"

using namespace quendle;

namespace {
QList<DSSegmented::Item> threeItems()
{
    return {{1, QStringLiteral("Day")}, {2, QStringLiteral("Week")}, {3, QStringLiteral("Month")}};
}

// Drives the shared clock by hand for the length of a test.
struct ManualClock {
    ManualClock() { AnimationClock::shared().setManual(true); }
    ~ManualClock() { AnimationClock::shared().setManual(false); }
};
} // namespace

TEST(Segmented, GeometryByStyle)
{
    for (auto style : {DSSegmented::Style::prominent, DSSegmented::Style::subtle}) {
        const bool prominent = style == DSSegmented::Style::prominent;
        DSSegmented control(threeItems(), 2, style);
        control.resize(control.sizeHint());
        control.show();
        const double h = prominent ? 28 : 24;
        EXPECT_EQ(control.height(), h);
        int width = 4;
        for (DSSegmentedSegment *segment : control.segments()) {
            EXPECT_EQ(segment->height(), h - 4);
            const double padding = prominent ? 12 : 10;
            EXPECT_EQ(segment->width(),
                      int(std::ceil(QFontMetricsF(segment->font()).horizontalAdvance(segment->text()) + 2 * padding)));
            width += segment->width();
        }
        EXPECT_EQ(control.width(), width);
        // The highlight sits under the selected segment.
        EXPECT_EQ(control.highlightRect(), QRectF(control.segments()[1]->geometry()));
        EXPECT_EQ(control.accessibleName(), QStringLiteral("Sections"));
        EXPECT_TRUE(control.segments()[1]->isChecked());
        EXPECT_FALSE(control.segments()[0]->isChecked());
        EXPECT_EQ(control.segments()[1]->textColor(), prominent ? DS::Color::onAccent : DS::Color::primary);
    }
}

TEST(Segmented, ClickWritesTheValueOnceAndTheHighlightSlides)
{
    ManualClock clock;
    DSSegmented control(threeItems(), 1, DSSegmented::Style::subtle);
    control.resize(control.sizeHint());
    control.show();
    QList<QVariant> chosen;
    QObject::connect(&control, &DSSegmented::selectionChanged, [&](const QVariant &v) { chosen << v; });
    const QRectF start = control.highlightRect();

    PointerSimulation::click(control.segments()[2]);
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(chosen.first().toInt(), 3);
    EXPECT_EQ(control.selection().toInt(), 3);
    EXPECT_TRUE(control.segments()[2]->isChecked());
    EXPECT_FALSE(control.segments()[0]->isChecked());
    // Still where it was, then on its way, then at the new segment.
    EXPECT_EQ(control.highlightRect(), start);
    AnimationClock::shared().advance(0.05);
    EXPECT_GT(control.highlightRect().left(), start.left());
    EXPECT_LT(control.highlightRect().left(), control.segments()[2]->x());
    AnimationClock::shared().advance(2);
    EXPECT_EQ(control.highlightRect(), QRectF(control.segments()[2]->geometry()));

    // Clicking the selected segment reports nothing.
    PointerSimulation::click(control.segments()[2]);
    EXPECT_EQ(chosen.size(), 1);
}

TEST(Segmented, ReduceMotionSlidesLinearly)
{
    ManualClock clock;
    QWidget root;
    DSEnvironment::set(&root, DSEnvironment::reduceMotion, true);
    auto *control = new DSSegmented(threeItems(), 1, DSSegmented::Style::prominent, &root);
    control->resize(control->sizeHint());
    root.show();
    const double from = control->highlightRect().left();
    const double to = control->segments()[2]->x();
    control->setSelection(3);
    AnimationClock::shared().advance(0.075);
    EXPECT_NEAR(control->highlightRect().left(), from + (to - from) / 2, 0.5);
    AnimationClock::shared().advance(0.08);
    EXPECT_EQ(control->highlightRect().left(), to);
}

TEST(Segmented, UnmatchedSelectionHoverAndGlass)
{
    QWidget root;
    auto *control = new DSSegmented(threeItems(), 9, DSSegmented::Style::subtle, &root);
    control->resize(control->sizeHint());
    root.show();
    EXPECT_TRUE(control->highlightRect().isEmpty());
    for (DSSegmentedSegment *segment : control->segments()) {
        EXPECT_FALSE(segment->isChecked());
        EXPECT_EQ(segment->textColor(), DS::withOpacity(DS::Color::primary, 0.6));
    }
    PointerSimulation::enter(control->segments()[0]);
    EXPECT_EQ(control->segments()[0]->textColor(), DS::withOpacity(DS::Color::primary, 0.85));
    DSEnvironment::set(&root, DSEnvironment::notchGlass, true);
    EXPECT_EQ(control->segments()[1]->textColor(), DS::withOpacity(DS::Color::primary, 0.8));

    DSSegmented empty({}, 1, DSSegmented::Style::prominent);
    EXPECT_EQ(empty.sizeHint(), QSize(4, 28));
}

TEST(ResultChip, ToneColoursAndIdealSize)
{
    struct Case {
        ResultChip::Tone tone;
        QColor text, fill;
    };
    for (const Case &c : {Case{ResultChip::Tone::ok, DS::Color::ok, DS::Color::okFill},
                          Case{ResultChip::Tone::warn, DS::Color::warn, DS::Color::warnFill},
                          Case{ResultChip::Tone::critical, DS::Color::errorLabel, DS::Color::errorFill},
                          Case{ResultChip::Tone::info, DS::Color::info, DS::Color::infoFill},
                          Case{ResultChip::Tone::neutral, DS::Color::secondary, DS::Color::fillTertiary}}) {
        EXPECT_EQ(color(c.tone), c.text);
        EXPECT_EQ(fill(c.tone), c.fill);
    }
    DSResultChip chip(ResultChip{QStringLiteral("Expires in 2 hours and 14 minutes"), ResultChip::Tone::warn});
    const QFontMetricsF fm(chip.font());
    EXPECT_EQ(chip.sizeHint().width(), int(std::ceil(fm.horizontalAdvance(chip.accessibleName()) + 16)));
    EXPECT_EQ(chip.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    EXPECT_EQ(chip.sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
}

TEST(TruncatingText, ShowsTheLongestFormThatFits)
{
    const QString home = QStringLiteral("/home/ada");
    const QString path = QStringLiteral("/home/ada/Projects/quendle/src/Wembrel/notch/NotchWindow.cpp");
    DSTruncatingText text(path, TextOverflowMode::path, DS::Font::caption, std::nullopt, home);
    const QStringList forms = text.candidates();
    ASSERT_GE(forms.size(), 2);
    EXPECT_TRUE(forms.first().startsWith(QLatin1Char('~')));
    const QFontMetricsF fm(text.font());
    text.show();

    // Wide enough for everything: the home folder is still abbreviated, no tooltip.
    text.resize(1000, 20);
    EXPECT_EQ(text.shownText(), forms.first());
    EXPECT_FALSE(text.isShortened());
    EXPECT_TRUE(text.toolTip().isEmpty());
    EXPECT_EQ(text.accessibleName(), path);

    // Just wide enough for the second form.
    text.resize(int(std::ceil(fm.horizontalAdvance(forms[1]))), 20);
    EXPECT_EQ(text.shownText(), forms[1]);
    EXPECT_TRUE(text.isShortened());
    EXPECT_EQ(text.toolTip(), path);

    // Nothing fits: the shortest form is cut in the middle.
    text.resize(40, 20);
    const QString shown = text.shownText();
    EXPECT_TRUE(shown.contains(QChar(0x2026)));
    EXPECT_LE(fm.horizontalAdvance(shown), 40);
    EXPECT_TRUE(shown.endsWith(forms.last().right(1)));
    EXPECT_EQ(text.toolTip(), path);
}

TEST(TruncatingText, ModesHomeAndHelp)
{
    // Prose has one form and is cut at its end.
    DSTruncatingText prose(QStringLiteral("The build finished with two warnings"), TextOverflowMode::prose,
                           DS::Font::caption, std::nullopt, QStringLiteral("/home/ada"));
    EXPECT_EQ(prose.candidates().size(), 1);
    EXPECT_FALSE(prose.home().has_value());
    prose.resize(60, 20);
    EXPECT_TRUE(prose.shownText().startsWith(QStringLiteral("The")));
    EXPECT_TRUE(prose.shownText().endsWith(QChar(0x2026)));

    // A path without a home uses the user's own.
    DSTruncatingText path(QStringLiteral("/tmp/x"), TextOverflowMode::path, DS::Font::caption);
    EXPECT_EQ(path.home(), DSTruncatingText::systemHome());
    DSTruncatingText file(QStringLiteral("a.txt"), TextOverflowMode::fileName, DS::Font::caption, std::nullopt,
                          QStringLiteral("/home/ada"));
    EXPECT_FALSE(file.home().has_value());

    // A help text is the tooltip and the spoken label in every case.
    DSTruncatingText helped(QStringLiteral("report.pdf"), TextOverflowMode::fileName, DS::Font::caption,
                            QStringLiteral("Quarterly report"), std::nullopt);
    helped.resize(1000, 20);
    helped.show();
    EXPECT_EQ(helped.toolTip(), QStringLiteral("Quarterly report"));
    EXPECT_EQ(helped.accessibleName(), QStringLiteral("Quarterly report"));
    helped.resize(10, 20);
    EXPECT_EQ(helped.toolTip(), QStringLiteral("Quarterly report"));
}
