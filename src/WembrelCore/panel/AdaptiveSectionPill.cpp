#include "WembrelCore/panel/AdaptiveSectionPill.h"

namespace quendle {

namespace AdaptiveSectionPill {

QString focusID(AdaptiveListID list)
{
    return QStringLiteral("adaptive.") + enumName(list);
}

Row row(const std::optional<AdaptiveFlatLayout::Pill> &pill, AdaptiveListID list, const std::optional<QString> &title)
{
    using K = AdaptiveFlatLayout::Pill::Kind;
    Row r;
    r.focusID = focusID(list);
    if (!pill)
        return r;
    r.empty = false;
    r.note = pill->note();
    if (pill->kind == K::more && pill->count == 0)
        return r;
    if (pill->kind == K::moreCaption) {
        r.note = r.note ? r.note : std::optional<QString>(pill->title());
        return r;
    }
    r.pill = true;
    r.focusLabel = pill->kind == K::more && title ? *title : pill->spoken();
    return r;
}

std::optional<QString> focusAfterRemoval(const std::optional<QString> &focused, AdaptiveListID list,
                                         const std::optional<QString> &fallback)
{
    return focused == focusID(list) ? fallback : focused;
}

RowTransition rowTransition(bool reduceMotion)
{
    return reduceMotion ? RowTransition{0, true} : RowTransition{-6, true};
}

} // namespace AdaptiveSectionPill

} // namespace quendle
