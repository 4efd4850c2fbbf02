#include "WembrelCore/clipboard/ClipCopy.h"
#include "WembrelCore/clipboard/ClipMenu.h"
#include "WembrelCore/clipboard/ClipTexts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace quendle;

namespace {

struct RecordingWriter : PasteboardWriting {
    QList<ClipPayload::Any> written;
    qint64 write(const ClipPayload::Any &payload) override
    {
        written.append(payload);
        return 100 + written.size();
    }
};

struct CountingLoaders {
    std::optional<QString> text = QStringLiteral("full");
    std::optional<QByteArray> image = QByteArray("png");
    std::optional<std::pair<QString, QByteArray>> rich = std::pair<QString, QByteArray> { "public.html", "<b>x</b>" };
    int richCalls = 0;
    ClipboardCopy::Loaders loaders()
    {
        return { [this](const ClipItem &) { return text; }, [this](const ClipItem &) { return image; },
            [this](const ClipItem &) {
                ++richCalls;
                return rich;
            } };
    }
};

ClipItem clip(ClipKind kind)
{
    return ClipItem::fromText("stored", kind, std::nullopt, QDateTime::fromSecsSinceEpoch(0, Qt::UTC));
}

} // namespace

TEST(ClipboardCopy, PayloadByKind)
{
    CountingLoaders l;
    ClipItem rich = clip(ClipKind::text);
    rich.richFile = "r-rich.html";
    EXPECT_EQ(ClipboardCopy::payload(rich, false, false, l.loaders()),
        ClipPayload::Any(ClipPayload::Rich { "full", "public.html", "<b>x</b>" }));
    EXPECT_EQ(ClipboardCopy::payload(rich, true, false, l.loaders()), ClipPayload::Any(ClipPayload::Text { "full" }));
    EXPECT_EQ(l.richCalls, 1);
    l.rich.reset();
    EXPECT_EQ(ClipboardCopy::payload(rich, false, false, l.loaders()), ClipPayload::Any(ClipPayload::Text { "full" }));

    ClipItem link = clip(ClipKind::url);
    EXPECT_EQ(ClipboardCopy::payload(link, false, true, l.loaders()), ClipPayload::Any(ClipPayload::Link { "full" }));
    link.originalLink = "orig";
    EXPECT_EQ(ClipboardCopy::payload(link, false, true, l.loaders()), ClipPayload::Any(ClipPayload::Link { "orig" }));
    EXPECT_EQ(ClipboardCopy::payload(link, true, false, l.loaders()), ClipPayload::Any(ClipPayload::Text { "full" }));
    EXPECT_EQ(ClipboardCopy::payload(clip(ClipKind::color), false, false, l.loaders()),
        ClipPayload::Any(ClipPayload::Text { "full" }));

    RecordingWriter writer;
    ClipItem files = ClipItem::files({}, {}, {});
    EXPECT_FALSE(ClipboardCopy::copy(files, false, false, l.loaders(), writer));
    l.text.reset();
    EXPECT_FALSE(ClipboardCopy::copy(clip(ClipKind::text), false, false, l.loaders(), writer));
    EXPECT_TRUE(writer.written.isEmpty());
    ClipItem image = ClipItem::image("i.png", "H", {}, {});
    EXPECT_EQ(ClipboardCopy::copy(image, false, false, l.loaders(), writer), 101);

    int posted = 0;
    ClipboardCopy::paste(files, l.loaders(), writer, [&] { ++posted; });
    EXPECT_EQ(posted, 0);
    l.text = "cleaned";
    ClipboardCopy::paste(link, l.loaders(), writer, [&] { ++posted; });
    EXPECT_EQ(posted, 1);
    EXPECT_EQ(writer.written.last(), ClipPayload::Any(ClipPayload::Link { "cleaned" }));
}

TEST(ClipPasteFormat, PlainAndFooter)
{
    EXPECT_FALSE(ClipPasteFormat::isPlain(true, true));
    EXPECT_TRUE(ClipPasteFormat::isPlain(false, true));
    EXPECT_TRUE(ClipPasteFormat::isPlain(true, false));
    const auto off = ClipPasteFormat::footer(false), on = ClipPasteFormat::footer(true);
    ASSERT_EQ(off.size(), 3);
    EXPECT_EQ(off[0].second, "Paste");
    EXPECT_EQ(on[1].second, "Paste with formatting");
    EXPECT_EQ(off[2], on[2]);
    for (const auto &[key, label] : off)
        EXPECT_FALSE(key.contains(u'⌘') || key.contains(u'⌥')) << key.toStdString();
}

TEST(ClipboardCurrent, ArmingAndClearing)
{
    using namespace ClipboardAutoClear;
    const QUuid a = QUuid::createUuid(), b = QUuid::createUuid();
    ClipboardCurrent current;
    EXPECT_FALSE(shouldClear(current.armedCount, 0));
    current.set(b, 12);
    current.set(a, 10);
    EXPECT_EQ(current.id(12), b);
    current.set(a, 12);
    EXPECT_EQ(current.id(12), a);
    EXPECT_FALSE(current.id(11));
    current.removed(a);
    EXPECT_EQ(current.armedCount, 12);
    EXPECT_FALSE(current.id(12));

    const Settings minute { ClipboardClearAfter::oneMinute, false, false };
    EXPECT_TRUE(shouldClear(Trigger::timer, minute, 41, 41));
    EXPECT_FALSE(shouldClear(Trigger::lock, minute, 41, 41));
    EXPECT_FALSE(shouldClear(Trigger::timer, minute, 41, 42));
    const Settings never { ClipboardClearAfter::never, true, true };
    EXPECT_FALSE(shouldClear(Trigger::timer, never, 41, 41));
    EXPECT_TRUE(shouldClear(Trigger::sleep, never, 41, 41));
    EXPECT_FALSE(shouldClear(Trigger::lock, never, std::nullopt, 41));
    EXPECT_EQ(clearAfterSeconds(ClipboardClearAfter::fifteenMinutes), 900);
    EXPECT_FALSE(enumFromName<ClipboardClearAfter>(u"OneMinute"));
}

TEST(ClipMenu, EntriesAndToasts)
{
    using K = ClipMenu::Entry::Kind;
    const auto kinds = [](const QList<ClipMenu::Entry> &entries) {
        QList<K> out;
        for (const auto &e : entries)
            out.append(e.kind);
        return out;
    };
    const auto text = ClipMenu::entries(clip(ClipKind::text), QStringLiteral("Notes"));
    EXPECT_EQ(kinds(text),
        (QList<K> { K::copy, K::separator, K::pin, K::saveAsSnippet, K::separator, K::neverRecord, K::remove }));
    EXPECT_EQ(text[5].title(), "Never Record from Notes");
    ClipItem link = clip(ClipKind::url);
    link.originalLink = "o";
    link.pinned = true;
    const auto links = ClipMenu::entries(link, QString());
    EXPECT_EQ(kinds(links),
        (QList<K> { K::copy, K::copyPlain, K::copyOriginal, K::separator, K::openLink, K::pin, K::saveAsSnippet,
            K::separator, K::remove }));
    EXPECT_EQ(links[5].title(), "Unpin");
    ClipItem image = ClipItem::image("i.png", "H", {}, {});
    image.text = "t";
    EXPECT_EQ(kinds(ClipMenu::entries(image, std::nullopt)),
        (QList<K> { K::copy, K::separator, K::openInPreview, K::pin, K::separator, K::remove }));
    EXPECT_EQ(kinds(ClipMenu::entries(ClipItem::files({}, {}, {}), std::nullopt)),
        (QList<K> { K::copy, K::separator, K::pin, K::separator, K::remove }));
    EXPECT_FALSE(ClipMenu::Entry { K::showInFinder }.title().contains("Finder"));

    using CopyToastText::EarKind;
    struct Case {
        qint64 n;
        const char *right;
        const char *line;
    };
    for (const Case c :
        { Case { 1, "1 char", "Copied · 1 character" }, Case { 999, "999 chars", "Copied · 999 characters" },
            Case { 1000, "1.0K chars", "Copied · 1000 characters" },
            Case { 12345, "12.3K chars", "Copied · 12345 characters" } }) {
        const auto ear = CopyToastText::ear(EarKind { EarKind::Kind::copied, c.n }, false);
        EXPECT_EQ(ear.right, QString::fromUtf8(c.right));
        EXPECT_EQ(ear.line, QString::fromUtf8(c.line));
    }
    EXPECT_FALSE(CopyToastText::ear(EarKind { EarKind::Kind::copied, 5 }, true).right);
    EXPECT_FALSE(CopyToastText::followsCopyMode(CopyOrigin::ownApp));
    EXPECT_FALSE(CopyToastText::followsCopyMode(CopyOrigin::cleanedLink));
    EXPECT_TRUE(CopyToastText::followsCopyMode(CopyOrigin::otherApp));
}

TEST(ClipTexts, TitlesColoursAndPager)
{
    EXPECT_EQ(ClipText::filesTitle({}), "Files");
    EXPECT_EQ(ClipText::filesTitle({ "/a/x", "/b/y", "/c", "/d", "/e" }), "x, y +3");
    EXPECT_EQ(ClipText::pixels(1920, 1080), "1920 × 1080");
    EXPECT_EQ(ClipText::rgb({ 1, 0.5, -1, 1 }), "rgb(255 128 0)");
    EXPECT_EQ(ClipText::rgb({ 0, 0, 0, 0.125 }), "rgb(0 0 0 / 13%)");
    ClipPager p = ClipPager::make(3, 9);
    EXPECT_EQ(p.index, 2);
    EXPECT_EQ(p.label(), "3 of 3");
    EXPECT_FALSE(p.move(1));
    EXPECT_TRUE(p.move(-5));
    EXPECT_EQ(p.index, 0);
    EXPECT_FALSE(ClipPager::make(1, 0).label());
    EXPECT_EQ(ClipPager::make(-2, 4), (ClipPager { 0, 0 }));

    ClipItem text = clip(ClipKind::text);
    EXPECT_FALSE(ClipPreview::offers(text, ClipDisplayKind::text));
    text.text = "two\nlines";
    EXPECT_TRUE(ClipPreview::offers(text, ClipDisplayKind::text));
    EXPECT_FALSE(ClipPreview::offers(text, ClipDisplayKind::email));
}

TEST(ClipTexts, WriteImageNeverOverwrites)
{
    QTemporaryDir dir;
    {
        QFile existing(QDir(dir.path()).filePath("Image x.png"));
        ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
        existing.write("old");
    }
    const auto first = ClipText::writeImage("new", dir.path(), "Image x");
    ASSERT_TRUE(first.url) << first.error.toStdString();
    EXPECT_EQ(first.url->toLocalFile(), QDir(dir.path()).filePath("Image x 2.png"));
    QFile old(QDir(dir.path()).filePath("Image x.png"));
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "old");
    struct stat st { };
    ASSERT_EQ(::stat(QFile::encodeName(first.url->toLocalFile()).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_FALSE(ClipText::writeImage("x", dir.path(), "../escape").url);
    EXPECT_FALSE(ClipText::writeImage("x", dir.path() + "/missing", "Image").url);
}
