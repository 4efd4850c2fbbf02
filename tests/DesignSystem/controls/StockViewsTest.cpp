#include <gtest/gtest.h>

#include <QImage>
#include <QLineEdit>
#include <QVBoxLayout>
#include <limits>

#include "DesignSystem/controls/DSButton.h"
#include "DesignSystem/controls/DSLabel.h"
#include "DesignSystem/controls/DSPaint.h"
#include "DesignSystem/controls/EmptyState.h"
#include "DesignSystem/controls/GroupCard.h"
#include "DesignSystem/controls/ProgressRing.h"
#include "DesignSystem/controls/SectionHeader.h"
#include "DesignSystem/controls/StatusChip.h"
#include "DesignSystem/snapshots/PointerSimulation.h"
#include "DesignSystem/tokens/DSColor.h"
#include "DesignSystem/tokens/DSEnvironment.h"
#include "DesignSystem/tokens/DSFont.h"

using namespace quendle;

TEST(StatusMarks, ChipPillAndDot)
{
    StatusChip plain(QStringLiteral("Idle"), std::nullopt);
    EXPECT_EQ(plain.sizeHint().height(), 24);
    EXPECT_EQ(plain.textRect().left(), 10);
    EXPECT_TRUE(plain.dotRect().isEmpty());
    StatusChip dotted(QStringLiteral("3 running"), DS::Color::ok);
    dotted.resize(dotted.sizeHint());
    EXPECT_EQ(dotted.dotRect(), QRectF(10, 9, 6, 6));
    EXPECT_EQ(dotted.textRect().left(), 20);
    EXPECT_EQ(dotted.accessibleName(), QStringLiteral("3 running"));
    // Fixed-width digits: a changing count does not change the width.
    EXPECT_EQ(StatusChip(QStringLiteral("11 open"), std::nullopt).sizeHint(),
              StatusChip(QStringLiteral("88 open"), std::nullopt).sizeHint());
    // Squeezed: one line, still 24 tall.
    StatusChip squeezed(QStringLiteral("A status that is far too long for its place"), std::nullopt);
    squeezed.resize(80, 24);
    EXPECT_EQ(squeezed.geometry().height(), 24);
    EXPECT_LT(squeezed.minimumSizeHint().width(), 80);

    LivePill pill(QStringLiteral("Live"), DS::Color::error);
    EXPECT_EQ(pill.shownText(), QStringLiteral("LIVE"));
    EXPECT_EQ(pill.sizeHint().height(), 16);
    EXPECT_EQ(pill.accessibleName(), QStringLiteral("Live"));

    StatusDot dot(DS::Color::warn);
    EXPECT_EQ(dot.size(), QSize(8, 8));
    EXPECT_TRUE(DS::isDecorative(&dot));
}

TEST(ProgressRing, LineWidthAndSpokenValue)
{
    const std::pair<double, double> widths[] = {{27.9, 2}, {28, 3}, {43.9, 3}, {44, 4}, {95.9, 4}, {96, 6}};
    for (const auto &[size, width] : widths)
        EXPECT_EQ(ProgressRing::lineWidth(size), width) << size;
    const std::pair<double, const char *> spoken[] = {{0.426, "43 percent"}, {1.5, "100 percent"}, {-0.2, "0 percent"},
                                                      {0.005, "1 percent"},  {0.004, "0 percent"},
                                                      {std::numeric_limits<double>::infinity(), "100 percent"},
                                                      {-std::numeric_limits<double>::infinity(), "0 percent"}};
    for (const auto &[value, text] : spoken)
        EXPECT_EQ(ProgressRing::spokenValue(value), QString::fromLatin1(text)) << value;
    ProgressRing ring(0.5, DS::Color::ok, 44);
    EXPECT_EQ(ring.size(), QSize(44, 44));
}

TEST(EmptyState, Levels)
{
    int runs = 0;
    const EmptyState::Action scan{QStringLiteral("Scan"), [&] { ++runs; }};
    const EmptyState::Action later{QStringLiteral("Later"), {}};

    EmptyState inlineMessage(QStringLiteral("tray"), QStringLiteral("Nothing"), QStringLiteral("No alerts yet"), scan,
                             std::nullopt, std::nullopt, EmptyState::Level::inline_);
    // One line only: the message, else the title.
    EXPECT_EQ(inlineMessage.findChildren<DSLabel *>().size(), 1);
    EXPECT_EQ(inlineMessage.findChild<DSLabel *>()->text(), QStringLiteral("No alerts yet"));
    EXPECT_TRUE(inlineMessage.buttons().isEmpty());
    EmptyState inlineTitle(QStringLiteral("tray"), QStringLiteral("Nothing"), std::nullopt, std::nullopt, std::nullopt,
                           std::nullopt, EmptyState::Level::inline_);
    EXPECT_EQ(inlineTitle.findChild<DSLabel *>()->text(), QStringLiteral("Nothing"));

    EmptyState section(QStringLiteral("server.rack"), QStringLiteral("No servers"), std::nullopt, std::nullopt,
                       std::nullopt, std::nullopt, EmptyState::Level::section);
    section.resize(400, section.sizeHint().height());
    EXPECT_GE(section.height(), 64);
    EXPECT_TRUE(section.buttons().isEmpty());
    EmptyState sectionAction(QStringLiteral("server.rack"), QStringLiteral("No servers"), QStringLiteral("Start one."),
                             scan, later, QStringLiteral("Done"), EmptyState::Level::section);
    ASSERT_EQ(sectionAction.buttons().size(), 1);
    EXPECT_EQ(sectionAction.doneLabel(), nullptr);
    sectionAction.buttons().first()->click();
    EXPECT_EQ(runs, 1);

    // The completion text wins over the second button.
    EmptyState done(QStringLiteral("checkmark.seal"), QStringLiteral("All clean"), std::nullopt, scan, later,
                    QStringLiteral("Freed 2 GB"), EmptyState::Level::surface);
    EXPECT_NE(done.doneLabel(), nullptr);
    ASSERT_EQ(done.buttons().size(), 1);
    EmptyState both(QStringLiteral("tray"), QStringLiteral("No alerts"), std::nullopt, scan, later, std::nullopt,
                    EmptyState::Level::surface);
    EXPECT_EQ(both.buttons().size(), 2);
    EXPECT_GE(both.minimumHeight(), 160);
    // Without a main action there is no button row at all.
    EmptyState noAction(QStringLiteral("tray"), QStringLiteral("No alerts"), std::nullopt, std::nullopt, later,
                        QStringLiteral("Done"), EmptyState::Level::surface);
    EXPECT_TRUE(noAction.buttons().isEmpty());
    EXPECT_EQ(noAction.doneLabel(), nullptr);
}

TEST(SearchField, ClearButtonFollowsTheText)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *field = new DSSearchField(QStringLiteral("Search"), QString(), 32, false);
    layout->addWidget(field);
    window.show();
    QStringList changed;
    QObject::connect(field, &DSSearchField::textChanged, [&](const QString &t) { changed << t; });
    EXPECT_EQ(field->height(), 32);
    EXPECT_EQ(field->lineEdit()->placeholderText(), QStringLiteral("Search"));
    EXPECT_FALSE(field->clearButton()->isVisible());
    EXPECT_FALSE(field->isFocused());

    field->lineEdit()->setText(QStringLiteral("n"));
    EXPECT_TRUE(field->clearButton()->isVisible());
    EXPECT_EQ(field->clearButton()->toolTip(), QStringLiteral("Clear search"));
    EXPECT_EQ(field->clearButton()->accessibleName(), QStringLiteral("Clear search"));
    PointerSimulation::click(field->clearButton());
    EXPECT_EQ(field->text(), QString());
    EXPECT_FALSE(field->clearButton()->isVisible());
    EXPECT_EQ(changed.size(), 2);
    EXPECT_EQ(changed.last(), QString());
}

TEST(GroupCard, RowsSeparatorsAndHover)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *card = new GroupCard;
    auto *tall = new DSLabel(QStringLiteral("Tall"));
    tall->setFixedHeight(60);
    auto *first = new GroupRow(44, new DSLabel(QStringLiteral("One")));
    auto *second = new GroupRow(44, tall);
    auto *separator = new RowSeparator(40);
    card->addRow(first);
    card->addRow(separator);
    card->addRow(second);
    layout->addWidget(card);
    window.resize(320, 200);
    window.show();

    EXPECT_EQ(first->height(), 44);
    EXPECT_EQ(second->height(), 60);
    EXPECT_EQ(first->width(), card->width());
    // Rows touch: the separator is the only thing between them.
    EXPECT_EQ(separator->y(), first->geometry().bottom() + 1);
    EXPECT_EQ(second->y(), separator->geometry().bottom() + 1);
    EXPECT_EQ(separator->height(), 1);
    EXPECT_EQ(separator->inset(), 40);
    EXPECT_EQ(first->content()->x(), 12);

    PointerSimulation::enter(second, QPointF(300, 5));
    EXPECT_TRUE(second->isHovered());
    EXPECT_FALSE(first->isHovered());
    EXPECT_TRUE(DSEnvironment::flag(tall, DSEnvironment::hovered));
    EXPECT_FALSE(DSEnvironment::flag(first->content(), DSEnvironment::hovered));
    PointerSimulation::leave(second);
    EXPECT_FALSE(second->isHovered());
    EXPECT_FALSE(DSEnvironment::flag(tall, DSEnvironment::hovered));
}

TEST(SectionHeader, LayoutAndAction)
{
    int runs = 0;
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *header = new SectionHeader(QStringLiteral("Servers"),
                                     QStringLiteral("A caption far too long to fit next to the title and its action"),
                                     SectionHeader::Action{QStringLiteral("Show all"), [&] { ++runs; }});
    auto *bare = new SectionHeader(QStringLiteral("Title"), std::nullopt, std::nullopt);
    layout->addWidget(header);
    layout->addWidget(bare);
    window.resize(300, 80);
    window.show();

    EXPECT_EQ(header->geometry().height(), 16);
    EXPECT_EQ(bare->geometry().height(), 16);
    EXPECT_EQ(bare->titleLabel()->x(), 0);
    EXPECT_EQ(bare->captionLabel(), nullptr);
    ASSERT_NE(header->actionButton(), nullptr);
    // The action keeps the trailing edge; the caption is cut to one line before it.
    EXPECT_EQ(header->actionButton()->geometry().right(), header->width() - 1);
    EXPECT_LE(header->captionLabel()->geometry().right() + 8, header->actionButton()->x());
    EXPECT_NE(header->captionLabel()->shownText(), header->captionLabel()->text());
    PointerSimulation::click(header->actionButton());
    EXPECT_EQ(runs, 1);
}

TEST(TabularDigits, EveryDigitTakesTheSameWidth)
{
    DSLabel ones(QStringLiteral("×111"));
    DSLabel eights(QStringLiteral("×888"));
    for (DSLabel *label : {&ones, &eights}) {
        label->setDSFont(DS::Font::captionMono);
        label->setTabularDigits(true);
    }
    EXPECT_EQ(ones.sizeHint(), eights.sizeHint());
    const QFontMetricsF metrics(DS::Font::captionStrong);
    EXPECT_EQ(DS::tabularWidth(metrics, QStringLiteral("a1b")), DS::tabularWidth(metrics, QStringLiteral("a0b")));
    EXPECT_EQ(DS::tabularWidth(metrics, QStringLiteral("abc")), metrics.horizontalAdvance(QStringLiteral("abc")));
}

TEST(DSLabel, PaddingIsRoomTheTextKeepsFree)
{
    DSLabel label(QStringLiteral("Nothing is running right now."));
    label.setDSFont(DS::Font::caption);
    label.setElide(Qt::ElideRight);
    label.setContentsMargins(12, 0, 12, 0);
    EXPECT_EQ(label.sizeHint().width(), label.textWidth() + 24);
    label.resize(label.sizeHint().width(), 48);
    EXPECT_EQ(label.shownText(), label.text());
    QImage image(label.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    label.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    auto inkedColumns = [&image](int from, int to) {
        int inked = 0;
        for (int x = from; x < to; ++x)
            for (int y = 0; y < image.height(); ++y)
                if (qAlpha(image.pixel(x, y)) > 0) {
                    ++inked;
                    break;
                }
        return inked;
    };
    EXPECT_EQ(inkedColumns(0, 11), 0);
    EXPECT_EQ(inkedColumns(image.width() - 11, image.width()), 0);
    EXPECT_GT(inkedColumns(12, image.width() - 12), 50);
    // Narrower than text and padding: shortened inside the padding.
    label.resize(label.textWidth(), 48);
    EXPECT_TRUE(label.shownText().endsWith(QStringLiteral("…")));
    EXPECT_LE(QFontMetricsF(label.font()).horizontalAdvance(label.shownText()), label.textWidth() - 24);
}
