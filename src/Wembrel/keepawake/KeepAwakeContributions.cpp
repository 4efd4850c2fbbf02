#include "Wembrel/keepawake/KeepAwakeContributions.h"

#include "DesignSystem/tokens/DSColor.h"
#include "Wembrel/app/ModuleContributions.h"
#include "Wembrel/keepawake/AwakeRadarPage.h"
#include "Wembrel/keepawake/ClosedLidHelperPage.h"
#include "Wembrel/keepawake/ClosedLidSafetyCard.h"
#include "Wembrel/keepawake/KeepAwakeModule.h"
#include "Wembrel/keepawake/KeepAwakeRulesEditor.h"
#include "Wembrel/notch/NotchModel.h"
#include "Wembrel/panel/HomeStatusChips.h"
#include "Wembrel/panel/PanelFocusTag.h"
#include "Wembrel/stepaway/AwayController.h"
#include "Wembrel/stepaway/AwayReturnCard.h"
#include "Wembrel/stepaway/StepAwayFeature.h"
#include "Wembrel/stepaway/StepAwaySheet.h"
#include "WembrelCore/keepawake/KeepAwakeMetrics.h"
#include "WembrelCore/keepawake/KeepAwakeSettingsPlan.h"
#include "WembrelCore/keepawake/StepAwayKeys.h"
#include "WembrelCore/keepawake/StepAwayRecords.h"
#include "WembrelCore/phone/PhoneKeys.h"
#include "WembrelCore/settings/SettingsStore.h"

#include <QAbstractButton>
#include <QApplication>

namespace quendle::KeepAwakeContributions {

namespace {

const QString keepAwakeTitle = QStringLiteral("Keep awake");

void addStepAwayPages(KeepAwakeModule &module, StepAwayFeature &away, ModuleContributions &contributions)
{
    KeepAwakeModule *keepAwake = &module;
    StepAwayFeature *stepAway = &away;
    SettingsStore *store = contributions.views().settings;
    DetailPage sheet;
    sheet.route = StepAway::sheetDetailID;
    sheet.needs = { KeepAwakeModule::moduleID };
    sheet.make = [keepAwake, stepAway](const DetailPageInputs &in) -> QWidget * {
        if (!in.settings)
            return nullptr;
        return new StepAwaySheetView(keepAwake, *in.settings, in.model, stepAway->phoneStatus(), stepAway->sheetHost());
    };
    sheet.title = [] { return QStringLiteral("Step away"); };
    if (store)
        sheet.height = [store](double) -> std::optional<double> {
            return StepAwayMetrics::sheet(
                StepAway::asksAboutPhone(store->value(Keys::awayPhoneAsked), store->value(Keys::phoneViaReminders)));
        };
    contributions.addDetailPage(std::move(sheet));

    // The account of the last away period, from the one away controller.
    DetailPage account;
    account.route = QStringLiteral("keepAwake.awayReturn");
    account.make = [stepAway](const DetailPageInputs &in) -> QWidget * {
        return new AwayReturnCard(&stepAway->controller(), *in.model, stepAway->scheduler());
    };
    account.title = [] { return QStringLiteral("While you were away"); };
    contributions.addDetailPage(std::move(account));

    // Put back what an earlier away period silenced, and at quit what this one did.
    contributions.atLaunch([stepAway] { stepAway->controller().restoreAtLaunch(); });
    contributions.atQuit([stepAway] { stepAway->controller().restoreForQuit(); });
}

} // namespace

void add(KeepAwakeModule &module, ModuleContributions &contributions)
{
    KeepAwakeModule *keepAwake = &module;
    NotchModel *notch = contributions.views().model;
    const auto title = [] { return keepAwakeTitle; };

    DetailPage rules;
    rules.route = QStringLiteral("keepAwake.rules");
    rules.needs = { KeepAwakeModule::moduleID };
    rules.make = [keepAwake](const DetailPageInputs &in) -> QWidget * {
        return new KeepAwakeRulesView(KeepAwakeRulesView::moduleSource(*keepAwake), *in.model);
    };
    rules.title = title;
    contributions.addDetailPage(std::move(rules));

    DetailPage radar;
    radar.route = QStringLiteral("keepAwake.radar");
    radar.needs = { KeepAwakeModule::moduleID };
    radar.make
        = [keepAwake](const DetailPageInputs &in) -> QWidget * { return new AwakeRadarPage(*keepAwake, in.model); };
    radar.title = title;
    radar.height = [keepAwake, notch](
                       double) -> std::optional<double> { return AwakeRadarPage::layoutFor(*keepAwake, notch).height; };
    contributions.addDetailPage(std::move(radar));

    // The helper page shows the closed-lid limits below its status.
    DetailPage helper;
    helper.route = KeepAwakeSettingsPlan::helperDetailID;
    helper.needs = { KeepAwakeModule::moduleID };
    helper.make = [keepAwake, notch](const DetailPageInputs &in) -> QWidget * {
        return new ClosedLidHelperPage(*keepAwake, in.settings, in.model,
            [keepAwake, notch](SettingsStore &settings, QWidget *parent) -> QWidget * {
                return new ClosedLidSafetyCard(settings, keepAwake, notch, parent);
            });
    };
    helper.title = title;
    helper.height = [keepAwake](double) -> std::optional<double> {
        return KeepAwakeMetrics::helperDetail(keepAwake->helper() != HelperState::ready);
    };
    contributions.addDetailPage(std::move(helper));

    // The panel sizes itself to the keep-awake view's own height.
    contributions.addSectionHeight(SurfaceSection::keepAwake, [keepAwake, notch](double) -> std::optional<double> {
        return KeepAwakePanel::layoutFor(*keepAwake, KeepAwakePanel::budgetOf(notch)).height;
    });
    contributions.addHomeChip([keepAwake](NotchModel &model) { return homeChip(*keepAwake, model); });

    if (StepAwayFeature *away = module.stepAway())
        addStepAwayPages(module, *away, contributions);
}

KeepAwakePanel::Host panelHost(KeepAwakeModule &module)
{
    const ViewContext &views = module.views();
    KeepAwakePanel::Host host;
    host.model = views.model;
    host.settings = views.settings;
    if (StepAwayFeature *away = module.stepAway()) {
        host.stepAwayAvailable = [away] { return away->available(); };
        host.openStepAway = [away] { away->openSheet(); };
    }
    host.runningApps = [] { return KeepAwakePanel::systemRunningApps(); };
    return host;
}

KeepAwakeSettingsView::Host settingsHost(KeepAwakeModule &module)
{
    const ViewContext &views = module.views();
    KeepAwakeSettingsView::Host page;
    page.settings = views.settings;
    page.away = module.stepAway() ? &module.stepAway()->controller() : nullptr;
    // Opens its panel pages like every settings button.
    NotchModel *notch = views.model;
    SettingsStore *settings = views.settings;
    const std::function<bool()> paused = views.paused;
    if (notch && settings)
        page.openDetail = [notch, settings, paused](const QString &routeID) {
            const QString moduleID = KeepAwakeModule::moduleID;
            switch (KeepAwakeSettingsPlan::openDetail(paused && paused(), settings->moduleEnabled(moduleID))) {
            case KeepAwakeSettingsPlan::OpenDetail::beep:
                QApplication::beep();
                return;
            case KeepAwakeSettingsPlan::OpenDetail::moduleOnly:
                notch->openModule(moduleID);
                notch->openPinnedEditor(std::nullopt, moduleID);
                return;
            case KeepAwakeSettingsPlan::OpenDetail::moduleAndDetail:
                notch->openModule(moduleID);
                notch->openPinnedEditor(routeID, moduleID);
                return;
            }
        };
    return page;
}

QWidget *homeChip(const KeepAwakeModule &module, NotchModel &model)
{
    if (!module.session() && !module.ruleHolding() && !module.stay())
        return nullptr;
    const auto open = [&model] { model.openModule(KeepAwakeModule::moduleID); };
    auto *pill = new HomeHeaderPill(QStringLiteral("sun.max"), DS::Color::ok, DS::Color::HomeV62::awakeFill,
        QStringLiteral("Open Keep awake"), open, QStringLiteral("Awake"));
    pill->button()->setAccessibleName(QStringLiteral("Awake. Open Keep awake"));
    PanelFocusEntry entry;
    entry.item = { QStringLiteral("home.awake"), HomeCanvas::Slot { -1, -1, 1, 1 } };
    entry.label = keepAwakeTitle;
    entry.activate = open;
    PanelFocusTag::attach(pill, entry);
    return pill;
}

} // namespace quendle::KeepAwakeContributions
