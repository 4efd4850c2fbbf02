#include <gtest/gtest.h>

#include <QWidget>

#include "DesignSystem/surfaces/DSHoverRows.h"

using namespace quendle;

TEST(HoverRows, LookupFindsTheRowUnderThePoint)
{
    const DSHoverRows::Frames frames{{"a", QRectF(0, 0, 100, 20)}, {"b", QRectF(0, 24, 100, 20)}};
    EXPECT_EQ(DSHoverRows::row({5, 5}, frames), QStringLiteral("a"));
    EXPECT_EQ(DSHoverRows::row({5, 30}, frames), QStringLiteral("b"));
    EXPECT_EQ(DSHoverRows::row({5, 22}, frames), std::nullopt) << "the gap between rows";
    EXPECT_EQ(DSHoverRows::row({5, 5}, {}), std::nullopt);
}

TEST(HoverRows, RowsMovingUnderAStillPointerChangeTheHoveredRow)
{
    QWidget list;
    list.resize(100, 200);
    list.setAttribute(Qt::WA_DontShowOnScreen);
    list.show();
    auto *a = new QWidget(&list);
    auto *b = new QWidget(&list);
    a->setGeometry(0, 0, 100, 20);
    b->setGeometry(0, 24, 100, 20);
    a->show();
    b->show();
    std::optional<QString> hovered;
    int writes = 0;
    HoverRowsTracker tracker(&list, [&] { return hovered; }, [&](const std::optional<QString> &id) {
        hovered = id;
        ++writes;
    });
    std::optional<QPointF> pointer = QPointF(10, 30);
    tracker.pointerLocation = [&] { return pointer; };
    tracker.addRow("a", a);
    tracker.addRow("b", b);
    EXPECT_EQ(hovered, QStringLiteral("b"));
    const int before = writes;

    // Scroll by one row: a now lies under the pointer.
    a->move(0, 24);
    b->move(0, 48);
    EXPECT_EQ(hovered, QStringLiteral("a"));
    // The same row stays under the pointer: nothing is written.
    a->resize(100, 21);
    EXPECT_EQ(writes, before + 1);
    // Over a gap: none.
    a->move(0, 60);
    EXPECT_EQ(hovered, std::nullopt);
    // Pointer outside the window: unchanged.
    pointer.reset();
    a->move(0, 24);
    EXPECT_EQ(hovered, std::nullopt);
}

TEST(HoverRows, ALaterRowWithTheSameIdWins)
{
    QWidget list;
    auto *first = new QWidget(&list);
    auto *second = new QWidget(&list);
    first->setGeometry(0, 0, 10, 10);
    second->setGeometry(0, 50, 10, 10);
    HoverRowsTracker tracker(&list, [] { return std::nullopt; }, [](const auto &) {});
    tracker.pointerLocation = [] { return std::nullopt; };
    tracker.addRow("x", first);
    tracker.addRow("x", second);
    ASSERT_EQ(tracker.frames().size(), 1);
    EXPECT_EQ(tracker.frames()[0].second, QRectF(0, 50, 10, 10));
}
