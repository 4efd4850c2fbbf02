#include "WembrelCore/clipboard/ClipItem.h"

#include <gtest/gtest.h>

using namespace quendle;

namespace {

const QDateTime base = QDateTime::fromSecsSinceEpoch(1'700'000'000, Qt::UTC);

ClipItem clip(const QString &text, bool pinned = false, int minutes = 0)
{
    ClipItem c = ClipItem::fromText(text, ClipKind::text, std::nullopt, base.addSecs(60 * minutes));
    c.pinned = pinned;
    return c;
}

ClipHistory filled(int unpinned, int pinnedAtEnd, int limit = 50)
{
    ClipHistory h = ClipHistory::make(limit);
    for (int i = 0; i < unpinned; ++i)
        h.items.append(clip(QString::number(i)));
    for (int i = 0; i < pinnedAtEnd; ++i)
        h.items.append(clip("p" + QString::number(i), true));
    return h;
}

} // namespace

TEST(ClipHistory, RecopyMergesIntoTheOldEntry)
{
    ClipHistory h = ClipHistory::make(50);
    ClipItem first = clip("same");
    first.pinned = true;
    first.linkPreview = LinkPreview { "Title", {}, {}, {} };
    h.add(first);
    h.add(clip("other"));
    const ClipItem again = clip("same", false, 5);
    const auto added = h.addReplacing(again);
    ASSERT_TRUE(added.replaced);
    EXPECT_EQ(*added.replaced, first);
    ASSERT_EQ(h.items.size(), 2);
    const ClipItem &top = h.items.first();
    EXPECT_EQ(top.id, first.id);
    EXPECT_TRUE(top.pinned);
    EXPECT_EQ(top.date, again.date);
    EXPECT_EQ(top.linkPreview, first.linkPreview);

    ClipItem withPreview = clip("same");
    withPreview.linkPreview = LinkPreview { "New", {}, {}, {} };
    h.add(withPreview);
    EXPECT_EQ(h.items.first().linkPreview->title, "New");
}

TEST(ClipHistory, LimitEvictsTheLastUnpinned)
{
    struct Case {
        const char *name;
        ClipHistory history;
        bool newPinned;
        QString evicted;
        qsizetype size;
    };
    const Case cases[] = {
        { "full of unpinned", filled(50, 0), false, "49", 50 },
        { "pinned at the end", filled(40, 10), false, "39", 50 },
        { "only pinned: the new clip goes", filled(0, 50), false, "new", 50 },
        { "only pinned and a pinned new clip", filled(0, 50), true, QString(), 51 },
    };
    for (Case c : cases) {
        const auto evicted = c.history.add(clip("new", c.newPinned));
        EXPECT_EQ(c.history.items.size(), c.size) << c.name;
        if (c.evicted.isEmpty())
            EXPECT_TRUE(evicted.isEmpty()) << c.name;
        else
            EXPECT_EQ(evicted.value(0).text, c.evicted) << c.name;
    }
    EXPECT_EQ(ClipHistory::make(0).limit, 50);
    EXPECT_EQ(ClipHistory::make(2000, filled(2000, 0, 1000).items).items.size(), 2000);
}

TEST(ClipHistory, PinRemoveUpdateAndClear)
{
    ClipHistory h = filled(3, 2);
    const ClipHistory before = h;
    h.togglePin(QUuid::createUuid());
    EXPECT_FALSE(h.update(QUuid::createUuid(), [](ClipItem &) { ADD_FAILURE(); }));
    EXPECT_FALSE(h.remove(QUuid::createUuid()));
    EXPECT_EQ(h, before);
    h.togglePin(h.items[1].id);
    EXPECT_TRUE(h.items[1].pinned);
    const auto removed = h.clearUnpinned();
    EXPECT_EQ(removed.size(), 2);
    EXPECT_EQ(removed[0].text, "0");
    ASSERT_EQ(h.items.size(), 3);
    EXPECT_EQ(h.items[0].text, "1");
    EXPECT_TRUE(h.clearUnpinned().isEmpty());
}

TEST(ClipHistory, SearchFoldsCaseAndAccentsWithinThePreview)
{
    ClipHistory h = ClipHistory::make(50);
    h.add(ClipItem::fromText(QString(5000, u'x') + "needle", ClipKind::text, {}, base));
    h.add(ClipItem::fromText("https://example.org", ClipKind::url, {}, base));
    h.add(clip("Crème Brûlée"));
    EXPECT_EQ(h.search("  ", std::nullopt).size(), 3);
    EXPECT_EQ(h.search(" \tcreme brulee ", std::nullopt).size(), 1);
    EXPECT_EQ(h.search("CRÈME", ClipKind::text).size(), 1);
    EXPECT_EQ(h.search("", ClipKind::url).size(), 1);
    EXPECT_TRUE(h.search("needle", std::nullopt).isEmpty());
}

TEST(ClipHistory, ImageBudgetEvictsOldestFirst)
{
    const auto image = [](const QString &name, int minutes, bool pinned = false) {
        ClipItem c = ClipItem::image(name, name, {}, base.addSecs(60 * minutes));
        c.pinned = pinned;
        return c;
    };
    ClipHistory h = ClipHistory::make(
        50, { image("new", 9), image("tieB", 1), image("tieA", 1), image("pinned", 0, true), clip("text") });
    const QHash<QString, qint64> sizes { { "new", 10 }, { "tieA", 10 }, { "tieB", 10 }, { "pinned", 100 } };
    ClipHistory same = h;
    EXPECT_TRUE(same.evictImages(sizes, 30).isEmpty());
    const auto evicted = h.evictImages(sizes, 15);
    ASSERT_EQ(evicted.size(), 2);
    EXPECT_EQ(evicted[0].imageFile, "tieB");
    EXPECT_EQ(evicted[1].imageFile, "tieA");
    EXPECT_EQ(h.evictImages(sizes, 0).size(), 1);
    EXPECT_EQ(h.items.size(), 2);
}
