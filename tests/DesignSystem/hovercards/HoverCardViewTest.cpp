#include <gtest/gtest.h>

#include "DesignSystem/hovercards/HoverCardContent.h"
#include "DesignSystem/hovercards/HoverCardView.h"
#include "DesignSystem/tokens/DSFont.h"

using namespace quendle;
using Row = HoverCardContent::Row;

namespace {
QList<Row> rows(int n)
{
    QList<Row> list;
    for (int i = 1; i <= n; ++i)
        list.append(Row(QStringLiteral("Label %1").arg(i), QStringLiteral("%1").arg(i)));
    return list;
}
} // namespace

TEST(HoverCardContent, KeepsFourRowsAndEstimatesItsSize)
{
    const HoverCardContent six(QStringLiteral("T"), rows(6));
    ASSERT_EQ(six.rows.size(), 4);
    EXPECT_EQ(six.rows.last().label, QStringLiteral("Label 4"));
    EXPECT_EQ(six.estimatedSize(), QSizeF(240, 144));

    struct Case {
        const char *what;
        int rows;
        std::optional<QString> footnote;
        double height;
    };
    const Case cases[] = {
        {"bare", 0, std::nullopt, 44},
        {"two rows, 40 characters", 2, QString(40, QLatin1Char('x')), 134},
        {"36 characters is one line", 0, QString(36, QLatin1Char('x')), 66},
        {"37 characters is two", 0, QString(37, QLatin1Char('x')), 84},
        {"five short lines count as four", 0, QStringLiteral("a\nb\nc\nd\ne"), 120},
        {"an empty line still counts", 0, QStringLiteral("a\n\nb"), 102},
        {"an empty footnote is one line", 0, QString(), 66},
        {"characters, not code units", 0, QString(36, QChar(0x00E9)) + QString::fromUtf8("😀"), 84},
    };
    for (const Case &c : cases)
        EXPECT_EQ(HoverCardContent(QStringLiteral("T"), rows(c.rows), c.footnote).estimatedSize().height(), c.height)
            << c.what;
    EXPECT_EQ(HoverCardContent(QStringLiteral("T"), {}, QString(35, QLatin1Char('x')) + QString::fromUtf8("😀"))
                  .estimatedSize()
                  .height(),
              66);
}

TEST(HoverCardContent, SpokenText)
{
    EXPECT_EQ(HoverCardContent(QStringLiteral("T"), {Row(QStringLiteral("a"), QStringLiteral("b")),
                                                      Row(QStringLiteral("c"), QStringLiteral("d"))},
                               QStringLiteral("F"))
                  .accessibilityText(),
              QStringLiteral("T, a b, c d, F"));
    EXPECT_EQ(HoverCardContent(QStringLiteral("T")).accessibilityText(), QStringLiteral("T"));
    EXPECT_EQ(HoverCardContent(QStringLiteral("T"), {}, QString()).accessibilityText(), QStringLiteral("T, "));
}

TEST(HoverCardView, LaysOutTitleRowsAndFootnote)
{
    QList<KeyValueList::Row> six;
    for (const Row &r : rows(6))
        six.append({r.label, r.value});
    DSHoverCard card(QStringLiteral("Vite dev server"), six, QStringLiteral("Started by npm run dev"));
    EXPECT_EQ(card.rows().size(), 4);
    const auto l = card.layoutFor(240);
    EXPECT_EQ(l.title.topLeft(), QPointF(12, 12));
    ASSERT_EQ(l.rows.size(), 4);
    EXPECT_EQ(l.rows[0].top(), l.title.bottom() + 8);
    EXPECT_EQ(l.rows[1].top(), l.rows[0].bottom() + 8);
    EXPECT_EQ(l.footnote.top(), l.rows[3].bottom() + 8);
    EXPECT_EQ(l.footnoteLines, QStringList{QStringLiteral("Started by npm run dev")});
    EXPECT_EQ(l.height, std::ceil(l.footnote.bottom() + 12));
    EXPECT_EQ(card.heightForWidth(240), int(l.height));
    EXPECT_EQ(card.accessibleName(),
              QStringLiteral("Vite dev server, Label 1 1, Label 2 2, Label 3 3, Label 4 4, Started by npm run dev"));

    // No rows and no footnote: no list and no gap for them.
    DSHoverCard bare(QStringLiteral("Dock"), {}, std::nullopt);
    const auto b = bare.layoutFor(200);
    EXPECT_TRUE(b.rows.isEmpty());
    EXPECT_TRUE(b.footnoteLines.isEmpty());
    EXPECT_EQ(b.height, std::ceil(b.title.bottom() + 12));
    EXPECT_EQ(bare.sizeHint().width(), 200);
}

TEST(HoverCardView, LongTextsAreShortenedOrWrapped)
{
    const QString longTitle = QStringLiteral("A remarkably long hover card title that cannot possibly fit on one line");
    const QString longNote = QStringLiteral(
        "This footnote goes on and on about the server, its port, its process, its working folder, the command "
        "that started it, when it started, how much memory it takes and what else might be worth knowing about it.");
    DSHoverCard card(longTitle, {}, longNote);
    EXPECT_EQ(card.sizeHint().width(), 280);
    const auto l = card.layoutFor(280);
    EXPECT_TRUE(l.shownTitle.endsWith(QStringLiteral("…")));
    EXPECT_EQ(l.footnoteLines.size(), 4);
    EXPECT_TRUE(l.footnoteLines.last().endsWith(QStringLiteral("…")));
    const QFontMetricsF fm(DS::Font::footnote);
    for (const QString &line : l.footnoteLines)
        EXPECT_LE(fm.horizontalAdvance(line), 280 - 24 + 0.5) << line.toStdString();

    // Line feeds in the footnote start new lines.
    DSHoverCard lines(QStringLiteral("T"), {}, QStringLiteral("one\ntwo"));
    EXPECT_EQ(lines.layoutFor(240).footnoteLines, (QStringList{QStringLiteral("one"), QStringLiteral("two")}));
}
