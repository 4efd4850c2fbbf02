#include "WembrelCore/settings/SettingsPage.h"

#include <gtest/gtest.h>

using namespace quendle;
using namespace Qt::Literals::StringLiterals;

TEST(SettingsPageTest, StoredParsesAnyCaseAndOlderNames)
{
    const struct {
        QString text;
        std::optional<SettingsPage> page;
    } cases[] = {
        {u"dev"_s, SettingsPage::developer},
        {u"DeV"_s, SettingsPage::developer},
        {u"STASH"_s, SettingsPage::clipboard},
        {u"Events"_s, SettingsPage::notifications},
        {u"aiProviders"_s, SettingsPage::ai},
        {u"General"_s, SettingsPage::general},
        {u"KEEPAWAKE"_s, SettingsPage::keepAwake},
        {u"notchears"_s, SettingsPage::notchEars},
        {u""_s, std::nullopt},
        {u" general"_s, std::nullopt},
        {u"settings"_s, std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SettingsPages::stored(c.text), c.page) << c.text.toStdString();
}

TEST(SettingsPageTest, RawValueInitialiserIsExact)
{
    EXPECT_EQ(SettingsPages::fromRawValue(u"general"_s), SettingsPage::general);
    EXPECT_EQ(SettingsPages::fromRawValue(u"General"_s), std::nullopt);
    EXPECT_EQ(SettingsPages::fromRawValue(u"dev"_s), std::nullopt);
    for (SettingsPage page : SettingsPages::allCases())
        EXPECT_EQ(SettingsPages::fromRawValue(SettingsPages::rawValue(page)), page);
}

TEST(SettingsPageTest, TableTextsAndGrouping)
{
    ASSERT_EQ(SettingsPages::allCases().size(), 18);
    EXPECT_EQ(SettingsPages::allCases().first(), SettingsPage::general);
    EXPECT_EQ(SettingsPages::allCases().last(), SettingsPage::about);
    EXPECT_EQ(SettingsPages::title(SettingsPage::notchEars), u"Notch & ears"_s);
    EXPECT_EQ(SettingsPages::symbol(SettingsPage::developer), u"chevron.left.forwardslash.chevron.right"_s);
    EXPECT_EQ(SettingsPages::tileHex(SettingsPage::ai), u"#D97757"_s);
    EXPECT_EQ(SettingsPages::summary(SettingsPage::keepAwake),
              u"Keep your computer awake for agents and builds \u2014 even with the lid closed \u2014 and Step away."_s);
    EXPECT_EQ(SettingsPages::tileHexEnd(SettingsPage::notchEars), u"#40C8E0"_s);
    EXPECT_EQ(SettingsPages::tileHexEnd(SettingsPage::general), std::nullopt);

    // Every page is either a feature page or in exactly one sidebar group.
    for (SettingsPage page : SettingsPages::allCases()) {
        int groups = 0;
        for (const auto &group : SettingsPages::sidebarGroups())
            groups += group.count(page);
        EXPECT_EQ(groups + (SettingsPages::isFeature(page) ? 1 : 0), 1) << SettingsPages::rawValue(page).toStdString();
    }
    EXPECT_EQ(SettingsPages::featurePages().size(), 9);
}

TEST(SettingsPageTest, ModulePagesFallBackToSystem)
{
    EXPECT_EQ(SettingsIA::page(u"weather"_s), SettingsPage::home);
    EXPECT_EQ(SettingsIA::page(u"messages"_s), SettingsPage::notifications);
    EXPECT_EQ(SettingsIA::page(u"brew"_s), SettingsPage::system);
    EXPECT_EQ(SettingsIA::page(u"pet"_s), SettingsPage::system);
    EXPECT_EQ(SettingsIA::page(u""_s), SettingsPage::system);
    EXPECT_EQ(SettingsIA::page(u"Weather"_s), SettingsPage::system);
}

TEST(SettingsPageTest, FeaturePagesForPersonas)
{
    using P = SettingsPage;
    EXPECT_EQ(SettingsPages::features({}), SettingsPages::featurePages());
    EXPECT_EQ(SettingsPages::features({Persona::writer}),
              (QList<P>{P::focus, P::home, P::music, P::calendar, P::clipboard, P::system, P::keepAwake, P::developer,
                        P::ai}));
    const QList<P> devWriter = SettingsPages::features({Persona::developer, Persona::writer});
    EXPECT_EQ(devWriter.mid(0, 2), (QList<P>{P::developer, P::focus}));
    EXPECT_EQ(SettingsPages::features({Persona::developer, Persona::writer, Persona::developer}), devWriter);
    EXPECT_EQ(SettingsPages::features({Persona::videoEditor, Persona::videoEditor}).mid(0, 2),
              (QList<P>{P::clipboard, P::keepAwake}));
    for (const auto &personas : {QList<Persona>{Persona::everyday}, QList<Persona>{Persona::aiEngineer, Persona::freelancer}}) {
        QList<P> sorted = SettingsPages::features(personas);
        EXPECT_EQ(sorted.size(), 9);
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, SettingsPages::featurePages());
    }
}
