#include "Wembrel/app/UrlScheme.h"
#include "WembrelCore/events/EventKeys.h"
#include "WembrelCore/integrations/IntegrationKeys.h"
#include "WembrelCore/settings/MemoryUserDefaults.h"
#include "WembrelCore/settings/SettingsStore.h"

#include <gtest/gtest.h>

using namespace quendle;

namespace {

class RecordingActions : public UrlActions {
public:
    QStringList calls;
    void openSettings(std::optional<SettingsPage> page) override
    {
        calls << "settings:" + (page ? SettingsPages::rawValue(*page) : QString("none"));
    }
    void togglePalette() override { calls << "palette"; }
    void handleEar(const QUrl &url) override { calls << "ear:" + url.query(); }
    void applyQuiet() override { calls << "quiet"; }
    void openModule(const QString &id) override { calls << "module:" + id; }
    void openStash(const StashRoute &route) override
    {
        calls << "stash:" + enumName(route.section) + (route.filter ? ":" + enumName(*route.filter) : QString());
    }
};

class UrlSchemeTest : public ::testing::Test {
protected:
    QStringList run(const QString &url)
    {
        actions.calls.clear();
        UrlScheme::handle(QUrl(url), settings, actions);
        return actions.calls;
    }
    MemoryUserDefaults defaults;
    SettingsStore settings{defaults};
    RecordingActions actions;
};

} // namespace

TEST_F(UrlSchemeTest, HostsDoWhatTheyName)
{
    struct Case {
        QString url;
        QStringList calls;
    };
    const QList<Case> cases{
        {"quendle://settings/keepAwake", {"settings:keepAwake"}},
        {"quendle://settings", {"settings:none"}},
        {"quendle://settings/nothing", {"settings:none"}},
        {"quendle://palette", {"palette"}},
        {"quendle://open?module=clipboard", {"module:clipboard"}},
        {"quendle://open?module=notes", {"module:notes"}},
        {"quendle://open?module=%20Saved%20", {"stash:clipboard:saved"}},
        {"quendle://open?module=a&module=clipboard", {}},
        {"quendle://open?module=clipboard&module=notes", {"module:clipboard"}},
        {"quendle://open?module=zzz", {}},
        {"quendle://open", {}},
        {"quendle:settings", {}},
        {"quendle://phone-alert", {}},
        {"https://example.com/settings", {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(run(c.url), c.calls) << c.url.toStdString();
}

TEST_F(UrlSchemeTest, QuietAndEarsNeedScriptsToBeAllowed)
{
    settings.setValue(Keys::quietUntil, 1234.0);
    EXPECT_TRUE(run("quendle://quiet?on=1").isEmpty());
    EXPECT_TRUE(run("quendle://ear?id=a&text=hi").isEmpty());
    EXPECT_FALSE(settings.value(Keys::quietMode));

    settings.setValue(Keys::integrationInbound, true);
    EXPECT_EQ(run("quendle://quiet?on=1"), QStringList{"quiet"});
    EXPECT_TRUE(settings.value(Keys::quietMode));
    EXPECT_EQ(settings.value(Keys::quietUntil), 0.0);
    EXPECT_EQ(run("quendle://ear?id=a&text=hi"), QStringList{"ear:id=a&text=hi"});

    for (const QString bad : {"quendle://quiet?on=yes", "quendle://quiet", "quendle://quiet?on="})
        EXPECT_TRUE(run(bad).isEmpty()) << bad.toStdString();
    EXPECT_TRUE(settings.value(Keys::quietMode));
    EXPECT_EQ(run("quendle://quiet?on=0"), QStringList{"quiet"});
    EXPECT_FALSE(settings.value(Keys::quietMode));
}

TEST_F(UrlSchemeTest, SchemeIsMatchedCaseSensitivelyFromTheText)
{
    EXPECT_FALSE(UrlScheme::fromText("QUENDLE://settings"));
    EXPECT_FALSE(UrlScheme::fromText("https://quendle/settings"));
    ASSERT_TRUE(UrlScheme::fromText("quendle://settings/general"));
    EXPECT_EQ(run(UrlScheme::fromText("quendle://settings/general")->toString()), QStringList{"settings:general"});
}

TEST_F(UrlSchemeTest, OnlyTheFirstOfSeveralLinksCounts)
{
    UrlScheme::handle(QList<QUrl>{QUrl("quendle://palette"), QUrl("quendle://settings")}, settings, actions);
    EXPECT_EQ(actions.calls, QStringList{"palette"});
}
