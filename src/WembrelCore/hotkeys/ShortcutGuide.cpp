#include "WembrelCore/hotkeys/ShortcutGuide.h"

#include <algorithm>

namespace quendle {

namespace ShortcutGuide {

const QSet<QString> &detailsWithKeys()
{
    static const QSet<QString> ids{QStringLiteral("inbox")};
    return ids;
}

bool hasCard(const Context &context)
{
    return context.kind != Context::Kind::detail || detailsWithKeys().contains(context.detail);
}

} // namespace ShortcutGuide

namespace ShortcutCardMetrics {

Anchor anchor(const ShortcutGuide::Context &context)
{
    switch (context.kind) {
    case ShortcutGuide::Context::Kind::section: return Anchor::surface;
    case ShortcutGuide::Context::Kind::home: return Anchor::home;
    case ShortcutGuide::Context::Kind::detail: return Anchor::band;
    }
    return Anchor::home;
}

double bodyTop(Anchor anchor, double notchHeight)
{
    switch (anchor) {
    case Anchor::surface: return notchHeight + 16 + 24 + 2 + 6;
    case Anchor::home: return notchHeight + 8 + 38 + 2 + 6;
    case Anchor::band: return (notchHeight + 20) * 0.5 + 2 + 6;
    }
    return notchHeight;
}

double panelHeight(double current, double card, Anchor anchor, double notchHeight, double cap)
{
    const double need = card + bodyTop(anchor, notchHeight) + 16;
    return std::max(current, std::min(need, std::max(cap, current)));
}

} // namespace ShortcutCardMetrics

} // namespace quendle
