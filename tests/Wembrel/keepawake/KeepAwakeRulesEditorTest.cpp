#include "Wembrel/keepawake/KeepAwakeRulesEditor.h"
#include "Wembrel/notch/NotchModel.h"
#include "WembrelCore/notch/NotchGeometry.h"
#include "WembrelCore/settings/MemoryUserDefaults.h"
#include "WembrelCore/settings/SettingsStore.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace quendle {
namespace {

class KeepAwakeRulesEditorTest : public ::testing::Test {
protected:
    KeepAwakeRulesEditorTest()
    {
        NotchLayoutConfig config;
        model.setMetrics(NotchGeometry::metrics(QRectF(0, 0, 1920, 1080), std::nullopt, std::nullopt, 0, config));
        source.rules = [this] { return rules; };
        source.setRules = [this](const KeepAwakeRules &next) {
            rules = next;
            ++writes;
        };
        source.appName = [](const QString &id) { return id.section(u'.', -1); };
        source.pickEntries = [this] { return picked; };
    }
    QStringList chipIDs(const QWidget &view) const
    {
        QStringList ids;
        for (QWidget *w : view.findChildren<QWidget *>(QRegularExpression(QStringLiteral("^appChip\\."))))
            ids << w->objectName().mid(8);
        return ids;
    }
    MemoryUserDefaults defaults;
    SettingsStore settings{defaults};
    NotchModel model{settings};
    KeepAwakeRules rules;
    int writes = 0;
    QStringList picked;
    KeepAwakeRulesView::Source source;
};

TEST_F(KeepAwakeRulesEditorTest, EmptyListShowsOnlyTheAddChip)
{
    KeepAwakeRulesView view(source, model);
    EXPECT_TRUE(chipIDs(view).isEmpty());
    EXPECT_NE(view.findChild<QWidget *>(QStringLiteral("addAppChip")), nullptr);
    EXPECT_EQ(view.layoutResult().height, 295);
    EXPECT_FALSE(view.layoutResult().chips.pill);
}

TEST_F(KeepAwakeRulesEditorTest, DesktopEntriesAddUpToTheLimitWithANotice)
{
    for (int i = 0; i < 29; ++i)
        rules.appBundleIDs << QStringLiteral("org.app%1").arg(i);
    KeepAwakeRulesView view(source, model);
    picked = {"/usr/share/applications/org.gnome.Terminal.desktop", "/usr/share/applications/org.b.desktop"};
    view.chooseApplications();
    EXPECT_EQ(rules.appBundleIDs.size(), 30);
    EXPECT_EQ(rules.appBundleIDs.constLast(), QStringLiteral("org.gnome.Terminal"));
    EXPECT_TRUE(view.notice().contains(QStringLiteral("30")));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(view.findChild<QWidget *>(QStringLiteral("addAppChip")), nullptr);

    // Cancelling changes nothing.
    picked.clear();
    const int before = writes;
    view.chooseApplications();
    EXPECT_EQ(writes, before);
}

TEST_F(KeepAwakeRulesEditorTest, RemovingAndFlippingGoThroughTheRules)
{
    rules.appBundleIDs = {"org.one", "org.two", "org.three"};
    KeepAwakeRulesView view(source, model);
    view.removeApp(QStringLiteral("org.two"));
    EXPECT_EQ(rules.appBundleIDs, (QStringList{"org.one", "org.three"}));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(chipIDs(view), (QStringList{"org.one", "org.three"}));
    view.flipRule(KeepAwakeRulesEditorPlan::Field::display);
    EXPECT_TRUE(rules.display);
    EXPECT_EQ(writes, 2);
}

} // namespace
} // namespace quendle
