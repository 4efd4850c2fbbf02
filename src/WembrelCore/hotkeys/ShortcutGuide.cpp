#include "WembrelCore/hotkeys/ShortcutGuide.h"

#include "WembrelCore/panel/Surface.h"

#include <algorithm>

namespace quendle {

namespace ShortcutGuide {

const QSet<QString> &detailsWithKeys()
{
    static const QSet<QString> ids{QStringLiteral("inbox")};
    return ids;
}

QString title(const Context &context)
{
    switch (context.kind) {
    case Context::Kind::home: return QStringLiteral("Home");
    case Context::Kind::detail:
        return context.detail == QStringLiteral("inbox") ? QStringLiteral("Notifications") : context.detail;
    case Context::Kind::section: {
        const Surface owner = surface(context.section);
        const QString name = quendle::title(owner);
        return sections(owner).size() >= 2 ? name + QStringLiteral(" › ") + quendle::title(context.section) : name;
    }
    }
    return {};
}

QStringList showShortcutsCaps()
{
    return {QStringLiteral("?")};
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

double listHeight(const QList<int> &lineCounts)
{
    double total = 0;
    int shown = 0;
    for (const int count : lineCounts) {
        if (count <= 0)
            continue;
        total += eyebrow + eyebrowGap + row * count;
        ++shown;
    }
    return total + gap * std::max(0, shown - 1);
}

double height(const QList<int> &lineCounts)
{
    return listHeight(lineCounts) + padTop + header + gap + gap + footer + padBottom;
}

double panelHeight(double current, double card, Anchor anchor, double notchHeight, double cap)
{
    const double need = card + bodyTop(anchor, notchHeight) + 16;
    return std::max(current, std::min(need, std::max(cap, current)));
}

} // namespace ShortcutCardMetrics

} // namespace quendle
