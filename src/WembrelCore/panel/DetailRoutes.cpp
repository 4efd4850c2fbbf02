#include "WembrelCore/panel/DetailRoutes.h"

#include "WembrelCore/navigation/HeroID.h"
#include "WembrelCore/navigation/NavRoutes.h"
#include "WembrelCore/settings/ModuleCatalog.h"

namespace quendle::DetailRoutes {

Page resolve(const QString &id, const Facts &facts)
{
    if (facts.hasPage && facts.hasPage(id))
        return Page::registered;
    const bool present = facts.hasModule && facts.hasModule(id);
    if (present && facts.enabled && facts.enabled(id))
        return Page::moduleView;
    return Page::turnOn;
}

QString title(const QString &id, const TitleSource &registered)
{
    if (registered) {
        if (const auto title = registered(id))
            return *title;
    }
    if (id == QLatin1String("inbox"))
        return QStringLiteral("Notifications");
    if (id == QLatin1String("dockEditor"))
        return QStringLiteral("Edit Dock");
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
