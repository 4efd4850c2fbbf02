#include <gtest/gtest.h>

#include <QWidget>

#include "DesignSystem/gauges/FlowLayout.h"

using namespace quendle;

namespace {
QList<QSizeF> sizes(std::initializer_list<std::pair<double, double>> list)
{
    QList<QSizeF> result;
    for (const auto &[w, h] : list)
        result.append(QSizeF(w, h));
    return result;
}
} // namespace

TEST(FlowLayout, WrapsRowsLikeWordsInAParagraph)
{
    struct Case {
        const char *what;
        QList<QSizeF> children;
        std::optional<double> width;
        QList<QList<int>> rows;
        QSizeF size;
    };
    const Case cases[] = {
        {"no children", {}, 100.0, {}, {100, 0}},
        {"no children, no width", {}, std::nullopt, {}, {0, 0}},
        {"third child wraps", sizes({{40, 20}, {40, 20}, {40, 20}}), 100.0, {{0, 1}, {2}}, {100, 46}},
        {"exactly filling the width fits", sizes({{50, 20}, {44, 20}}), 100.0, {{0, 1}}, {100, 20}},
        {"a wide child overflows a row of its own", sizes({{30, 10}, {150, 10}, {30, 10}}), 100.0, {{0}, {1}, {2}},
         {100, 42}},
        {"no width: one row as wide as its children", sizes({{40, 20}, {40, 20}, {40, 20}}), std::nullopt, {{0, 1, 2}},
         {132, 20}},
    };
    for (const Case &c : cases) {
        const auto rows = FlowLayout::rows(c.children, c.width.value_or(1e9), 6);
        QList<QList<int>> indices;
        for (const auto &row : rows)
            indices.append(row.indices);
        EXPECT_EQ(indices, c.rows) << c.what;
        EXPECT_EQ(FlowLayout::sizeThatFits(c.children, c.width, 6), c.size) << c.what;
    }
    const auto rows = FlowLayout::rows(sizes({{40, 20}, {40, 20}, {40, 20}}), 100, 6);
    EXPECT_EQ(rows[0].width, 86);
    EXPECT_EQ(rows[1].width, 40);
}

TEST(FlowLayout, CentresChildrenVerticallyInTheirRow)
{
    const auto frames = FlowLayout::place(sizes({{30, 10}, {30, 20}, {90, 8}}), QRectF(5, 7, 100, 200), 6);
    EXPECT_EQ(frames[0], QRectF(5, 12, 30, 10)); // 5 below the 20-point row's top
    EXPECT_EQ(frames[1], QRectF(41, 7, 30, 20));
    EXPECT_EQ(frames[2], QRectF(5, 33, 90, 8)); // next row at 7 + 20 + 6
}

TEST(FlowLayout, PlacesWidgetsAndAnswersHeightForWidth)
{
    QWidget host;
    auto *layout = new FlowLayout(6, &host);
    QList<QWidget *> chips;
    for (int i = 0; i < 3; ++i) {
        auto *chip = new QWidget;
        chip->setFixedSize(40, 20);
        layout->addWidget(chip);
        chips.append(chip);
    }
    auto *hidden = new QWidget;
    hidden->setFixedSize(40, 20);
    layout->addWidget(hidden);
    hidden->hide(); // takes no place and no gap

    EXPECT_EQ(layout->sizeHint(), QSize(132, 20));
    EXPECT_TRUE(layout->hasHeightForWidth());
    EXPECT_EQ(layout->heightForWidth(100), 46);
    EXPECT_EQ(layout->heightForWidth(132), 20);

    host.resize(100, 46);
    layout->setGeometry(QRect(0, 0, 100, 46));
    EXPECT_EQ(chips[0]->geometry(), QRect(0, 0, 40, 20));
    EXPECT_EQ(chips[1]->geometry(), QRect(46, 0, 40, 20));
    EXPECT_EQ(chips[2]->geometry(), QRect(0, 26, 40, 20));
}
