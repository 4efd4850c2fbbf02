#include "Wembrel/keepawake/KeepAwakeViewSnapshots.h"

#include "DesignSystem/snapshots/SnapshotKit.h"
#include "DesignSystem/tokens/DSChrome.h"
#include "Wembrel/keepawake/KeepAwakeModule.h"
#include "Wembrel/keepawake/KeepAwakeSettingsView.h"
#include "Wembrel/stepaway/StepAwaySettings.h"
#include "Wembrel/stepaway/StepAwaySheet.h"
#include "WembrelCore/hotkeys/HotkeyKeys.h"
#include "WembrelCore/keepawake/KeepAwakeKeys.h"
#include "WembrelCore/keepawake/StepAwayKeys.h"
#include "WembrelCore/phone/PhoneKeys.h"
#include "WembrelCore/settings/MemoryUserDefaults.h"
#include "WembrelCore/settings/SettingsStore.h"

#include <QLineEdit>
#include <QTimeZone>
#include <QVBoxLayout>

#include <memory>

namespace quendle {

namespace {

const QDateTime kSettingsSnapshotNow(QDate(2026, 3, 4), QTime(15, 30), QTimeZone::utc());
const QColor kSettingsSnapshotBackdrop(0x1E, 0x1E, 0x20);

// The settings, the module and the appearance of one picture, kept alive as long as its view.
class KeepAwakeSettingsSnapshotDesk : public QObject {
public:
    explicit KeepAwakeSettingsSnapshotDesk(QObject *parent, bool chrome)
        : QObject(parent)
    {
        if (chrome)
            appearance = std::make_unique<DS::Chrome::AppearanceScope>(true);
    }
    std::unique_ptr<DS::Chrome::AppearanceScope> appearance;
    MemoryUserDefaults defaults;
    SettingsStore settings { defaults };
    KeepAwakeModule module;
    StepAwayPhoneStatus phone { StepAwayPhoneStatus::Checks {} };
};

KeepAwakeLog keepAwakeSettingsSnapshotLog()
{
    KeepAwakeLog log;
    struct Hold {
        int startMinutesAgo;
        int minutes;
        QString reason;
        QString opens;
        QString closes;
    };
    const QList<Hold> holds { { 3000, 130, QStringLiteral("Claude Code"), QStringLiteral("autoHold"),
                                  QStringLiteral("autoRelease") },
        { 2000, 60, QStringLiteral("manual 1h"), QStringLiteral("started"), QStringLiteral("stopped") },
        { 1200, 42, QStringLiteral("cargo"), QStringLiteral("autoHold"), QStringLiteral("autoRelease") },
        { 300, 95, QStringLiteral("Closed lid"), QStringLiteral("closedLidOn"), QStringLiteral("closedLidOff") },
        { 60, 12, QStringLiteral("manual 15m"), QStringLiteral("started"), QStringLiteral("stopped") } };
    for (const Hold &hold : holds) {
        const QDateTime start = kSettingsSnapshotNow.addSecs(-60 * qint64(hold.startMinutesAgo));
        log.entries.append({ start, hold.opens, hold.reason, 80 });
        log.entries.append({ start.addSecs(60 * qint64(hold.minutes)), hold.closes, hold.reason, 74 });
    }
    return log;
}

QWidget *keepAwakeSettingsSnapshotPage(bool refused)
{
    auto *root = new QWidget;
    root->setFixedWidth(680);
    auto *desk = new KeepAwakeSettingsSnapshotDesk(root, true);
    desk->settings.setValue(Keys::keepAwakeCustomRules,
        QList<WorkloadRule> { { WorkloadKind::custom, QStringLiteral("python train.py"), 0 },
            { WorkloadKind::custom, QStringLiteral("rsync -a backup/"), 0 } });
    desk->settings.setValue(Keys::keepAwakeGraceSeconds, qint64(90));
    desk->settings.setValue(Keys::awayScreenNeedingExtra, QStringList { QStringLiteral("Zoom") });
    KeepAwakePreviewState state;
    state.helper = refused ? HelperState::notInstalled : HelperState::ready;
    state.rules.power = true;
    if (!refused)
        state.log = keepAwakeSettingsSnapshotLog();
    state.showIn(desk->module);
    KeepAwakeSettingsView::Host host;
    host.now = [] { return kSettingsSnapshotNow; };
    auto *page = new KeepAwakeSettingsView(desk->settings, &desk->module, host);
    page->stepAwaySection()->setMethod(LockMethod::privateAPI());
    if (refused) {
        page->commandField()->setText(QStringLiteral("a\ttab"));
        page->addCustomRule();
    }
    auto *column = new QVBoxLayout(root);
    column->setContentsMargins(16, 16, 16, 16);
    column->addWidget(page);
    return root;
}

QWidget *keepAwakeSettingsSnapshotAway(bool unavailable)
{
    auto *root = new QWidget;
    root->setFixedWidth(680);
    auto *desk = new KeepAwakeSettingsSnapshotDesk(root, true);
    desk->settings.setValue(
        Keys::awayScreenNeedingExtra, QStringList { QStringLiteral("Zoom"), QStringLiteral("obs") });
    desk->settings.setValue(Keys::awayForward(QStringLiteral("git.ciFail")), false);
    desk->settings.setValue(Keys::awayCapHours, 6.0);
    auto *section = new StepAwaySettingsSection(desk->settings, nullptr);
    section->setMethod(
        unavailable ? LockMethod::unavailable(LockMethod::Reason::noAccessibility) : LockMethod::privateAPI());
    auto *column = new QVBoxLayout(root);
    column->setContentsMargins(16, 16, 16, 16);
    column->addWidget(section);
    column->addStretch(1);
    return root;
}

enum class SheetSnapshot { asking, phoneReady, testSent, installing };

QWidget *keepAwakeSettingsSnapshotSheet(SheetSnapshot kind)
{
    auto *root = new QWidget;
    auto *desk = new KeepAwakeSettingsSnapshotDesk(root, false);
    KeepAwakePreviewState state;
    state.helper = kind == SheetSnapshot::installing ? HelperState::installing
        : kind == SheetSnapshot::asking              ? HelperState::notInstalled
                                                     : HelperState::ready;
    const KeepAwakeReason reason { KeepAwakeReason::Workload { WorkloadKind::agent, QStringLiteral("claude") } };
    if (kind != SheetSnapshot::installing)
        state.autoState.value = KeepAwakeRuleState::Awake { reason };
    state.showIn(desk->module);
    if (kind != SheetSnapshot::asking) {
        desk->settings.setValue(Keys::awayPhoneAsked, true);
        desk->settings.setValue(Keys::phoneViaReminders, kind != SheetSnapshot::installing);
    }
    desk->phone.setStatus(StepAway::PhoneStatus::ready);
    StepAwaySheetView::Host host;
    host.sendTest = [](const QString &, const QString &, std::function<void(std::optional<QString>)> done) {
        done(std::nullopt);
    };
    auto *sheet = new StepAwaySheetView(&desk->module, desk->settings, nullptr, desk->phone, host);
    if (kind == SheetSnapshot::testSent)
        sheet->sendTest();
    auto *column = snapshot::column({ sheet }, 12, {});
    column->layout()->setAlignment(sheet, Qt::Alignment());
    sheet->setFixedWidth(560);
    desk->setParent(column);
    delete root;
    return column;
}

} // namespace

void registerKeepAwakeSettingsSnapshots()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    snapshot::add(
        QStringLiteral("keepawake-settings/page"), QSize(680, 1640),
        [] { return keepAwakeSettingsSnapshotPage(false); }, {}, kSettingsSnapshotBackdrop);
    snapshot::add(
        QStringLiteral("keepawake-settings/page-refused-command"), QSize(680, 1640),
        [] { return keepAwakeSettingsSnapshotPage(true); }, {}, kSettingsSnapshotBackdrop);
    snapshot::add(
        QStringLiteral("stepaway/settings"), QSize(680, 640), [] { return keepAwakeSettingsSnapshotAway(false); }, {},
        kSettingsSnapshotBackdrop);
    snapshot::add(
        QStringLiteral("stepaway/settings-unavailable"), QSize(680, 660),
        [] { return keepAwakeSettingsSnapshotAway(true); }, {}, kSettingsSnapshotBackdrop);
    snapshot::add(QStringLiteral("stepaway/sheet-asking"), QSize(592, 300),
        [] { return keepAwakeSettingsSnapshotSheet(SheetSnapshot::asking); });
    snapshot::add(QStringLiteral("stepaway/sheet-phone-ready"), QSize(592, 280),
        [] { return keepAwakeSettingsSnapshotSheet(SheetSnapshot::phoneReady); });
    snapshot::add(QStringLiteral("stepaway/sheet-test-sent"), QSize(592, 280),
        [] { return keepAwakeSettingsSnapshotSheet(SheetSnapshot::testSent); });
    snapshot::add(QStringLiteral("stepaway/sheet-helper-installing"), QSize(592, 280),
        [] { return keepAwakeSettingsSnapshotSheet(SheetSnapshot::installing); });
}

} // namespace quendle
