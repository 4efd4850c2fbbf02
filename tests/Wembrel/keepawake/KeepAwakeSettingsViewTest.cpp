#include "Wembrel/keepawake/KeepAwakeSettingsView.h"
#include "DesignSystem/controls/DSLabel.h"
#include "DesignSystem/forms/DSFormRow.h"
#include "DesignSystem/forms/DSFormSection.h"
#include "DesignSystem/forms/DSOneLineHelp.h"
#include "DesignSystem/forms/FormText.h"
#include "DesignSystem/snapshots/SnapshotCatalogue.h"
#include "Wembrel/keepawake/KeepAwakeModule.h"
#include "Wembrel/keepawake/KeepAwakeViewSnapshots.h"
#include "Wembrel/stepaway/StepAwaySettings.h"
#include "WembrelCore/keepawake/KeepAwakeKeys.h"
#include "WembrelCore/keepawake/StepAwayKeys.h"
#include "WembrelCore/settings/MemoryUserDefaults.h"
#include "WembrelCore/settings/SettingsStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QTimeZone>
#include <QToolButton>

#include <gtest/gtest.h>

namespace quendle {
namespace {

class KeepAwakeSettingsViewTest : public ::testing::Test {
protected:
    QString labelText(QWidget &root, const QString &name)
    {
        auto *label = root.findChild<DSLabel *>(name);
        return label ? label->text() : QStringLiteral("<missing>");
    }
    QString footer(KeepAwakeSettingsView &page) { return page.automaticSection()->footer()->text(); }
    std::optional<QString> help(QWidget &root, const QString &row)
    {
        for (DSFormRow *r : root.findChildren<DSFormRow *>(row))
            if (r->helpText())
                return r->helpText()->text();
        return std::nullopt;
    }

    MemoryUserDefaults defaults;
    SettingsStore settings { defaults };
    KeepAwakeModule module;
};

TEST_F(KeepAwakeSettingsViewTest, CommandsAreRefusedAddedAndRemoved)
{
    KeepAwakeSettingsView page(settings, &module, {});
    QLineEdit *field = page.commandField();

    field->setText(QString(101, u'x'));
    page.addCustomRule();
    EXPECT_EQ(field->text(), QString(101, u'x'));
    EXPECT_EQ(footer(page), KeepAwakeSettingsPlan::invalidCommand);
    EXPECT_TRUE(settings.value(Keys::keepAwakeCustomRules).isEmpty());

    field->setText(QStringLiteral("  python train.py  "));
    page.addCustomRule();
    EXPECT_TRUE(field->text().isEmpty());
    EXPECT_EQ(footer(page), KeepAwakeSettingsPlan::automaticFooter);
    const WorkloadRule stored { WorkloadKind::custom, QStringLiteral("python train.py"), 0 };
    EXPECT_EQ(settings.value(Keys::keepAwakeCustomRules), QList<WorkloadRule> { stored });
    // Not running: the module is not asked to re-arm automatic mode.
    EXPECT_FALSE(module.autoEnabled());

    QCoreApplication::processEvents();
    QList<QToolButton *> removes = page.findChildren<QToolButton *>(QStringLiteral("removeCommand"));
    ASSERT_EQ(removes.size(), 1);
    removes.first()->click();
    EXPECT_TRUE(settings.value(Keys::keepAwakeCustomRules).isEmpty());
}

TEST_F(KeepAwakeSettingsViewTest, AFullCommandListSaysSo)
{
    QList<WorkloadRule> fifty;
    for (int i = 0; i < 50; ++i)
        fifty.append({ WorkloadKind::custom, QStringLiteral("job %1").arg(i), 0 });
    settings.setValue(Keys::keepAwakeCustomRules, fifty);
    KeepAwakeSettingsView page(settings, &module, {});
    page.commandField()->setText(QStringLiteral("job 50"));
    page.addCustomRule();
    EXPECT_EQ(settings.value(Keys::keepAwakeCustomRules).size(), 50);
    EXPECT_TRUE(page.commandField()->text().isEmpty());
    EXPECT_EQ(footer(page), QStringLiteral("At most 50 commands can keep the computer awake. Remove one to add another."));
    // A repeat clears the message.
    page.commandField()->setText(QStringLiteral("job 1"));
    page.addCustomRule();
    EXPECT_EQ(footer(page), KeepAwakeSettingsPlan::automaticFooter);
}

TEST_F(KeepAwakeSettingsViewTest, ValuesFollowTheStoreAndWritesKeepTheOtherField)
{
    settings.setValue(Keys::keepAwakeGuardrails, GuardrailPolicy { 3, true });
    KeepAwakeSettingsView page(settings, &module, {});
    EXPECT_EQ(labelText(page, QStringLiteral("floorLabel")), QStringLiteral("5%"));
    EXPECT_EQ(labelText(page, QStringLiteral("graceLabel")), QStringLiteral("3m 0s"));

    page.setFloor(22.4);
    EXPECT_EQ(settings.value(Keys::keepAwakeGuardrails), (GuardrailPolicy { 22, true }));
    page.setOnlyWhileCharging(false);
    EXPECT_EQ(settings.value(Keys::keepAwakeGuardrails), (GuardrailPolicy { 22, false }));
    page.setGrace(90.2);
    EXPECT_EQ(settings.value(Keys::keepAwakeGraceSeconds), 90);

    // A change made elsewhere shows at once and leaves a typed command alone.
    page.commandField()->setText(QStringLiteral("half typed"));
    settings.setValue(Keys::keepAwakeGraceSeconds, qint64(900));
    QCoreApplication::processEvents();
    EXPECT_EQ(labelText(page, QStringLiteral("floorLabel")), QStringLiteral("22%"));
    EXPECT_EQ(labelText(page, QStringLiteral("graceLabel")), QStringLiteral("15m 0s"));
    EXPECT_EQ(page.commandField()->text(), QStringLiteral("half typed"));
}

TEST_F(KeepAwakeSettingsViewTest, ModuleStateAndActivity)
{
    const QDateTime now(QDate(2026, 3, 4), QTime(15, 30), QTimeZone::utc());
    KeepAwakePreviewState state;
    state.helper = HelperState::installing;
    state.rules.power = true;
    state.showIn(module);
    QStringList opened;
    KeepAwakeSettingsView::Host host;
    host.openDetail = [&opened](const QString &id) { opened << id; };
    host.now = [now] { return now; };
    KeepAwakeSettingsView page(settings, &module, host);
    EXPECT_EQ(help(page, KeepAwakeSettingsPlan::helperRowTitle), QStringLiteral("Waiting for your password\u2026"));
    EXPECT_EQ(help(page, KeepAwakeSettingsPlan::rulesRowTitle), QStringLiteral("3 of 4 rules on"));
    EXPECT_TRUE(page.activity().nothingYet);
    EXPECT_NE(page.findChild<DSLabel *>(QStringLiteral("nothingYet")), nullptr);

    page.findChild<QAbstractButton *>(KeepAwakeSettingsPlan::rulesButton)->click();
    page.findChild<QAbstractButton *>(KeepAwakeSettingsPlan::helperButton)->click();
    EXPECT_EQ(opened, (QStringList { "keepAwake.rules", "keepAwake.helper" }));

    state.helper = HelperState::ready;
    state.log.entries.append({ now.addSecs(-3600), QStringLiteral("started"), QStringLiteral("cargo"), std::nullopt });
    state.log.entries.append({ now.addSecs(-600), QStringLiteral("stopped"), QStringLiteral("cargo"), std::nullopt });
    state.showIn(module);
    QCoreApplication::processEvents();
    EXPECT_EQ(
        help(page, KeepAwakeSettingsPlan::helperRowTitle), QStringLiteral("Allowed \u2014 the lid can stay closed"));
    EXPECT_FALSE(page.activity().nothingYet);
    ASSERT_EQ(page.activity().summary.size(), 1);
    EXPECT_EQ(page.activity().summary.first().duration, QStringLiteral("50m"));
    EXPECT_EQ(page.activity().log.first().event, QStringLiteral("stopped"));
    EXPECT_EQ(page.findChild<DSLabel *>(QStringLiteral("nothingYet")), nullptr);
}

TEST_F(KeepAwakeSettingsViewTest, StepAwaySection)
{
    StepAwaySettingsSection section(settings, nullptr);
    // A new install: everything put back, every forwarded kind on, 4 h.
    EXPECT_EQ(labelText(section, QStringLiteral("stepAwayCapLabel")), QStringLiteral("4 h"));
    for (const auto &kind : StepAwaySettingsPlan::forwardKinds())
        EXPECT_TRUE(settings.value(Keys::awayForward(kind.first))) << kind.first.toStdString();
    EXPECT_EQ(settings.value(Keys::awayAfterUnlock), AwayAfterUnlock::restore);

    section.setMethod(LockMethod::shortcut());
    EXPECT_EQ(section.statusText(), QStringLiteral("Ready \u2014 uses the Lock Screen shortcut (Super+L)"));
    section.setMethod(LockMethod::unavailable(LockMethod::Reason::noAccessibility));
    EXPECT_TRUE(section.statusText().startsWith(QStringLiteral("Unavailable \u2014 ")));

    section.appField()->setText(QString(81, u'a'));
    section.addAwayApp();
    EXPECT_EQ(section.appField()->text(), QString(81, u'a'));
    section.appField()->setText(QStringLiteral("  Zoom "));
    section.addAwayApp();
    EXPECT_TRUE(section.appField()->text().isEmpty());
    EXPECT_EQ(settings.value(Keys::awayScreenNeedingExtra), QStringList { QStringLiteral("Zoom") });

    section.setCapHours(12.3);
    section.setForward(QStringLiteral("git.ciFail"), false);
    section.setAfterUnlock(AwayAfterUnlock::stop);
    QCoreApplication::processEvents();
    EXPECT_EQ(labelText(section, QStringLiteral("stepAwayCapLabel")), QStringLiteral("12 h"));
    EXPECT_FALSE(settings.value(Keys::awayForward(QStringLiteral("git.ciFail"))));
    EXPECT_EQ(settings.value(Keys::awayAfterUnlock), AwayAfterUnlock::stop);
    QToolButton *remove = section.findChild<QToolButton *>(QStringLiteral("remove.Zoom"));
    ASSERT_NE(remove, nullptr);
    remove->click();
    EXPECT_TRUE(settings.value(Keys::awayScreenNeedingExtra).isEmpty());
}

TEST(KeepAwakeSettingsSnapshots, RenderTheSettingsAndTheStepAwaySheet)
{
    registerKeepAwakeSettingsSnapshots();
    const QString dir = QStringLiteral(QUENDLE_SNAPSHOT_DIR);
    QDir().mkpath(dir);
    EXPECT_EQ(SnapshotCatalogue::writeAll(dir, QStringLiteral("keepawake-settings/")), 2);
    EXPECT_EQ(SnapshotCatalogue::writeAll(dir, QStringLiteral("stepaway/s")), 6);
}

} // namespace
} // namespace quendle
