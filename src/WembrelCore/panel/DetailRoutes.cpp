#include "WembrelCore/panel/DetailRoutes.h"

#include "WembrelCore/navigation/HeroID.h"
#include "WembrelCore/navigation/NavRoutes.h"
#include "WembrelCore/settings/ModuleCatalog.h"

namespace quendle::DetailRoutes {

const QList<Rule> &rules()
{
    using C = ModuleClass;
    static const QList<Rule> table{
        {QStringLiteral("inbox"), {}, Page::inbox},
        {QStringLiteral("dockEditor"), {}, Page::dockEditor},
        {QStringLiteral("cleaning"), {}, Page::cleaning},
        {QStringLiteral("keepAwake.rules"), {{QStringLiteral("keepAwake"), C::keepAwake}}, Page::keepAwakeRules},
        {QStringLiteral("keepAwake.radar"), {{QStringLiteral("keepAwake"), C::keepAwake}}, Page::keepAwakeRadar},
        {QStringLiteral("keepAwake.helper"), {{QStringLiteral("keepAwake"), C::keepAwake}}, Page::keepAwakeHelper},
        {QStringLiteral("keepAwake.stepAway"), {{QStringLiteral("keepAwake"), C::keepAwake}}, Page::stepAway},
        {QStringLiteral("keepAwake.awayReturn"), {}, Page::awayReturn},
        {QStringLiteral("runtime.detail"),
         {{QStringLiteral("devServers"), C::devServers},
          {QStringLiteral("docker"), C::docker},
          {QStringLiteral("projects"), C::projects}},
         Page::runtimeDetail},
        {QStringLiteral("ai.session"), {{QStringLiteral("ai"), C::ai}}, Page::aiSession},
        {QStringLiteral("ai.ask"), {}, Page::aiAsk},
        {QStringLiteral("ai.setup.list"), {{QStringLiteral("ai"), C::ai}}, Page::aiSetupList},
        {QStringLiteral("ai.setup.fix"), {{QStringLiteral("ai"), C::ai}}, Page::aiSetupFix},
        {QStringLiteral("ai.cleanup.list"), {{QStringLiteral("ai"), C::ai}}, Page::aiCleanupList},
        {QStringLiteral("clipboard.snippet"), {{QStringLiteral("clipboard"), C::clipboard}}, Page::snippetEditor},
        {QStringLiteral("audio.rules"), {{QStringLiteral("audio"), C::audio}}, Page::audioRules},
    };
    return table;
}

Page resolve(const QString &id, const Facts &facts)
{
    for (const Rule &rule : rules()) {
        if (rule.id != id)
            continue;
        bool holds = true;
        for (const Requirement &r : rule.requirements)
            holds = holds && facts.isA && facts.isA(r.moduleID, r.cls);
        if (holds)
            return rule.page;
    }
    const bool present = facts.hasModule && facts.hasModule(id);
    if (present && facts.enabled && facts.enabled(id))
        return Page::moduleView;
    return Page::turnOn;
}

QString title(const QString &id, const TitleSources &sources)
{
    const auto from = [](const std::function<QString()> &source) { return source ? source() : QString(); };
    if (id == QLatin1String("inbox"))
        return QStringLiteral("Notifications");
    if (id == QLatin1String("dockEditor"))
        return QStringLiteral("Edit Dock");
    if (id == QLatin1String("keepAwake.rules") || id == QLatin1String("keepAwake.radar")
        || id == QLatin1String("keepAwake.helper"))
        return QStringLiteral("Keep awake");
    if (id == QLatin1String("audio.rules"))
        return QStringLiteral("Audio");
    if (id == QLatin1String("keepAwake.stepAway"))
        return QStringLiteral("Step away");
    if (id == QLatin1String("keepAwake.awayReturn"))
        return QStringLiteral("While you were away");
    if (id == QLatin1String("runtime.detail"))
        return from(sources.runtimeDetail);
    if (id == QLatin1String("ai.session"))
        return from(sources.aiSession);
    if (id == QLatin1String("ai.ask"))
        return from(sources.aiAsk);
    if (id == QLatin1String("ai.setup.list") || id == QLatin1String("ai.setup.fix"))
        return sources.aiSetup ? sources.aiSetup(id) : QString();
    if (id == QLatin1String("ai.cleanup.list"))
        return from(sources.aiCleanup);
    if (id == QLatin1String("clipboard.snippet"))
        return sources.newSnippet && !sources.newSnippet() ? QStringLiteral("Edit snippet")
                                                           : QStringLiteral("New snippet");
    const auto descriptor = ModuleCatalog::descriptor(id);
    return descriptor ? descriptor->title : QString();
}

std::optional<QString> titleHero(const QString &id, const std::optional<QString> &owner)
{
    if (NavRoutes::bandTitleDetails().contains(id))
        return owner ? std::optional<QString>(HeroID::element(*owner, QStringLiteral("title"))) : std::nullopt;
    if (NavRoutes::linkTitleDetails().contains(id))
        return HeroID::element(id, QStringLiteral("title"));
    return owner ? std::optional<QString>(HeroID::element(*owner, QStringLiteral("label"))) : std::nullopt;
}

TurnOnCard turnOnCard(const QString &id)
{
    const ModuleDescriptor d = ModuleCatalog::descriptor(id).value_or(ModuleCatalog::fallback(id));
    TurnOnCard card;
    card.symbol = d.symbol;
    card.title = d.title + QStringLiteral(" is off");
    card.message = d.summary;
    card.focusID = QStringLiteral("detail.") + id + QStringLiteral(".turnOn");
    card.focusLabel = QStringLiteral("Turn On ") + d.title;
    card.slot = HomeCanvas::Slot{0, 0, 1, 1};
    return card;
}

} // namespace quendle::DetailRoutes
