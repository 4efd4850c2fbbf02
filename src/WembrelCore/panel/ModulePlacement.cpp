#include "WembrelCore/panel/ModulePlacement.h"

namespace quendle {

std::optional<ModulePlacement> ModulePlacement::of(const QString &moduleID)
{
    using K = Kind;
    if (moduleID == u"home")
        return of(K::canvas);
    if (moduleID == u"media" || moduleID == u"calendar" || moduleID == u"ai.ask")
        return of(K::activity);
    if (moduleID == u"weather" || moduleID == u"worldClock")
        return of(K::widget);
    if (moduleID == u"capture" || moduleID == u"camera")
        return of(K::action);
    // Timers have no section of their own; they live beside keep-awake.
    if (moduleID == u"timers")
        return inSection(Surface::focus, SurfaceSection::keepAwake);
    if (moduleID == u"messages")
        return of(K::inbox);
    for (SurfaceSection s : enumCases<SurfaceSection>()) {
        if (moduleIDs(s).contains(moduleID))
            return inSection(quendle::surface(s), s);
    }
    return std::nullopt;
}

QString ModulePlacement::title() const
{
    switch (kind) {
    case Kind::section:
        return quendle::title(surface) + QStringLiteral(" \u203A ") + quendle::title(section);
    case Kind::canvas:
        return QStringLiteral("Home");
    case Kind::activity:
        return QStringLiteral("Ears, Home widget and detail view");
    case Kind::widget:
        return QStringLiteral("Home widget");
    case Kind::action:
        return QStringLiteral("Command palette and Vozaz actions");
    case Kind::inbox:
        return QStringLiteral("Notifications and alerts");
    }
    return {};
}

std::optional<StashRoute> StashRoute::resolve(const QString &text)
{
    // Spaces and tabs are trimmed, line breaks are not.
    qsizetype start = 0;
    qsizetype end = text.size();
    auto blank = [](QChar c) {
        const char16_t u = c.unicode();
        const bool lineBreak = (u >= 0x0A && u <= 0x0D) || u == 0x85 || u == 0x2028 || u == 0x2029;
        return c.isSpace() && !lineBreak;
    };
    while (start < end && blank(text.at(start)))
        ++start;
    while (end > start && blank(text.at(end - 1)))
        --end;
    const QString name = text.mid(start, end - start).toLower();

    if (name == u"snippets" || name == u"snippet" || name == u"saved")
        return StashRoute{SurfaceSection::clipboard, ClipFilter::saved};
    for (SurfaceSection s : {SurfaceSection::clipboard, SurfaceSection::notes, SurfaceSection::shelf}) {
        if (name == enumName(s))
            return StashRoute{s, std::nullopt};
    }
    return std::nullopt;
}

} // namespace quendle
