#include <gtest/gtest.h>

#include <QApplication>
#include <QVBoxLayout>

#include "DesignSystem/controls/DSLabel.h"
#include "DesignSystem/forms/DSFormLinkRow.h"
#include "DesignSystem/forms/DSFormRow.h"
#include "DesignSystem/forms/DSFormSection.h"
#include "DesignSystem/forms/DSIconTile.h"
#include "DesignSystem/forms/DSOneLineHelp.h"
#include "DesignSystem/forms/FormSearchHit.h"
#include "DesignSystem/forms/FormText.h"
#include "DesignSystem/snapshots/PointerSimulation.h"
#include "DesignSystem/tokens/DSChrome.h"
#include "DesignSystem/tokens/DSColor.h"

using namespace quendle;

namespace {
// A page holding the given sections, laid out and shown offscreen.
struct Page {
    QWidget root;
    QVBoxLayout *layout = new QVBoxLayout(&root);

    void add(QWidget *w) { layout->addWidget(w); }
    void show()
    {
        root.setAttribute(Qt::WA_DontShowOnScreen);
        root.resize(520, 600);
        root.show();
        QApplication::processEvents();
    }
};

DSFormRow *row(const QString &label, std::optional<QString> help = std::nullopt, std::optional<QString> error = std::nullopt,
               bool highlighted = false)
{
    return new DSFormRow(label, help, error, highlighted, new QWidget);
}
} // namespace

TEST(DSFormRow, TextsTonesAndHint)
{
    Page page;
    auto *plain = row(QStringLiteral("Plain"));
    auto *help = row(QStringLiteral("Helped"), QStringLiteral("One line of help"));
    auto *error = row(QStringLiteral("Broken"), QStringLiteral("Help"), QStringLiteral("Must be a number"));
    auto *disabled = row(QStringLiteral("Off"), QStringLiteral("Help"), QStringLiteral("Hidden error"), true);
    disabled->setEnabled(false);
    for (auto *r : {plain, help, error, disabled})
        page.add(r);
    page.show();

    EXPECT_EQ(plain->helpText(), nullptr);
    EXPECT_EQ(plain->messageText(), nullptr);
    EXPECT_EQ(plain->accessibleDescription(), QString());
    EXPECT_EQ(plain->labelText()->color(), DS::Chrome::label());

    ASSERT_NE(help->helpText(), nullptr);
    EXPECT_EQ(help->helpText()->text(), QStringLiteral("One line of help"));
    EXPECT_EQ(help->helpText()->color(), DS::Chrome::secondaryLabel());
    EXPECT_EQ(help->accessibleDescription(), QStringLiteral("One line of help"));
    // Label above help, 2 points apart, both on the leading side; the control trails.
    EXPECT_EQ(help->helpText()->y(), help->labelText()->geometry().bottom() + 1 + 2);
    EXPECT_GT(help->control()->x(), help->helpText()->x());

    // The error replaces the help while the row is enabled.
    EXPECT_EQ(error->helpText(), nullptr);
    ASSERT_NE(error->messageText(), nullptr);
    EXPECT_EQ(error->messageText()->text(), QStringLiteral("Must be a number"));
    EXPECT_EQ(error->messageText()->color(), DS::Chrome::error());
    EXPECT_EQ(error->accessibleDescription(), QStringLiteral("Must be a number"));

    // Disabled: tertiary label, the help (never the error) in the secondary tone, still tinted.
    EXPECT_EQ(disabled->labelText()->color(), DS::Chrome::tertiaryLabel());
    EXPECT_EQ(disabled->messageText(), nullptr);
    ASSERT_NE(disabled->helpText(), nullptr);
    EXPECT_EQ(disabled->accessibleDescription(), QStringLiteral("Help"));
    EXPECT_EQ(disabled->style().background, FormRowStyle::Background::searchHit);

    // Enabling it again brings the error back.
    disabled->setEnabled(true);
    ASSERT_NE(disabled->messageText(), nullptr);
    EXPECT_EQ(disabled->labelText()->color(), DS::Chrome::label());
}

TEST(DSFormRow, HighlightFollowsTheFormValueExactly)
{
    Page page;
    auto *section = new DSFormSection(QStringLiteral("Ears"), std::nullopt);
    auto *a = row(QStringLiteral("Show ears"));
    auto *twin = row(QStringLiteral("Show ears"));
    auto *other = row(QStringLiteral("show ears"));
    auto *custom = formSearchHit(new QWidget, {QStringLiteral("A"), QStringLiteral("B")});
    section->addRow(a);
    section->addRow(twin);
    section->addRow(other);
    section->addRow(custom);
    page.add(section);
    page.show();
    const auto tinted = [&] {
        return QList<bool>{a->style().background == FormRowStyle::Background::searchHit,
                           twin->style().background == FormRowStyle::Background::searchHit,
                           other->style().background == FormRowStyle::Background::searchHit, custom->isTinted()};
    };
    EXPECT_EQ(tinted(), (QList<bool>{false, false, false, false}));
    FormFold::setHighlight(&page.root, QStringLiteral("Show ears"));
    EXPECT_EQ(tinted(), (QList<bool>{true, true, false, false}));
    FormFold::setHighlight(&page.root, QStringLiteral("B"));
    EXPECT_EQ(tinted(), (QList<bool>{false, false, false, true}));
    FormFold::setHighlight(&page.root, QStringLiteral("Nobody"));
    EXPECT_EQ(tinted(), (QList<bool>{false, false, false, false}));
    FormFold::setHighlight(&page.root, QStringLiteral("A"));
    custom->setEnabled(false); // a custom row is tinted whatever its enabled state
    EXPECT_TRUE(custom->isTinted());
    FormFold::setHighlight(&page.root, std::nullopt);
    EXPECT_EQ(tinted(), (QList<bool>{false, false, false, false}));
}

TEST(DSFormSection, FoldsSectionsAndRowsWithThePage)
{
    Page page;
    auto *whole = new DSFormSection(QStringLiteral("Diagnostics"), QStringLiteral("Footer"));
    auto *wholeRow = row(QStringLiteral("Verbose"));
    whole->addRow(wholeRow);
    auto *mixed = new DSFormSection(QStringLiteral("Ears"), std::nullopt);
    auto *ordinaryRow = row(QStringLiteral("Show ears"));
    auto *advancedRow = row(QStringLiteral("Gap"));
    auto *link = new DSFormLinkRow(QStringLiteral("Routes"), std::nullopt, QStringLiteral("routes-key"), {});
    auto *custom = formSearchHit(new QWidget, {QStringLiteral("Free"), QStringLiteral("Gap")});
    for (QWidget *w : {static_cast<QWidget *>(ordinaryRow), static_cast<QWidget *>(advancedRow),
                       static_cast<QWidget *>(link), static_cast<QWidget *>(custom)})
        mixed->addRow(w);
    auto *plainSection = new DSFormSection(QStringLiteral("General"), std::nullopt);
    auto *plainRow = row(QStringLiteral("Launch at login"));
    plainSection->addRow(plainRow);
    auto *untitled = new DSFormSection(std::nullopt, std::nullopt);
    untitled->addRow(row(QStringLiteral("Untitled row")));
    for (QWidget *w : {static_cast<QWidget *>(whole), static_cast<QWidget *>(mixed),
                       static_cast<QWidget *>(plainSection), static_cast<QWidget *>(untitled)})
        page.add(w);
    page.show();

    const auto drawn = [&] {
        return QList<bool>{whole->isVisible(),       wholeRow->isVisible(), mixed->isVisible(),
                           ordinaryRow->isVisible(), advancedRow->isVisible(), link->isVisible(),
                           custom->isVisible(),      plainSection->isVisible(), untitled->isVisible()};
    };
    // No fold: everything is drawn.
    EXPECT_EQ(drawn(), QList<bool>(9, true));
    EXPECT_EQ(whole->header()->objectName(), QStringLiteral("section:Diagnostics"));
    EXPECT_EQ(untitled->header(), nullptr);

    const DSFormFold fold{{QStringLiteral("Gap"), QStringLiteral("routes-key"), QStringLiteral("Verbose")},
                          {QStringLiteral("Diagnostics")},
                          {QStringLiteral("Ears")},
                          false};
    FormFold::setFold(&page.root, fold);
    EXPECT_EQ(drawn(), (QList<bool>{false, false, true, true, false, false, false, true, true}));

    DSFormFold advanced = fold;
    advanced.advanced = true;
    FormFold::setFold(&page.root, advanced);
    EXPECT_EQ(whole->outcome(), FormFold::SectionOutcome::shownWhole);
    EXPECT_EQ(drawn(), (QList<bool>{true, true, true, false, true, true, true, false, false}));

    // A row shown whole appears on the Advanced page even when it is not listed.
    auto *unlisted = row(QStringLiteral("Unlisted"));
    whole->addRow(unlisted);
    QApplication::processEvents();
    EXPECT_TRUE(unlisted->isVisible());
    // The same row in a mixed section does not.
    auto *unlistedMixed = row(QStringLiteral("Unlisted"));
    mixed->addRow(unlistedMixed);
    QApplication::processEvents();
    EXPECT_FALSE(unlistedMixed->isVisible());

    // Back outside a folding page, all of it returns.
    FormFold::setFold(&page.root, std::nullopt);
    EXPECT_EQ(drawn(), QList<bool>(9, true));
    EXPECT_TRUE(unlistedMixed->isVisible());
}

TEST(DSFormLinkRow, LabelsAndLayout)
{
    int clicks = 0;
    DSFormLinkRow link(QStringLiteral("Ears"), QStringLiteral("On"), std::nullopt, [&] { ++clicks; });
    EXPECT_EQ(link.hitKey(), QStringLiteral("Ears"));
    EXPECT_EQ(link.accessibleName(), QStringLiteral("Ears, On"));
    EXPECT_EQ(link.accessibleDescription(), QStringLiteral("Opens Ears"));
    EXPECT_EQ(DSFormLinkRow::accessibilityLabel(QStringLiteral("Ears"), std::nullopt), QStringLiteral("Ears"));
    link.resize(400, 32);
    // Label leading, detail then chevron trailing.
    EXPECT_DOUBLE_EQ(link.labelRect().left(), DSFormRow::horizontalPadding);
    EXPECT_NEAR(link.chevronRect().right(), 400 - DSFormRow::horizontalPadding, 0.01);
    EXPECT_NEAR(link.detailRect().right(), link.chevronRect().left() - DSFormLinkRow::spacing, 0.01);
    EXPECT_LT(link.labelRect().right(), link.detailRect().left());
    // The whole rectangle, spaces included, takes the click.
    PointerSimulation::click(&link, QPointF(200, 16));
    EXPECT_EQ(clicks, 1);
}

TEST(DSOneLineHelp, FitsOrCutsWithAnInfoButton)
{
    const QString text = QStringLiteral("Keeps the Mac awake while a build or a download runs");
    QWidget root;
    auto *help = new DSOneLineHelp(text, DS::Chrome::secondaryLabel(), &root);
    root.setAttribute(Qt::WA_DontShowOnScreen);
    root.show();
    help->resize(help->sizeHint());
    EXPECT_TRUE(help->fits());
    EXPECT_EQ(help->shownText(), text);
    EXPECT_FALSE(help->infoButton()->isVisible());
    EXPECT_EQ(help->accessibleName(), text);

    help->resize(160, help->sizeHint().height());
    EXPECT_FALSE(help->fits());
    EXPECT_TRUE(help->shownText().endsWith(QChar(0x2026)));
    ASSERT_TRUE(help->infoButton()->isVisible());
    EXPECT_EQ(help->infoButton()->toolTip(), text);
    EXPECT_EQ(help->infoButton()->accessibleName(), QStringLiteral("More about this setting"));
    EXPECT_LE(help->infoButton()->geometry().right(), 160);

    help->infoButton()->click();
    ASSERT_TRUE(help->isShowing());
    ASSERT_NE(help->popover(), nullptr);
    auto *whole = help->popover()->findChild<DSWrappingText *>();
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(whole->text(), text);
    EXPECT_EQ(whole->width(), 280);
    EXPECT_EQ(help->popover()->width(), 304);
    // It opens below the button.
    EXPECT_GE(help->popover()->y(), help->infoButton()->mapToGlobal(QPoint(0, help->infoButton()->height())).y());
    help->popover()->close();
    EXPECT_FALSE(help->isShowing());
}

TEST(DSIconTile, MeasuresAndGradient)
{
    DSIconTile plain(QStringLiteral("bolt.fill"), QStringLiteral("#FF9F0A"), std::nullopt, 40);
    EXPECT_EQ(plain.size(), QSize(40, 40));
    EXPECT_DOUBLE_EQ(plain.glyphSize(), 20.8);
    EXPECT_DOUBLE_EQ(plain.cornerRadius(), 10.4);
    EXPECT_EQ(plain.gradientStart(), QPointF(20, 0));
    EXPECT_EQ(plain.gradientEnd(), QPointF(20, 40));
    EXPECT_EQ(plain.startColor(), DS::hex(QStringLiteral("#FF9F0A")));
    EXPECT_NEAR(plain.endColor().alphaF(), 0.78, 0.01);

    DSIconTile twoColour(QStringLiteral("bolt.fill"), QStringLiteral("#FF9F0A"), QStringLiteral("#0A84FF"), 40);
    EXPECT_EQ(twoColour.gradientStart(), QPointF(0, 0));
    EXPECT_EQ(twoColour.gradientEnd(), QPointF(40, 40));
    EXPECT_EQ(twoColour.endColor(), DS::hex(QStringLiteral("#0A84FF")));

    DSIconTile bad(QStringLiteral("bolt.fill"), QStringLiteral("orange"), std::nullopt, 40);
    EXPECT_EQ(bad.startColor(), QColor(Qt::white));
}

TEST(DSFormSection, AWrappingFooterGetsItsWholeHeight)
{
    // A narrow settings column: the footer wraps over several lines, and the
    // section must grow to hold them rather than cut its rows or footer.
    QWidget column;
    auto *layout = new QVBoxLayout(&column);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *section = new DSFormSection(QStringLiteral("Safety"),
                                      QStringLiteral("Stops keeping the computer awake when the battery runs low, when it "
                                                     "gets too hot, or after the longest session you allow, so a "
                                                     "forgotten session never drains the battery or cooks the lid."));
    section->addRow(new DSFormRow(QStringLiteral("Stop on low battery"), std::nullopt, std::nullopt, false, nullptr));
    layout->addWidget(section);
    layout->addStretch(1);
    column.resize(300, 600);
    column.show();
    QApplication::processEvents();

    DSWrappingText *footer = section->footer();
    ASSERT_NE(footer, nullptr);
    const int wrapped = footer->heightForWidth(footer->width());
    ASSERT_GT(wrapped, 2 * footer->fontMetrics().height()) << "the footer wraps";
    EXPECT_GE(footer->height(), wrapped);
    EXPECT_LE(footer->geometry().bottom(), section->height());
    EXPECT_GE(section->group()->height(), section->group()->sizeHint().height());
}
