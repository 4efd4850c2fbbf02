#include "WembrelCore/agents/JSONLTailer.h"
#include "WembrelCore/agents/TranscriptTimestamp.h"

#include "TestFiles.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quendle;

namespace {

QList<QByteArray> tailerLines(const JSONLTailer::RawRead &read)
{
    QList<QByteArray> out;
    for (const QByteArrayView line : read.lines)
        out.append(line.toByteArray());
    return out;
}

void appendTo(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write(bytes);
}

} // namespace

TEST(JSONLTailer, CompleteLinesAcrossAppendsAndAnUnfinishedLine)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("t.jsonl");
    writeFile(path, "a\nbb\n\n\nccc\r\ndd");

    auto first = JSONLTailer::readRaw(path, std::nullopt, 1000);
    EXPECT_EQ(tailerLines(first), (QList<QByteArray>{"a", "bb", "ccc\r"}));
    EXPECT_EQ(first.state.offset, 12u); // stops at the start of "dd"
    EXPECT_EQ(first.state.size, 14u);
    EXPECT_TRUE(first.more); // bytes remain beyond the offset; the next call finds no newline
    EXPECT_FALSE(first.state.skipping);

    // Nothing new: no lines, same place.
    auto again = JSONLTailer::readRaw(path, first.state, 1000);
    EXPECT_TRUE(again.lines.isEmpty());
    EXPECT_EQ(again.state.offset, 12u);
    EXPECT_FALSE(again.more);

    appendTo(path, "d\ne\n");
    auto second = JSONLTailer::read(path, again.state, 1000);
    EXPECT_EQ(second.lines, (QStringList{"ddd", "e"}));
    EXPECT_EQ(second.state.offset, 18u);
    EXPECT_FALSE(second.more);
}

TEST(JSONLTailer, ChunkBoundariesAndOverlongLines)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("t.jsonl");
    // 64-byte chunks (the floor): a 30-byte line, then one of 100 bytes, then short ones.
    const QByteArray shortLine(29, 's');
    const QByteArray longLine(99, 'L');
    writeFile(path, shortLine + '\n' + longLine + '\n' + "x\n" + "y\n");

    auto r1 = JSONLTailer::readRaw(path, std::nullopt, 0);
    EXPECT_EQ(tailerLines(r1), QList<QByteArray>{shortLine});
    EXPECT_EQ(r1.state.offset, 30u);
    EXPECT_TRUE(r1.more);

    // The long line fills the chunk: it is consumed and skipped, never returned.
    auto r2 = JSONLTailer::readRaw(path, r1.state, 1);
    EXPECT_TRUE(r2.lines.isEmpty());
    EXPECT_TRUE(r2.state.skipping);
    EXPECT_EQ(r2.state.offset, 94u);
    EXPECT_TRUE(r2.more);

    auto r3 = JSONLTailer::readRaw(path, r2.state, 64);
    EXPECT_EQ(tailerLines(r3), (QList<QByteArray>{"x", "y"}));
    EXPECT_FALSE(r3.state.skipping);
    EXPECT_EQ(r3.state.offset, quint64(30 + 100 + 4));
    EXPECT_FALSE(r3.more);
}

TEST(JSONLTailer, SkippingEndsWithoutEatingTheNextLine)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("t.jsonl");
    // The end of an over-long line, then a line that does not fit the rest of the chunk.
    writeFile(path, QByteArray(70, 'L') + '\n' + QByteArray(80, 'n') + '\n');
    auto r1 = JSONLTailer::readRaw(path, std::nullopt, 64);
    ASSERT_TRUE(r1.state.skipping);
    auto r2 = JSONLTailer::readRaw(path, r1.state, 64);
    EXPECT_TRUE(r2.lines.isEmpty());
    EXPECT_FALSE(r2.state.skipping);
    EXPECT_EQ(r2.state.offset, 71u); // only the end of the long line went
    EXPECT_TRUE(r2.more);
    // The next line is itself too long and is skipped in turn.
    auto r3 = JSONLTailer::readRaw(path, r2.state, 64);
    EXPECT_TRUE(r3.lines.isEmpty());
    EXPECT_TRUE(r3.state.skipping);
}

TEST(JSONLTailer, TruncatedReplacedAndMissingFiles)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("t.jsonl");
    writeFile(path, "one\ntwo\n");
    const auto read = JSONLTailer::readRaw(path, std::nullopt, 1000);
    ASSERT_EQ(read.state.offset, 8u);

    // Truncated below the saved offset: read again from the start.
    writeFile(path, "z\n");
    auto truncated = JSONLTailer::readRaw(path, read.state, 1000);
    EXPECT_EQ(tailerLines(truncated), QList<QByteArray>{"z"});

    // Replaced by another file (a new inode), even a longer one.
    const QString other = dir.filePath("other");
    writeFile(other, "one\ntwo\nthree\n");
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QFile::rename(other, path));
    auto replaced = JSONLTailer::readRaw(path, read.state, 1000);
    EXPECT_EQ(tailerLines(replaced), (QList<QByteArray>{"one", "two", "three"}));

    // A new empty file.
    const QString empty = dir.filePath("empty");
    writeFile(empty, "");
    auto none = JSONLTailer::readRaw(empty, std::nullopt, 1000);
    EXPECT_TRUE(none.lines.isEmpty());
    EXPECT_EQ(none.state.offset, 0u);
    EXPECT_NE(none.state.inode, 0u);

    // A missing path keeps the state it was given.
    const TailState kept{7, 5, 9, false};
    auto missing = JSONLTailer::readRaw(dir.filePath("nope"), kept, 1000);
    EXPECT_EQ(missing.state, kept);
    EXPECT_FALSE(missing.more);
    EXPECT_EQ(JSONLTailer::readRaw(dir.filePath("nope"), std::nullopt, 1000).state, TailState{});
}

TEST(JSONLTailer, BadUtf8StillComesBackAsText)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("t.jsonl");
    writeFile(path, "ok\xff\n");
    const auto read = JSONLTailer::read(path, std::nullopt, 1000);
    ASSERT_EQ(read.lines.size(), 1);
    EXPECT_EQ(read.lines.first(), QString("ok") + QChar(0xFFFD));
}

TEST(JSONLTailer, StateJsonAndContains)
{
    const TailState state{123456789, 42, 100, true};
    EXPECT_EQ(TailState::fromJson(state.toJson()), state);
    QJsonObject missing = state.toJson();
    missing.remove("skipping");
    EXPECT_FALSE(TailState::fromJson(missing));

    EXPECT_FALSE(JSONLTailer::contains(QByteArrayView("abc"), QString()));
    EXPECT_TRUE(JSONLTailer::contains(QByteArrayView("abc"), QString("abc")));
    EXPECT_FALSE(JSONLTailer::contains(QByteArrayView("ab"), QString("abc")));
    EXPECT_TRUE(JSONLTailer::contains(QByteArrayView("x\"usage\"y"), QString("\"usage\"")));
}

TEST(TranscriptTimestamp, BothFormsAndRejects)
{
    const auto plain = TranscriptTimestamp::parse(std::optional<QString>("2026-03-01T10:00:06Z"));
    const auto zeroFraction = TranscriptTimestamp::parse(std::optional<QString>("2026-03-01T10:00:06.000Z"));
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain, zeroFraction);
    EXPECT_EQ(plain->toMSecsSinceEpoch(), QDateTime(QDate(2026, 3, 1), QTime(10, 0, 6), Qt::UTC).toMSecsSinceEpoch());
    const auto millis = TranscriptTimestamp::parse(std::optional<QString>("2026-03-01T10:00:05.250Z"));
    ASSERT_TRUE(millis);
    EXPECT_EQ(millis->msecsTo(*plain), 750);
    for (const char *bad : {"2026-03-01 10:00:06Z", "2026-03-01", "2026-02-30T10:00:00Z", "2026-03-01T10:00:06",
                            "2026-03-01T10:00:06Zjunk", "", "2026-03-01T10:00:06.Z"})
        EXPECT_FALSE(TranscriptTimestamp::parse(std::optional<QString>(bad))) << bad;
    EXPECT_FALSE(TranscriptTimestamp::parse(std::optional<QString>()));
}
