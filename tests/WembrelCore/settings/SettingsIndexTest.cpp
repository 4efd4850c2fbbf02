#include "WembrelCore/settings/SettingsIndex.h"

#include <gtest/gtest.h>

#include <QSet>

using namespace quendle;
using namespace Qt::Literals::StringLiterals;

namespace {

QStringList titles(const QList<SettingEntry> &entries)
{
    QStringList out;
    for (const SettingEntry &e : entries)
        out.append(e.title);
    return out;
}

QString w(const QString &name) { return u"wembrel."_s + name; }

} // namespace

TEST(SettingsIndexTest, BlankQueriesFindNothing)
{
    for (const QString &q : {u""_s, u"   "_s, u"\n"_s, u" \t\n "_s})
        EXPECT_TRUE(SettingsIndex::search(q).isEmpty());
}

TEST(SettingsIndexTest, HoverRanksTitlePrefixThenWordPrefixThenByTitle)
{
    const QStringList hits = titles(SettingsIndex::search(u"  Hover "_s));
    ASSERT_GE(hits.size(), 2);
    EXPECT_EQ(hits[0], u"Hover delay"_s);
    EXPECT_EQ(hits[1], u"Show hover cards"_s);
    // Keyword and section hits follow, sorted by title.
    EXPECT_TRUE(hits.contains(u"Delay"_s));
    EXPECT_TRUE(hits.contains(u"Open the notch"_s));
    EXPECT_LT(hits.indexOf(u"Delay"_s), hits.indexOf(u"Open the notch"_s));
}

TEST(SettingsIndexTest, FoldingIgnoresCaseAndDiacritics)
{
    const auto plain = SettingsIndex::search(u"ears"_s);
    EXPECT_EQ(SettingsIndex::search(u"\u00C9ARS"_s), plain);
    EXPECT_EQ(SettingsIndex::search(u"E\u0301ARS"_s), plain);
    const QStringList hits = titles(plain);
    ASSERT_GE(hits.size(), 5);
    EXPECT_EQ(hits.mid(0, 4), (QStringList{u"Lyrics in the ears"_s, u"Open what the ears show"_s,
                                           u"Show in the ears from"_s, u"Show resting ears when nothing is live"_s}));
    EXPECT_EQ(SettingsIndex::fold(u"Cr\u00E8me BR\u00DBL\u00C9E"_s), u"creme brulee"_s);
}

TEST(SettingsIndexTest, QueryWithSpaceOnlyMatchesInsideTitles)
{
    const auto hits = SettingsIndex::search(u"menu bar"_s);
    ASSERT_FALSE(hits.isEmpty());
    EXPECT_EQ(hits[0].title, u"Fit to the menu bar"_s);
    // "Always show in Dock" only has the words as a keyword.
    EXPECT_TRUE(titles(hits).contains(u"Always show in Dock"_s));
}

TEST(SettingsIndexTest, InternalEntriesAreFoundOnlyByKey)
{
    const auto place = SettingsIndex::entry(w(u"weather.place"_s));
    ASSERT_TRUE(place);
    EXPECT_TRUE(place->internal);
    EXPECT_TRUE(place->inPlace);
    EXPECT_EQ(place->title, u"weather.place"_s);
    EXPECT_EQ(place->section, u"Internal"_s);

    const auto recent = SettingsIndex::entry(w(u"toolbox.recent"_s));
    ASSERT_TRUE(recent);
    EXPECT_FALSE(recent->inPlace);

    EXPECT_TRUE(SettingsIndex::search(u"weather.place"_s).isEmpty());
    for (SettingsPage page : SettingsPages::allCases()) {
        EXPECT_FALSE(SettingsIndex::keys(page).contains(w(u"weather.place"_s)));
        EXPECT_FALSE(SettingsIndex::sections(page).contains(u"Internal"_s));
    }
}

TEST(SettingsIndexTest, EntryNeedsTheFullKey)
{
    EXPECT_FALSE(SettingsIndex::entry(u"general.launchAtLogin"_s));
    const auto launch = SettingsIndex::entry(w(u"general.launchAtLogin"_s));
    ASSERT_TRUE(launch);
    EXPECT_EQ(launch->title, u"Launch Quendle at login"_s);
    EXPECT_EQ(launch->page, SettingsPage::general);
    EXPECT_EQ(launch->keywords, (QStringList{u"startup"_s, u"boot"_s}));
}

TEST(SettingsIndexTest, SectionsAndKeysOfAPage)
{
    EXPECT_EQ(SettingsIndex::sections(SettingsPage::general),
              (QStringList{u"Startup"_s, u"Displays"_s, u"Appearance"_s, u"Transfer or Reset"_s, u"Set up for"_s}));

    // A section's rows with their also-keys; rows without a key add only those.
    const QStringList step = SettingsIndex::keys(SettingsPage::keepAwake, u"Step away"_s);
    EXPECT_EQ(step.first(), w(u"away.capHours"_s));
    EXPECT_EQ(step.mid(step.size() - 5),
              (QStringList{w(u"away.forward.ai.stuck"_s), w(u"away.forward.ai.finished"_s),
                           w(u"away.forward.git.ciFail"_s), w(u"away.forward.keepAwake.thermal"_s),
                           w(u"away.forward.keepAwake.battery"_s)}));
    EXPECT_TRUE(SettingsIndex::keys(SettingsPage::general, u"Transfer or Reset"_s).isEmpty());

    // The pet suggestions row carries the pet suggestion kind's alert keys.
    const QStringList assistant = SettingsIndex::keys(SettingsPage::pet, u"Assistant"_s);
    const qsizetype at = assistant.indexOf(w(u"pet.suggestions"_s));
    ASSERT_GE(at, 0);
    EXPECT_EQ(assistant.value(at + 1), w(u"alert.pet.suggestion.ears"_s));
    EXPECT_EQ(assistant.value(at + 10), w(u"alert.pet.suggestion.enabled"_s));
}

TEST(SettingsIndexTest, EveryKeyedRowIsFoundByItsKey)
{
    // The first entry for a key wins; every visible keyed row is reachable.
    QSet<QString> seen;
    int internal = 0;
    for (const SettingEntry &e : SettingsIndex::all()) {
        internal += e.internal ? 1 : 0;
        EXPECT_EQ(e.inPlace && !e.internal, false) << e.title.toStdString();
        if (!e.key || seen.contains(*e.key))
            continue;
        seen.insert(*e.key);
        EXPECT_EQ(SettingsIndex::entry(*e.key), e);
    }
    EXPECT_GE(internal, 38);
}

TEST(SettingsIndexTest, ShowsBelowFold)
{
    EXPECT_FALSE(SettingsIndex::showsBelowFold(false, std::nullopt, u"music"_s, false));
    EXPECT_TRUE(SettingsIndex::showsBelowFold(false, std::nullopt, u"music"_s, true));
    EXPECT_TRUE(SettingsIndex::showsBelowFold(false, u"music"_s, u"music"_s, false));
    EXPECT_FALSE(SettingsIndex::showsBelowFold(false, u"ai"_s, u"music"_s, false));
    EXPECT_TRUE(SettingsIndex::showsBelowFold(true, std::nullopt, u"music"_s, false));
}
