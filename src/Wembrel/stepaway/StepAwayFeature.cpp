#include "Wembrel/stepaway/StepAwayFeature.h"

#include "Wembrel/ai/AgentTurns.h"
#include "Wembrel/alerts/AlertHistoryService.h"
#include "Wembrel/app/AppBundle.h"
#include "Wembrel/app/DesktopOpener.h"
#include "Wembrel/app/ModuleContext.h"
#include "Wembrel/app/Notifier.h"
#include "Wembrel/notch/NotchScheduler.h"
#include "Wembrel/platform/PlatformServices.h"
#include "Wembrel/stepaway/AwayController.h"
#include "Wembrel/stepaway/AwayPhone.h"
#include "Wembrel/stepaway/KeepAwakeForAway.h"
#include "WembrelCore/hotkeys/HotkeyKeys.h"
#include "WembrelCore/keepawake/StepAwayKeys.h"
#include "WembrelCore/keepawake/StepAwaySilencer.h"
#include "WembrelCore/keepawake/StepAwaySystem.h"
#include "WembrelCore/phone/ReminderChannel.h"
#include "WembrelCore/settings/SettingsStore.h"
#include "WembrelCore/timers/ClockFormat.h"

#include <QApplication>

namespace quendle {

StepAwayFeature::StepAwayFeature(ModuleContext &context, ViewContext views)
    : m_context(context)
    , m_views(std::move(views))
{
    SettingsStore &settings = context.settings();
    PlatformServices &platform = context.platform();
    UserDefaults &defaults = settings.defaults();
    // Reads what an earlier away period muted (also after a crash).
    m_silencer = std::make_unique<StepAwaySilencer>(defaults, platform.outputMuter());
    m_phone = std::make_unique<AwayPhone>(
        settings, platform.reminders(), defaults, platform.secrets(), platform.http(), AppBundle::isRelease());
    m_scheduler = std::make_unique<QtNotchScheduler>();
    ModuleContext *ctx = &context;
    AwayPhone *phone = m_phone.get();
    AwayController::Hooks hooks;
    hooks.appendHistory = [ctx](const QString &kind, const QString &moduleID, const QString &title, const QString &text,
                              const QDateTime &date) {
        if (auto *history = ctx->services().find<AlertHistoryService>())
            history->record(kind, moduleID, title, text, date);
    };
    hooks.phoneConfigured = [phone] { return phone->configured(); };
    hooks.sendToPhone = [ctx, phone](const QString &title, const QString &body, bool direct,
                            std::function<void(std::optional<QString>)> done) {
        phone->send(title, body, direct, ctx->platform().stepAway().screenLocked().value_or(false), std::move(done));
    };
    hooks.completePhoneReminders = [phone](const QDateTime &since) { phone->completeSent(since); };
    hooks.notify = [ctx](const QString &title, const QString &body, bool sound) {
        ctx->platform().notifier().post(title, body, sound);
    };
    hooks.beep = [] { QApplication::beep(); };
    hooks.paused = [paused = m_views.paused] { return paused && paused(); };
    hooks.openTerminal = [ctx] { ctx->platform().opener().openTerminal(); };
    hooks.hotkeyText = [ctx] { return std::optional<QString>(ctx->settings().value(Keys::awayHotkey).display()); };
    hooks.uses24Hour = ClockFormat::systemUses24Hour();
    m_away
        = std::make_unique<AwayController>(settings, platform.stepAway(), *m_silencer, *m_scheduler, std::move(hooks));
    // The tally hears of the sessions running when the user leaves.
    m_away->runningAgents = [ctx] {
        AgentTurns *agents = ctx->services().find<AgentTurns>();
        return agents ? agents->runningAgentKeys() : QSet<QString>();
    };
    ReminderStore *reminders = platform.reminders();
    StepAwayPhoneStatus::Checks checks;
    // Reads only the build kind and whether a store exists: safe off the main thread.
    checks.status
        = [reminders, &defaults] { return ReminderChannel(reminders, defaults, AppBundle::isRelease()).status(); };
    m_phoneStatus.setChecks(std::move(checks));
}

StepAwayFeature::~StepAwayFeature()
{
    if (m_away)
        m_away->configure(nullptr, nullptr);
}

StepAwaySheetView::Host StepAwayFeature::sheetHost() const
{
    StepAwaySheetView::Host sheet;
    AwayController *away = m_away.get();
    ModuleContext *ctx = &m_context;
    AwayPhone *phone = m_phone.get();
    sheet.stepAway = [away](bool silence) { away->begin(silence, false); };
    sheet.sendTest = [ctx, phone](
                         const QString &title, const QString &body, std::function<void(std::optional<QString>)> done) {
        phone->send(title, body, true, ctx->platform().stepAway().screenLocked().value_or(false), std::move(done));
    };
    return sheet;
}

bool StepAwayFeature::available() const
{
    return !m_away->isAway() && m_away->method().kind != LockMethod::Kind::unavailable;
}

void StepAwayFeature::openSheet()
{
    m_away->openKeepAwakeDetail(StepAway::sheetDetailID);
}

void StepAwayFeature::link(KeepAwakeModule &module)
{
    if (!m_link)
        m_link = std::make_unique<KeepAwakeForAway>(module);
    m_away->configure(&m_context, m_link.get());
}

void StepAwayFeature::request()
{
    m_away->request();
}

void StepAwayFeature::noteNeedsYou(const QString &session, const QString &agent, const QString &project)
{
    m_away->noteNeedsYou(session, agent, project, std::nullopt);
}

void StepAwayFeature::noteFinished(const QString &session, const QString &agent, const QString &project)
{
    m_away->noteFinished(session, agent, project);
}

bool StepAwayFeature::away()
{
    return m_away->isAway();
}

std::optional<int> StepAwayFeature::recordAway(
    const QString &kind, const QString &title, const QString &body, const QDateTime &date)
{
    return m_away->recordAway(kind, title, body, date);
}

bool StepAwayFeature::mayForward(const QString &kind, const QString &key, const QDateTime &date)
{
    return m_away->mayForward(kind, key, date);
}

void StepAwayFeature::forwardToPhone(const QString &title, const QString &body, std::optional<int> entry)
{
    m_away->forwardToPhone(title, body, entry);
}

} // namespace quendle
