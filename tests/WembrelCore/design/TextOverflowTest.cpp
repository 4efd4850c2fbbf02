#include "WembrelCore/design/TextOverflow.h"

#include <gtest/gtest.h>

#include <QTextBoundaryFinder>

using namespace quendle;
using Mode = TextOverflowMode;

namespace {

const QString kHome = QStringLiteral("/Users/me");

// Width of a text: one point per character the user sees.
double characterCount(const QString &text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int n = 0;
    while (finder.toNextBoundary() != -1)
        ++n;
    return n;
}

QStringList list(std::initializer_list<const char *> items)
{
    QStringList out;
    for (const char *s : items)
        out.append(QString::fromUtf8(s));
    return out;
}

} // namespace

TEST(TextOverflow, Abbreviate)
{
    struct Case {
        const char *path, *home, *expected;
    };
    const Case cases[] = {
        {"/Users/me", "/Users/me", "~"},
        {"/Users/me/", "/Users/me", "~"},
        {"/Users/me/code/app", "/Users/me", "~/code/app"},
        {"/Users/me/code/app", "/Users/me/", "~/code/app"},
        {"/Users/mem/x", "/Users/me", "/Users/mem/x"},
        {"/Users/me/x", "/", "/Users/me/x"},
        {"/Users/me/x", "", "/Users/me/x"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TextOverflow::abbreviate(c.path, c.home), QString::fromUtf8(c.expected)) << c.path << " " << c.home;
}

TEST(TextOverflow, Candidates)
{
    struct Case {
        const char *text;
        Mode mode;
        QStringList expected;
    };
    const Case cases[] = {
        {"/Users/me/code/app/src/main.c", Mode::path,
         list({"~/code/app/src/main.c", "~/…/app/src/main.c", "~/…/src/main.c", "~/…/main.c", "…/main.c"})},
        {"quarterly-report-final-version.pdf", Mode::fileName,
         list({"quarterly-report-final-version.pdf", "quarterly-report…al-version.pdf", "quarterly-re…-version.pdf",
               "quarterly-…ersion.pdf", "quarterl…sion.pdf", "quart…ion.pdf", "qua…n.pdf"})},
        {"archive.tar.gz", Mode::fileName, list({"archive.tar.gz", "archi…tar.gz", "arc…r.gz"})},
        {".bashrc", Mode::fileName, list({".bashrc", ".ba…c"})},
        // An "extension" with a blank or too long is part of the stem.
        {"notes.draft copy", Mode::fileName, list({"notes.draft copy", "notes.dr…copy", "notes…opy", "not…y"})},
        {"/etc/hosts-longer-name", Mode::path,
         list({"/etc/hosts-longer-name", "/etc/hosts-lo…name", "/etc/hosts…ame", "/etc/hos…e"})},
        {"/hosts-longer-name", Mode::path, list({"/hosts-longer-name", "/hosts-lo…name", "/hosts…ame", "/hos…e"})},
        {"src/lib/", Mode::path, list({"src/lib"})},
        {"Some prose here", Mode::prose, list({"Some prose here"})},
        // Characters, not code units: a flag is one character.
        {"🇬🇧🇬🇧🇬🇧🇬🇧🇬🇧🇬🇧.txt", Mode::fileName, list({"🇬🇧🇬🇧🇬🇧🇬🇧🇬🇧🇬🇧.txt", "🇬🇧🇬🇧🇬🇧…🇬🇧.txt"})},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(TextOverflow::candidates(QString::fromUtf8(c.text), c.mode, kHome), c.expected) << c.text;
    }
}

TEST(TextOverflow, FitShortensToTheWidth)
{
    struct Case {
        const char *text;
        Mode mode;
        double width;
        const char *expected;
    };
    const Case cases[] = {
        {"Hello world", Mode::prose, 8, "Hello w…"},
        {"Hello world", Mode::prose, 11, "Hello world"},
        {"/Users/me/code/app/src/main.c", Mode::path, 14, "~/…/src/main.c"},
        {"/Users/me/code/app/src/main.c", Mode::path, 6, "…/m….c"}, // cut from both ends of the shortest
        {"Hello world", Mode::prose, 0.5, "…"},
        {"x", Mode::fileName, 0.5, "…"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(TextOverflow::fit(QString::fromUtf8(c.text), c.mode, kHome, c.width, characterCount),
                  QString::fromUtf8(c.expected))
            << c.text << " width " << c.width;
    }
}

TEST(TextOverflow, ParentLabel)
{
    struct Case {
        const char *path, *expected;
    };
    const Case cases[] = {
        {"/Users/me/notes.txt", "in ~"},
        {"/Users/me/code/notes.txt", "in code"},
        {"/Users/me/code/app/main.c", "~/…/app"},
        {"/Users/me/code/app/", "in code"},
        {"/tmp/x.log", "in /tmp"},
        {"/var/log/x.log", "/…/log"},
        {"/x", "in /"},
        {"x.txt", "in /"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TextOverflow::parentLabel(c.path, kHome), QString::fromUtf8(c.expected)) << c.path;
}
