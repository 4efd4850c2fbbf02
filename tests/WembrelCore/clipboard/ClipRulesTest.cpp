#include "WembrelCore/clipboard/ClipClassifier.h"
#include "WembrelCore/clipboard/ColorParser.h"
#include "WembrelCore/clipboard/LinkCleaner.h"

#include <gtest/gtest.h>

using namespace quendle;

TEST(ClipClassifier, DecidesInOrder)
{
    const QSet<QString> excluded = ClipClassifier::defaultExcluded();
    const QList<QUrl> files { QUrl::fromLocalFile("/tmp/a") };
    const auto none = std::optional<ClipKind>();
    struct Case {
        const char *name;
        QStringList types;
        std::optional<QString> text;
        QList<QUrl> files;
        bool image;
        std::optional<QString> source;
        std::optional<ClipKind> kind;
    };
    const Case cases[] = {
        { "concealed beats files", { "public.utf8-plain-text", "org.nspasteboard.ConcealedType" }, "x", files, false,
            {}, none },
        { "password manager", {}, "x", {}, false, "com.apple.Passwords", none },
        { "linux password manager", {}, "x", {}, false, "org.keepassxc.KeePassXC", none },
        { "other app", {}, "x", {}, false, "org.example.editor", ClipKind::text },
        { "files and text", {}, "x", files, true, {}, ClipKind::files },
        { "link with spaces around", {}, " \nhttps://example.org/a?b=1\n", {}, false, {}, ClipKind::url },
        { "link with inner space", {}, "https://example.org/a b", {}, false, {}, ClipKind::text },
        { "mailto without host", {}, "mailto:someone@example.org", {}, false, {}, ClipKind::url },
        { "bare https", {}, "https:", {}, false, {}, ClipKind::text },
        { "script scheme", {}, "javascript://x/alert(1)", {}, false, {}, ClipKind::text },
        { "tel scheme", {}, "tel:+123456", {}, false, {}, ClipKind::text },
        { "hex colour", {}, "#1a2B3c", {}, false, {}, ClipKind::color },
        { "rgb colour", {}, "rgb(1, 2, 3)", {}, false, {}, ClipKind::color },
        { "41 chars never colour", {}, "rgb(1," + QString(31, u' ') + "2,3)", {}, false, {}, ClipKind::text },
        { "40 chars may be colour", {}, "rgb(1," + QString(30, u' ') + "2,3)", {}, false, {}, ClipKind::color },
        { "blank without image", {}, " \n ", {}, false, {}, none },
        { "blank with image", {}, " \n ", {}, true, {}, ClipKind::image },
        { "no text no image", {}, {}, {}, false, {}, none },
        { "long link", {}, "https://example.org/" + QString(5000, u'a'), {}, false, {}, ClipKind::text },
    };
    for (const Case &c : cases)
        EXPECT_EQ(ClipClassifier::classify(c.types, c.text, c.files, c.image, c.source, excluded), c.kind) << c.name;
}

TEST(ColorParser, Syntaxes)
{
    struct Case {
        QString text;
        std::optional<RGBA> colour;
    };
    const Case cases[] = {
        { "#fff", RGBA { 1, 1, 1, 1 } },
        { " \t#FF000080 ", RGBA { 1, 0, 0, 128.0 / 255 } },
        { "#0f08", RGBA { 0, 1, 0, 136.0 / 255 } },
        { "#12345", std::nullopt },
        { "#ggg", std::nullopt },
        { "fff", std::nullopt },
        { "red", std::nullopt },
        { "\n#fff", std::nullopt },
        { "rgb(255, 0, 0)", RGBA { 1, 0, 0, 1 } },
        { "rgba(255 0 0 / 50%)", RGBA { 1, 0, 0, 0.5 } },
        { "rgb(0,,0,,0,0.25)", RGBA { 0, 0, 0, 0.25 } },
        { "rgb(256,0,0)", std::nullopt },
        { "rgb(10%,0,0)", std::nullopt },
        { "rgb (0,0,0)", std::nullopt },
        { "rgbx(0,0,0)", std::nullopt },
        { "rgb(0,0,0,2)", std::nullopt },
        { "rgb(0,0)", std::nullopt },
        { "rgb(+-1,0,0)", std::nullopt },
        { "hsl(120deg, 100%, 50%)", RGBA { 0, 1, 0, 1 } },
        { "hsla(-240, 100%, 50%, 1)", RGBA { 0, 1, 0, 1 } },
        { "hsl(0, 0%, 50%)", RGBA { 0.5, 0.5, 0.5, 1 } },
        { "hsl(0, 50, 50%)", std::nullopt },
        { "hsl(0, 101%, 50%)", std::nullopt },
    };
    for (const Case &c : cases)
        EXPECT_EQ(ColorParser::parse(c.text), c.colour) << c.text.toStdString();
}

TEST(LinkCleaner, Clean)
{
    struct Case {
        QString copied;
        std::optional<LinkCleaner::Cleaned> result;
    };
    const QString h = QStringLiteral("https://example.org");
    const Case cases[] = {
        { h + "/page?utm_source=x&fbclid=y", LinkCleaner::Cleaned { h + "/page", 2 } },
        { h + "/p?id=7&UTM_Medium=mail&ref=Home", LinkCleaner::Cleaned { h + "/p?id=7&ref=Home", 1 } },
        { h + "/p?%75tm_source=x&q=%41", LinkCleaner::Cleaned { h + "/p?q=%41", 1 } },
        { h + "/p?a=1&&utm_x=2", LinkCleaner::Cleaned { h + "/p?a=1&", 1 } },
        { h + "/p?utm_campaign=z#top", LinkCleaner::Cleaned { h + "/p#top", 1 } },
        { " \n" + h + "/p?gclid=1\t", LinkCleaner::Cleaned { " \n" + h + "/p\t", 1 } },
        { h + "/#/route?utm_source=x", std::nullopt },
        { h + "/p?utm_source=x more", std::nullopt },
        { "ftp://example.org/p?utm_source=x", std::nullopt },
        { "mailto:a@example.org?utm_source=x", std::nullopt },
        { h + "/p", std::nullopt },
        { h + "/p?id=1", std::nullopt },
        { "", std::nullopt },
    };
    for (const Case &c : cases)
        EXPECT_EQ(LinkCleaner::clean(c.copied), c.result) << c.copied.toStdString();

    const QString prefix = h + "/p?utm_a=1&b=";
    EXPECT_FALSE(LinkCleaner::clean(prefix + QString(4096 - prefix.size(), u'x')));
    EXPECT_TRUE(LinkCleaner::clean(prefix + QString(4095 - prefix.size(), u'x')));
}

TEST(LinkCleaner, RewriteAndLabel)
{
    EXPECT_FALSE(LinkCleaner::mayRewrite(0, { "public.utf8-plain-text" }));
    EXPECT_FALSE(LinkCleaner::mayRewrite(2, { "public.utf8-plain-text" }));
    EXPECT_FALSE(LinkCleaner::mayRewrite(1, {}));
    EXPECT_FALSE(LinkCleaner::mayRewrite(1, { "public.rtf", "public.utf8-plain-text" }));
    EXPECT_TRUE(LinkCleaner::mayRewrite(1, { "public.utf8-plain-text", "dyn.ah62d4rv4gu8y" }));
    EXPECT_EQ(LinkCleaner::label(1), "1 tracker removed");
    EXPECT_EQ(LinkCleaner::label(2), "2 trackers removed");
    EXPECT_EQ(LinkCleaner::label(0), "0 trackers removed");
}
