#include "WembrelCore/hotkeys/HotkeyKeys.h"
#include "WembrelCore/notch/NotchKeys.h"
#include "WembrelCore/pet/PetKeys.h"
#include "WembrelCore/settings/GeneralKeys.h"
#include "WembrelCore/settings/MemoryUserDefaults.h"
#include "WembrelCore/settings/SettingsStore.h"
#include "WembrelCore/onboarding/TourScript.h"

#include <gtest/gtest.h>

using namespace quendle;
using namespace Qt::Literals::StringLiterals;

namespace {

struct TourScriptTest : ::testing::Test {
    MemoryUserDefaults defaults;
    SettingsStore store{defaults};

    QStringList ids()
    {
        QStringList out;
        for (const auto &s : TourScript::steps(store))
            out.append(s.id);
        return out;
    }
    QString headline(const QString &id)
    {
        for (const auto &s : TourScript::steps(store)) {
            if (s.id == id)
                return s.headline;
        }
        return {};
    }
};

} // namespace

TEST_F(TourScriptTest, DefaultStepsAndActions)
{
    const auto steps = TourScript::steps(store);
    ASSERT_EQ(steps.size(), 4);
    EXPECT_EQ(steps[0], (TourScript::Step{u"open"_s, u"cursorarrow.motionlines"_s, u"Hover the notch to open it"_s,
                                          u"Next"_s, u"arrow.right"_s, TourScript::Action::next}));
    EXPECT_EQ(steps[1].action, TourScript::Action::openPanel);
    EXPECT_EQ(steps[2].headline, u"Meet Mochi — click to feed it, right-click to ask; Settings › Notch pet"_s);
    EXPECT_EQ(steps[3].action, TourScript::Action::openPalette);
    EXPECT_EQ(steps[3].headline, store.value(Keys::paletteHotkey).display() + u" opens the command palette anywhere"_s);
}

TEST_F(TourScriptTest, ClickToOpenAndNoPet)
{
    store.setValue(Keys::openOnHover, false);
    store.setValue(Keys::petEnabled, false);
    const auto steps = TourScript::steps(store);
    EXPECT_EQ(ids(), (QStringList{u"open"_s, u"dock"_s, u"palette"_s}));
    EXPECT_EQ(steps[0].headline, u"Click the notch to open it"_s);
    EXPECT_EQ(steps[0].symbol, u"cursorarrow.click"_s);
}

TEST_F(TourScriptTest, PetNameFallsBackOnlyWhenBlank)
{
    store.setValue(Keys::petKind, PetKind::ollie);
    store.setValue(Keys::petName, u" \t "_s);
    EXPECT_TRUE(headline(u"pet"_s).startsWith(u"Meet Ollie — "_s));
    store.setValue(Keys::petName, u"  Sir Fluff  "_s);
    EXPECT_TRUE(headline(u"pet"_s).startsWith(u"Meet Sir Fluff — "_s));
}

TEST_F(TourScriptTest, DockSurfaceListJoining)
{
    store.setValue(Keys::dockHidden, QStringList{u"dev"_s, u"stash"_s, u"focus"_s, u"system"_s});
    EXPECT_EQ(headline(u"dock"_s), u"The dock switches Home — right-click anything to change it"_s);
    store.setValue(Keys::dockHidden, QStringList{u"stash"_s, u"focus"_s, u"system"_s});
    EXPECT_EQ(headline(u"dock"_s), u"The dock switches Home and Dev — right-click anything to change it"_s);
    store.setValue(Keys::dockHidden, QStringList{u"system"_s});
    EXPECT_EQ(headline(u"dock"_s), u"The dock switches Home, Dev, Vozaz and Focus — right-click anything to change it"_s);
}
