#include "WembrelCore/app/InstanceLineReader.h"

#include <gtest/gtest.h>

using namespace quendle;

TEST(InstanceLineReader, ReadsLinesAcrossChunks)
{
    InstanceLineReader reader;
    auto lines = reader.feed("open quendle://pal");
    EXPECT_TRUE(lines.urls.isEmpty());
    lines = reader.feed("ette\nreopen\nopen not a url\x01\n");
    EXPECT_EQ(lines.urls, QList<QUrl>{QUrl("quendle://palette")});
    EXPECT_TRUE(lines.reopen);
    EXPECT_FALSE(reader.refused());
}

// A line over the cap is refused whole: its tail is never read as a line.
TEST(InstanceLineReader, RefusesAnOverlongLineWhole)
{
    const QByteArray smuggled = "open quendle://settings/smuggled\n";
    const struct {
        const char *name;
        QList<QByteArray> chunks;
    } cases[] = {
        {"one chunk", {QByteArray(65535, 'x') + smuggled}},
        {"cap reached before the newline", {QByteArray(65537, 'x'), smuggled}},
        {"many small chunks", QList<QByteArray>(70, QByteArray(1024, 'x')) << smuggled},
    };
    for (const auto &c : cases) {
        InstanceLineReader reader;
        QList<QUrl> urls;
        for (const QByteArray &chunk : c.chunks)
            urls += reader.feed(chunk).urls;
        EXPECT_TRUE(urls.isEmpty()) << c.name;
        EXPECT_TRUE(reader.refused()) << c.name;
        EXPECT_TRUE(reader.feed("reopen\n").urls.isEmpty());
        EXPECT_FALSE(reader.feed("reopen\n").reopen) << c.name;
    }
    // Exactly at the cap is still a line.
    InstanceLineReader atCap;
    const QByteArray line = "open quendle://x/" + QByteArray(InstanceLineReader::maxLineBytes - 17, 'a');
    ASSERT_EQ(line.size(), InstanceLineReader::maxLineBytes);
    EXPECT_EQ(atCap.feed(line + '\n').urls.size(), 1);
    EXPECT_FALSE(atCap.refused());
}
