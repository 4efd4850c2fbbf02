#include "Wembrel/ai/AIContributions.h"

#include "Wembrel/agents/AgentAskCenter.h"
#include "Wembrel/agents/AgentAskView.h"
#include "Wembrel/agents/TerminalWindowOpener.h"
#include "Wembrel/ai/AIModule.h"
#include "Wembrel/ai/SessionDetailView.h"
#include "Wembrel/app/ModuleContext.h"
#include "Wembrel/app/ModuleContributions.h"
#include "Wembrel/notch/NotchModel.h"
#include "Wembrel/panel/AdaptiveSections.h"
#include "WembrelCore/agents/AISessionDetail.h"
#include "WembrelCore/health/FeatureHealth.h"

namespace quendle::AIContributions {

namespace {

// The terminal of a session brought forward, while the app offers that.
void aiFocusTerminal(const ViewContext &views, const std::optional<QString> &app, const std::optional<QString> &tty)
{
    ServiceDirectory *services = views.services();
    if (TerminalWindowOpener *terminals = services ? services->find<TerminalWindowOpener>() : nullptr)
        terminals->focusSessionTerminal(app, tty);
}

} // namespace

AIPanel::Host panelHost(AIModule &module)
{
    const ViewContext &views = module.views();
    AIPanel::Host host;
    host.model = views.model;
    host.settings = views.settings;
    // The rows reach the terminals and the approval card.
    host.rowActions.focusTerminal = [views](const std::optional<QString> &app, const std::optional<QString> &tty,
                                        const QString &) { aiFocusTerminal(views, app, tty); };
    AgentAskCenter *center = &module.askCenter();
    host.rowActions.showAsk = [center](const QString &id) { center->review(id); };
    return host;
}

void add(AIModule &module, ModuleContributions &contributions)
{
    AIModule *ai = &module;
    const ViewContext views = contributions.views();
    const QString moduleID = AIModule::moduleID;

    DetailPage session;
    session.route = QStringLiteral("ai.session");
    session.needs = { moduleID };
    session.make = [ai](const DetailPageInputs &in) -> QWidget * {
        AIPanel::Host page = panelHost(*ai);
        page.model = in.model;
        return makeAISessionDetailPage(*ai, page);
    };
    session.title = [ai] { return aiSessionDetailTitle(*ai); };
    session.height = [ai](double) -> std::optional<double> { return aiSessionDetailHeight(*ai); };
    contributions.addDetailPage(std::move(session));

    // Agents' permission requests: the card on the "ai.ask" page, opened when
    // one arrives; the terminal behind a request brought forward on request.
    DetailPage ask;
    ask.route = QStringLiteral("ai.ask");
    ask.make = [ai, views](const DetailPageInputs &in) -> QWidget * {
        auto *view = new AgentAskView(ai->askCenter());
        NotchModel *model = in.model;
        view->onHeightChanged = [model](double) { model->adaptiveContentChanged(); };
        view->onOpenTerminal
            = [views](const AgentAskRequest &request) { aiFocusTerminal(views, request.app, request.tty); };
        return view;
    };
    contributions.addDetailPage(std::move(ask));

    // Pages of parts this build does not have yet.
    for (const QString &route :
        { QStringLiteral("ai.setup.list"), QStringLiteral("ai.setup.fix"), QStringLiteral("ai.cleanup.list") }) {
        DetailPage missing;
        missing.route = route;
        missing.needs = { moduleID };
        contributions.addDetailPage(std::move(missing));
    }

    if (NotchModel *notch = views.model) {
        module.askCenter().openPage = [notch] {
            if (notch->presentation() != NotchPresentation::expanded)
                notch->openModule(QStringLiteral("home"));
            notch->openDetail(QStringLiteral("ai.ask"));
        };
    }

    // The panel sizes itself from the module's state.
    SettingsStore *settings = views.settings;
    ModuleRegistry *registry = views.registry;
    if (settings && registry)
        contributions.addSectionHeight(
            SurfaceSection::ai, [ai, settings, registry](double budget) -> std::optional<double> {
                if (!RuntimeAdaptive::isLive(AIModule::moduleID, FeatureHealth::shared(), *settings, *registry))
                    return std::nullopt;
                return AIPanel::layoutFor(*ai, panelHost(*ai), budget).height;
            });
}

} // namespace quendle::AIContributions
