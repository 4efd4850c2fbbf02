#include "Wembrel/ears/EarContentView.h"
#include "Wembrel/ears/EarGlyphs.h"
#include "Wembrel/ears/EarsSnapshots.h"
#include "Wembrel/ears/EarsView.h"

#include "DesignSystem/controls/BrandMark.h"
#include "DesignSystem/controls/DSLabel.h"
#include "DesignSystem/controls/DSSymbol.h"
#include "DesignSystem/snapshots/SnapshotCatalogue.h"
#include "DesignSystem/tokens/DSEnvironment.h"
#include "WembrelCore/notch/NotchKeys.h"
#include "WembrelCore/settings/MemoryUserDefaults.h"
#include "WembrelCore/settings/SettingsStore.h"

#include <QDir>
#include <QMenu>

#include <gtest/gtest.h>

namespace quendle {

namespace {

QStringList earTexts(const QWidget *view)
{
    QStringList out;
    for (const DSLabel *label : view->findChildren<DSLabel *>())
        out << label->text();
    return out;
}

QStringList earSymbols(const QWidget *view)
{
    QStringList out;
    for (const DSSymbol *symbol : view->findChildren<DSSymbol *>())
        out << symbol->name();
    return out;
}

Activity earsTestActivity(const QString &id, const EarContent &left, const EarContent &right)
{
    Activity a;
    a.id = id;
    a.moduleID = QStringLiteral("timers");
    a.left = left;
    a.right = right;
    a.detail = QStringLiteral("Tea is steeping");
    return a;
}

} // namespace

TEST(EarContentViewTest, EachCaseDrawsItsParts)
{
    using E = EarContent;
    struct Case {
        const char *name;
        EarContent content;
        QStringList texts;
        QStringList symbols;
    };
    const QList<Case> cases{
        {"text", E::text(QStringLiteral("14:59")), {QStringLiteral("14:59")}, {}},
        {"symbolText", E::symbolText(QStringLiteral("wifi"), QStringLiteral("Home")), {QStringLiteral("Home")}, {QStringLiteral("wifi")}},
        {"tinted empty", E::tintedSymbolText(QStringLiteral("mic"), {}, QStringLiteral("#FF453A")), {}, {QStringLiteral("mic")}},
        {"label empty", E::tintedLabel(QStringLiteral("timer"), {}, QStringLiteral("#FF453A"), true), {}, {QStringLiteral("timer")}},
        {"hold ring keeps an empty label", E::holdRing({}, 1), {QString()}, {}},
        {"battery", E::battery(140), {QStringLiteral("100%")}, {}},
        {"progress percent", E::progressPercent(0.125), {QStringLiteral("13%")}, {}},
        {"charge", E::charge(140, ChargeState::charging), {QStringLiteral("100%")}, {}},
        {"pair hides the first text", E::pair(E::tintedSymbolText(QStringLiteral("bolt"), QStringLiteral("Power"), QStringLiteral("#30D158")),
                                            E::text(QStringLiteral("AC"))),
         {QStringLiteral("AC")}, {QStringLiteral("bolt")}},
        {"pair of symbol text and battery", E::pair(E::symbolText(QStringLiteral("wifi"), QStringLiteral("Home")), E::battery(57)),
         {QStringLiteral("57%")}, {QStringLiteral("wifi")}},
    };
    for (const Case &c : cases) {
        EarContentView view(c.content, Qt::white, true);
        EXPECT_EQ(earTexts(&view), c.texts) << c.name;
        EXPECT_EQ(earSymbols(&view), c.symbols) << c.name;
    }

    EarContentView none(E::none(), Qt::white, true);
    none.adjustSize();
    EXPECT_EQ(none.sizeHint(), QSize(1, 1));

    EarContentView claude(E::symbolText(QStringLiteral("sparkles"), QStringLiteral("CLAUDE")), Qt::white, true);
    ASSERT_NE(claude.findChild<BrandMark *>(), nullptr);
    EXPECT_TRUE(earSymbols(&claude).isEmpty());
    EarContentView desktop(E::symbolText(QStringLiteral("sparkles"), QStringLiteral("claude desktop")), Qt::white, true);
    EXPECT_EQ(desktop.findChild<BrandMark *>(), nullptr);

    // A lyric in a pair draws its bars even when the outer view's flag is off.
    EarContentView pairLyric(E::pair(E::symbol(QStringLiteral("music.note")), E::lyric(QStringLiteral("la"), 3)), Qt::white, false);
    EXPECT_EQ(pairLyric.findChildren<AnimatedBars *>().size(), 1);
    EarContentView bare(E::lyric(QStringLiteral("la"), 3), Qt::white, false);
    EXPECT_TRUE(bare.findChildren<AnimatedBars *>().isEmpty());

    EarContentView charged(E::charge(140, ChargeState::held), Qt::white, true);
    auto *glyph = charged.findChild<ChargeGlyph *>();
    ASSERT_NE(glyph, nullptr);
    EXPECT_EQ(glyph->percent(), 140);
}

TEST(EarContentViewTest, SameCaseKeepsItsGlyphAndAnotherCaseReplacesIt)
{
    QWidget host;
    DSEnvironment::set(&host, EarSnapshot::environmentKey, true);
    auto *view = new EarContentView(EarContent::lyric(QStringLiteral("one"), 5), Qt::white, true, &host);
    host.resize(200, 30);
    host.show();
    auto *marquee = view->findChild<LyricMarquee *>();
    ASSERT_NE(marquee, nullptr);
    EXPECT_EQ(marquee->shown(), QStringLiteral("one"));
    view->set(EarContent::lyric(QStringLiteral("two"), 5), Qt::white, true);
    EXPECT_EQ(view->findChild<LyricMarquee *>(), marquee);
    EXPECT_EQ(marquee->shown(), QStringLiteral("two"));
    view->set(EarContent::text(QStringLiteral("x")), Qt::white, true);
    EXPECT_EQ(view->findChild<LyricMarquee *>(), nullptr);

    // Snapshots show settled glyphs.
    auto *charge = new EarContentView(EarContent::charge(40, ChargeState::onBattery), Qt::white, true, &host);
    charge->show();
    EXPECT_DOUBLE_EQ(charge->findChild<ChargeGlyph *>()->level(), 0.4);
    auto *ring = new EarContentView(EarContent::holdRing(QStringLiteral("Q"), 2), Qt::white, true, &host);
    ring->show();
    EXPECT_DOUBLE_EQ(ring->findChild<HoldRing *>()->filled(), 0.6);
}

TEST(EarsViewTest, PlacesEarsBesideTheGapAndOffersCardAndMenus)
{
    MemoryUserDefaults defaults;
    SettingsStore settings(defaults);
    const Activity timer = earsTestActivity(QStringLiteral("timer"), EarContent::text(QStringLiteral("Tea")),
                                            EarContent::text(QStringLiteral("4:59")));
    EarsView ears(timer, std::nullopt, 185, 80, 20, true, &settings);
    ears.resize(600, 32);
    ears.show();
    EXPECT_EQ(ears.leftEar()->width(), 80);
    EXPECT_EQ(ears.rightEar()->width(), 100);
    EXPECT_EQ(ears.rightEar()->geometry().left() - ears.leftEar()->geometry().right() - 1, 185);
    EXPECT_NEAR(ears.leftEar()->geometry().left(), (600 - 365) / 2.0, 1); // centred in what is on offer
    // Contents hug the outer edges, 12 points in.
    EXPECT_EQ(ears.leftContent()->geometry().left(), 12);
    EXPECT_EQ(ears.rightContent()->geometry().right() + 1, 100 - 12);
    EXPECT_TRUE(ears.hasHoverCard());

    std::unique_ptr<QMenu> menu(ears.buildMenu(true));
    ASSERT_TRUE(menu);
    QStringList entries;
    for (QAction *a : menu->actions())
        entries << a->text();
    EXPECT_EQ(entries, (QStringList{QStringLiteral("Right Ear Shows"), QStringLiteral("Show Resting Ears"), QString(),
                                    QStringLiteral("Reset Right Ear to Default")}));
    // Picking writes the key; reset puts it back.
    QMenu *picker = menu->actions().first()->menu();
    ASSERT_EQ(picker->actions().size(), 7);
    picker->actions().at(1)->trigger();
    EXPECT_NE(settings.value(Keys::restingRight), RestingEarContent::none);
    EXPECT_EQ(settings.value(Keys::restingLeft), RestingEarContent::none);
    menu->actions().last()->trigger();
    EXPECT_EQ(settings.value(Keys::restingRight), RestingEarContent::none);
    menu->actions().at(1)->trigger();
    EXPECT_TRUE(settings.value(Keys::showRestingEars));

    const Activity other = earsTestActivity(QStringLiteral("other"), EarContent::symbol(QStringLiteral("wifi")), EarContent::none());
    EarsView dual(timer, other, 185, 80, 0, true, &settings);
    EXPECT_FALSE(dual.hasHoverCard());
    EXPECT_TRUE(std::unique_ptr<QMenu>(dual.buildMenu(false)));
    EXPECT_EQ(dual.identity(), QStringLiteral("timer|other"));
    EarsView quiet(timer, std::nullopt, 185, 80, 0, false, &settings);
    EXPECT_FALSE(quiet.hasHoverCard());
    EXPECT_TRUE(quiet.testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_FALSE(ears.testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_FALSE(std::unique_ptr<QMenu>(quiet.buildMenu(false)));
}

TEST(EarsViewTest, SnapshotsRenderEveryEarState)
{
    registerEarsSnapshots();
    const QString dir = QStringLiteral(QUENDLE_SNAPSHOT_DIR);
    QDir().mkpath(dir);
    EXPECT_GE(SnapshotCatalogue::writeAll(dir, QStringLiteral("ears/")), 17);
}

} // namespace quendle
