#include "WembrelCore/panel/PanelScreenPlan.h"

#include "WembrelCore/hotkeys/ShortcutGuide.h"

#include <algorithm>

namespace quendle {

namespace {
const QString panelScreenPlanMedia = QStringLiteral("media");
}

PanelScreenPlan::Header PanelScreenPlan::header(const Inputs &in)
{
    Header h;
    h.sideWidth = std::max(0.0, (in.panelWidth - in.notchWidth) / 2);
    if (!in.detail)
        return h;
    const QString &id = *in.detail;
    h.mediaBand = id == panelScreenPlanMedia && in.mediaModule;
    // The cleaning card has no header.
    if (id == QLatin1String("cleaning"))
        return h;
    h.back = true;
    h.title = DetailRoutes::title(id, in.titles);
    h.titleHero = DetailRoutes::titleHero(id, in.detailOwner);
    ShortcutGuide::Context context;
    context.kind = ShortcutGuide::Context::Kind::detail;
    context.detail = id;
    h.shortcutButton = ShortcutGuide::hasCard(context);
    return h;
}

bool PanelScreenPlan::mediaLight(const std::optional<QString> &detail, bool cinematicLight, bool mediaModule)
{
    return detail == panelScreenPlanMedia && cinematicLight && mediaModule;
}

QString PanelScreenPlan::detailOwner(const QString &id, const std::optional<QString> &detailSource)
{
    return detailSource.value_or(QStringLiteral("detail.") + id);
}

} // namespace quendle
