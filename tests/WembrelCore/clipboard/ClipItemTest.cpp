#include "WembrelCore/clipboard/ClipItem.h"
#include "WembrelCore/clipboard/ClipHistoryFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace quendle;

namespace {

const QDateTime when = QDateTime::fromMSecsSinceEpoch(1'700'000'000'123, Qt::UTC);
const QString uuid = QStringLiteral("0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0");

ClipItem textClip(const QString &text, bool pinned = false)
{
    ClipItem c = ClipItem::fromText(text, ClipKind::text, std::nullopt, when);
    c.pinned = pinned;
    return c;
}

} // namespace

TEST(ClipItem, TextCapKeepsWholeCharactersWithinTheByteLimit)
{
    const QString ascii(ClipItem::maxTextBytes + 1, u'a');
    EXPECT_EQ(ClipItem::fromText(ascii, ClipKind::text, {}, when).text->toUtf8().size(), ClipItem::maxTextBytes);
    // Byte 1,000,000 falls inside a four-byte emoji and inside a family emoji sequence.
    const QString emoji = QString(ClipItem::maxTextBytes - 2, u'a') + QStringLiteral("😀");
    EXPECT_EQ(*ClipItem::fromText(emoji, ClipKind::text, {}, when).text, QString(ClipItem::maxTextBytes - 2, u'a'));
    const QString family = QString(ClipItem::maxTextBytes - 8, u'a') + QStringLiteral("👨‍👩‍👧");
    EXPECT_EQ(*ClipItem::fromText(family, ClipKind::text, {}, when).text, QString(ClipItem::maxTextBytes - 8, u'a'));
}

TEST(ClipItem, HashesDependOnKindContentAndOrder)
{
    const QString link = QStringLiteral("https://example.org");
    EXPECT_NE(ClipItem::fromText(link, ClipKind::text, {}, when).hash,
        ClipItem::fromText(link, ClipKind::url, {}, when).hash);
    EXPECT_EQ(textClip(link).hash, textClip(link).hash);
    EXPECT_EQ(textClip(QStringLiteral("x")).hash, ClipItem::digest(QByteArray("text\0x", 6)));
    const auto ab = ClipItem::files({ QUrl::fromLocalFile("/a"), QUrl::fromLocalFile("/b") }, {}, when);
    const auto ba = ClipItem::files({ QUrl::fromLocalFile("/b"), QUrl::fromLocalFile("/a") }, {}, when);
    EXPECT_NE(ab.hash, ba.hash);
    EXPECT_EQ(ab.hash, ClipItem::digest(QByteArray("files\0/a\0/b", 11)));
    EXPECT_EQ(ClipItem::image(uuid + ".png", "H", {}, when).hash, "image:H");
}

TEST(ClipItem, PreviewAndTypes)
{
    ClipItem image = ClipItem::image(uuid + ".png", "H", {}, when);
    image.text = QStringLiteral("ignored");
    EXPECT_EQ(image.preview(), "Image");
    const auto files = ClipItem::files({ QUrl::fromLocalFile("/a/b.txt"), QUrl::fromLocalFile("/c/d") }, {}, when);
    EXPECT_EQ(files.preview(), "b.txt, d");
    EXPECT_EQ(ClipItem::richType("x.HTML"), "public.rtf");
    EXPECT_EQ(ClipItem::richType("x-rich.html"), "public.html");
    ClipItem rich = textClip("r");
    EXPECT_FALSE(rich.offersPlainText());
    rich.richFile = uuid + "-rich.rtf";
    EXPECT_TRUE(rich.offersPlainText());
}

TEST(ClipItem, SafeSideFileNames)
{
    for (const QString &name : QStringList { uuid + ".png", uuid.toUpper() + "-full.png", uuid + ".txt",
             uuid + "-full.txt", uuid + "-rich.rtf", uuid + "-rich.html" })
        EXPECT_TRUE(ClipItem::isSafeSideFile(name)) << name.toStdString();
    for (const QString &name : QStringList { "../" + uuid + ".png", "x/" + uuid + ".png", uuid + ".jpg",
             uuid + ".png.sh", uuid + ".png\n", "history.json", "", uuid + "-rich.txt" })
        EXPECT_FALSE(ClipItem::isSafeSideFile(name)) << name.toStdString();
}

TEST(ClipHistoryFile, RoundTripKeepsEveryField)
{
    ClipItem full = textClip("text with \"quotes\"");
    full.kind = ClipKind::url;
    full.fileURLs = QStringList { "/a" };
    full.imageFile = uuid + ".png";
    full.blobFile = uuid + ".txt";
    full.originalFile = uuid + "-full.png";
    full.richFile = uuid + "-rich.html";
    full.originalLink = "https://x?utm_source=y";
    full.trackersRemoved = 1;
    full.linkPreview = LinkPreview { "T", std::nullopt, "S", QByteArray("\x89PNG\0", 5) };
    full.sourceApp = "org.example.app";
    full.pinned = true;
    const ClipHistory history = ClipHistory::make(100, { full, textClip("plain") });
    const auto loaded = ClipHistory::load(history.encode(), 100);
    EXPECT_FALSE(loaded.corrupt);
    EXPECT_EQ(loaded.history, history);
    EXPECT_FALSE(history.encode().contains("null"));
}

TEST(ClipHistoryFile, LenientReader)
{
    const QByteArray good = R"({"id":")" + uuid.toUtf8() + R"(","kind":"text","hash":"h","date":1.5,"pinned":false)";
    struct Case {
        const char *name;
        QByteArray bytes;
        qsizetype count;
        bool corrupt;
    };
    const Case cases[] = {
        { "blank", "\n\r\n \t", 0, false },
        { "object at top", "{}", 0, true },
        { "not json", "[{", 0, true },
        { "missing hash dropped",
            "[{\"id\":\"" + uuid.toUtf8() + "\",\"kind\":\"text\",\"date\":1,\"pinned\":false}," + good + "}]", 1,
            false },
        { "capital kind", "[" + QByteArray(good).replace("\"text\"", "\"Text\"") + "}]", 0, false },
        { "date as text", "[" + QByteArray(good).replace("1.5", "\"1.5\"") + "}]", 0, false },
        { "pinned as number", "[" + QByteArray(good).replace("false", "0") + "}]", 0, false },
        { "unknown key", "[" + good + ",\"extra\":[1]}]", 1, false },
        { "null optional", "[" + good + ",\"text\":null}]", 1, false },
        { "wrong optional type", "[" + good + ",\"text\":3}]", 0, false },
        { "bad preview", "[" + good + ",\"linkPreview\":{\"title\":1}}]", 0, false },
        { "blob climbs out", "[" + good + ",\"blobFile\":\"../../.bashrc\"}]", 0, false },
        { "not an object", "[1,\"x\"," + good + "}]", 1, false },
    };
    for (const Case &c : cases) {
        const auto loaded = ClipHistory::load(c.bytes, 200);
        EXPECT_EQ(loaded.history.items.size(), c.count) << c.name;
        EXPECT_EQ(loaded.corrupt, c.corrupt) << c.name;
        EXPECT_EQ(loaded.history.limit, 200) << c.name;
    }
    EXPECT_EQ(ClipHistory::load("[]", 10).history.limit, 50);
    EXPECT_EQ(ClipHistory::load("[]", 5000).history.limit, 1000);
    const auto dated = ClipHistory::load("[" + good + "}]", 200).history.items.value(0);
    EXPECT_EQ(dated.date.toMSecsSinceEpoch(), 1500);
}

TEST(ClipHistoryFile, LoadKeepsLimitPlusPinnedInFileOrder)
{
    ClipHistory history = ClipHistory::make(1000);
    for (int i = 0; i < 300; ++i)
        history.items.append(textClip(QString::number(i), i >= 295));
    const auto loaded = ClipHistory::load(history.encode(), 200);
    ASSERT_EQ(loaded.history.items.size(), 205);
    EXPECT_EQ(*loaded.history.items.last().text, "204");
}

TEST(ClipHistoryFile, DamagedFileIsMovedAsideAndItsSideFilesStay)
{
    QTemporaryDir dir;
    ASSERT_TRUE(ClipHistoryFile::ensureFolders(dir.path()));
    const QString path = QDir(dir.path()).filePath("history.json");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[{\"id\": broken");
    }
    QFile side(QDir(dir.path()).filePath("images/" + uuid + ".png"));
    ASSERT_TRUE(side.open(QIODevice::WriteOnly));
    side.close();

    const auto loaded = ClipHistoryFile::load(dir.path(), 200);
    EXPECT_TRUE(loaded.corrupt);
    EXPECT_TRUE(loaded.writable);
    EXPECT_TRUE(loaded.history.items.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_EQ(QDir(dir.path()).entryList({ "history.json.corrupt-*" }, QDir::Files).size(), 1);
    EXPECT_EQ(ClipHistoryFile::sweep(dir.path(), loaded.history), 0);
    EXPECT_TRUE(side.exists());
}

TEST(ClipHistoryFile, SaveIsPrivateAndSweepRemovesOnlyOurUnlistedNames)
{
    QTemporaryDir dir;
    const QString root = QDir(dir.path()).filePath("clipboard");
    ASSERT_TRUE(ClipHistoryFile::ensureFolders(root));
    struct stat st { };
    ASSERT_EQ(::stat(QFile::encodeName(root + "/images").constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    const QString kept = uuid + ".png";
    const QString orphan = QStringLiteral("11111111-2222-3333-4444-555555555555-full.png");
    const QString orphanBlob = QStringLiteral("11111111-2222-3333-4444-555555555555.txt");
    ClipItem image = ClipItem::image(kept, "H", {}, when);
    const ClipHistory history = ClipHistory::make(200, { image });
    for (const QString &name : QStringList { "images/" + kept, "images/" + orphan, "images/notes.png", "images/.hidden",
             "blobs/" + orphanBlob, "blobs/keep-me.txt" }) {
        QFile f(root + "/" + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << name.toStdString();
    }
    EXPECT_EQ(ClipHistoryFile::sweep(root, history), 2);
    EXPECT_EQ(
        QDir(root + "/images").entryList(QDir::Files | QDir::Hidden), (QStringList { ".hidden", kept, "notes.png" }));
    EXPECT_EQ(QDir(root + "/blobs").entryList(QDir::Files), QStringList { "keep-me.txt" });

    ASSERT_TRUE(ClipHistoryFile::save(root, history));
    ASSERT_EQ(::stat(QFile::encodeName(root + "/history.json").constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    const auto loaded = ClipHistoryFile::load(root, 200);
    EXPECT_FALSE(loaded.corrupt);
    EXPECT_EQ(loaded.history, history);
    EXPECT_FALSE(ClipHistoryFile::sideFilePath(root, ClipHistoryFile::blobsFolder, "../history.json"));
}
