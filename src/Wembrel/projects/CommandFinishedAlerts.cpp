#include "Wembrel/projects/CommandFinishedAlerts.h"

#include "Wembrel/app/EventDelivery.h"
#include "Wembrel/app/ModuleContext.h"
#include "Wembrel/events/HookInbox.h"
#include "Wembrel/platform/PlatformServices.h"
#include "WembrelCore/agents/AgentKeys.h"
#include "WembrelCore/events/EventRequest.h"
#include "WembrelCore/events/EventTexts.h"
#include "WembrelCore/events/TerminalPicker.h"
#include "WembrelCore/integrations/CommandInbox.h"
#include "WembrelCore/notch/NotchClock.h"
#include "WembrelCore/settings/SettingObserver.h"
#include "WembrelCore/settings/SettingsStore.h"

using namespace Qt::StringLiterals;

namespace quendle {

namespace {
constexpr int commandAlertPriority = 70;
}

CommandFinishedAlerts::CommandFinishedAlerts(ModuleContext &context, Options options, QObject *parent)
    : QObject(parent)
    , m_ctx(context)
    , m_options(std::move(options))
{
    HookInbox *inbox = context.inbox();
    if (!inbox)
        return;
    SettingsStore *settings = &context.settings();
    inbox->add(this,
        { CommandInbox::inboxPrefix, [settings] { return settings->value(Keys::commandHookEnabled); },
            [this](const QByteArray &bytes) {
                if (const auto finished = CommandInbox::parse(bytes))
                    handle(*finished);
            } });
    m_setting = new SettingObserver(*settings, this);
    m_setting->follow(Keys::commandHookEnabled);
    connect(m_setting, &SettingObserver::changed, inbox, &HookInbox::sync);
    inbox->sync();
}

CommandFinishedAlerts::~CommandFinishedAlerts()
{
    if (HookInbox *inbox = m_ctx.inbox()) {
        inbox->removeAll(this);
        inbox->sync();
    }
}

void CommandFinishedAlerts::handle(const CommandFinished &command)
{
    SettingsStore &settings = m_ctx.settings();
    if (!settings.value(Keys::commandHookEnabled))
        return;
    settings.record(Keys::commandHookLastEvent, std::optional<QDateTime>(NotchClock::now()));
    // Before the frontmost test: a command kept quiet still uses up its name's interval.
    HookInbox *inbox = m_ctx.inbox();
    if (inbox && !inbox->allowAlert(u"cmd:"_s + command.name))
        return;
    if (settings.value(Keys::commandHookOnlyBackground) && m_options.frontmostApp) {
        if (const std::optional<QString> front = m_options.frontmostApp();
            front && (front == command.app || TerminalPicker::preference().contains(*front)))
            return;
    }
    EventRequest event;
    event.kind = u"projects.commandFinished"_s;
    event.moduleID = u"projects"_s;
    event.priority = commandAlertPriority;
    event.left = EarContent::symbolText(
        command.exitCode == 0 ? u"checkmark.circle.fill"_s : u"xmark.circle.fill"_s, command.name);
    event.right = EarContent::text(DurationText::shortText(command.seconds));
    event.title = CommandToastText::title(command);
    event.body = CommandToastText::detail(command);
    event.key = command.name;
    if (m_options.deliver) {
        m_options.deliver(event);
        return;
    }
    // The card's button brings back where the command ran.
    EventButtons buttons;
    buttons.actions.append(CardAction::forApp(command.app, m_ctx.platform().opener()));
    m_ctx.deliverEvent(event, buttons);
}

} // namespace quendle
