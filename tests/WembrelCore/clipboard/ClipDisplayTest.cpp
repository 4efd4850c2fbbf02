#include "WembrelCore/clipboard/ClipDisplay.h"
#include "WembrelCore/clipboard/ClipFiles.h"

#include <gtest/gtest.h>

using namespace quendle;

namespace {
ClipItem of(ClipKind kind, const QString &text)
{
    return ClipItem::fromText(text, kind, std::nullopt, QDateTime::fromSecsSinceEpoch(0, Qt::UTC));
}
} // namespace

TEST(ClipDisplay, KindsOfStoredClips)
{
    EXPECT_EQ(displayKindOf(of(ClipKind::url, " MailTo:a@example.org")), ClipDisplayKind::email);
    EXPECT_EQ(displayKindOf(of(ClipKind::url, "https://example.org")), ClipDisplayKind::link);
    ClipItem files = ClipItem::files({}, {}, {});
    EXPECT_EQ(displayKindOf(files), ClipDisplayKind::files);
    files.fileURLs = QStringList { "/a/b.png", "/c/d.JPG" };
    EXPECT_EQ(displayKindOf(files), ClipDisplayKind::image);
    files.fileURLs = QStringList { "/a/b.png", "/c/notes.txt" };
    EXPECT_EQ(displayKindOf(files), ClipDisplayKind::files);
    ClipItem rich = of(ClipKind::text, "x = 1;");
    rich.richFile = "r";
    EXPECT_EQ(displayKindOf(rich), ClipDisplayKind::code);
    rich.text = "plain words";
    EXPECT_EQ(displayKindOf(rich), ClipDisplayKind::richText);
    EXPECT_EQ(displayKindOfCopiedText("#fff"), ClipDisplayKind::color);
    EXPECT_EQ(displayKindOfCopiedText("  "), ClipDisplayKind::text);
}

TEST(ClipDisplay, ContactHeuristic)
{
    struct Case {
        QString text;
        bool contact;
    };
    const Case cases[] = {
        { "someone@example.org", true },
        { "mailto:A@B.CO", true },
        { "+41 79 1234567", true },
        { "+41", false },
        { "+1234567890123456", false },
        { "(555) 123-4567", true },
        { "555-123-4567", true },
        { "030 123 4567", true },
        { "a@example.org\nb", false },
        { QString(250, u'a') + "@x.org", false },
        { "", false },
    };
    for (const Case &c : cases)
        EXPECT_EQ(ContactHeuristic::isEmailOrPhone(c.text), c.contact) << c.text.toStdString();
}

TEST(ClipDisplay, CodeHeuristic)
{
    struct Case {
        QString text;
        bool code;
    };
    const Case cases[] = {
        { "$ make install", true },
        { "$   ", false },
        { "#include<stdio.h>", true },
        { "#import", false },
        { "total = 3", false },
        { "total = 3;", true },
        { "list:\n  - one\n  - two", false },
        { "intro\n  indented words\n  more words", false },
        { "import os\nimport sys", true },
        { "func run() {", true },
        { "a = 1\r\nb = 2;", true },
        { "Hello there, how are you?", false },
    };
    for (const Case &c : cases)
        EXPECT_EQ(CodeHeuristic::looksLikeCode(c.text), c.code) << c.text.toStdString();
}

TEST(ClipDisplay, FilteredSearchAndSavedList)
{
    ClipHistory h = ClipHistory::make(50);
    h.add(of(ClipKind::text, "plain note"));
    h.add(of(ClipKind::text, "a@example.org"));
    ClipItem link = of(ClipKind::url, "https://example.org/x");
    link.linkPreview = LinkPreview { "Café review", std::nullopt, std::nullopt, std::nullopt };
    link.pinned = true;
    h.add(link);
    const auto kind = [](const ClipItem &c) { return displayKindOf(c); };
    EXPECT_EQ(h.search("", ClipFilter::saved, kind).size(), 1);
    EXPECT_EQ(h.search("  ", ClipFilter::text, kind).size(), 2);
    EXPECT_EQ(h.search("CAFE", ClipFilter::all, kind).size(), 1);
    EXPECT_TRUE(h.search("note\n", ClipFilter::all, kind).isEmpty());

    const Snippet s = Snippet::make("Sig", "body");
    const auto entries = SavedList::entries({ s }, h, "", kind);
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries.size(), SavedList::count({ s }, h));
    EXPECT_EQ(entries[1].id(), ClipPaletteRowID::clip(link.id));
    EXPECT_EQ(entries[1].title(), "https://example.org/x");
    EXPECT_EQ((SavedEntry { of(ClipKind::text, "\n\nsecond\nthird") }.title()), "second");
    EXPECT_EQ(clipPaletteFilters().size(), 7);
    EXPECT_TRUE(clipFilterMatches(ClipFilter::text, ClipDisplayKind::email));
    EXPECT_FALSE(clipFilterMatches(ClipFilter::saved, ClipDisplayKind::text));
}
