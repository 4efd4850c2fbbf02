#include "WembrelCore/home/HomeWidgetLayout.h"

#include "WembrelCore/panel/PanelFocus.h"

#include <QSet>

#include <cmath>

namespace quendle {

QString moduleID(HomeWidgetKind kind)
{
    using K = HomeWidgetKind;
    switch (kind) {
    case K::nowPlaying: return QStringLiteral("media");
    case K::nextEvent: return QStringLiteral("calendar");
    case K::lastCopied: return QStringLiteral("clipboard");
    case K::aiToday: return QStringLiteral("ai");
    case K::devServers: return QStringLiteral("devServers");
    case K::vitals: return QStringLiteral("vitals");
    case K::focus: return QStringLiteral("timers");
    case K::keepAwake: return QStringLiteral("keepAwake");
    case K::weather: return QStringLiteral("weather");
    case K::worldClock: return QStringLiteral("worldClock");
    case K::quickToggles: return QStringLiteral("home");
    case K::agents: return QStringLiteral("ai");
    case K::scratchpad: return QStringLiteral("notes");
    case K::shelf: return QStringLiteral("shelf");
    case K::audio: return QStringLiteral("audio");
    case K::batteries: return QStringLiteral("vitals");
    case K::network: return QStringLiteral("network");
    case K::shortcuts: return QStringLiteral("home");
    }
    return {};
}

WidgetSize defaultSize(HomeWidgetKind kind)
{
    return kind == HomeWidgetKind::nowPlaying || kind == HomeWidgetKind::scratchpad ? WidgetSize::medium
                                                                                    : WidgetSize::small;
}

WidgetSize clamped(HomeWidgetKind kind, WidgetSize requested)
{
    const QList<WidgetSize> offered = offeredSizes(kind);
    if (offered.contains(requested) || offered.isEmpty())
        return requested;
    for (auto it = offered.crbegin(); it != offered.crend(); ++it)
        if (int(*it) <= int(requested))
            return *it;
    return offered.first();
}

std::optional<double> panelWidth(MediaSize size, double minimum)
{
    if (size != MediaSize::compact)
        return std::nullopt;
    double w = std::ceil(std::max(minimum, 500.0));
    if (std::fmod(w, 2.0) != 0)
        w += 1;
    return w;
}

QList<HomeWidgetLayout> HomeWidgetLayout::decode(const QStringList &kinds, const QMap<QString, QString> &sizes)
{
    QList<HomeWidgetLayout> out;
    QSet<HomeWidgetKind> seen;
    for (const QString &name : kinds) {
        const auto kind = enumFromName<HomeWidgetKind>(name);
        if (!kind || seen.contains(*kind))
            continue;
        seen.insert(*kind);
        WidgetSize size = defaultSize(*kind);
        const auto stored = sizes.constFind(name);
        if (stored != sizes.constEnd())
            if (const auto s = enumFromName<WidgetSize>(*stored))
                size = *s;
        out.append({*kind, clamped(*kind, size)});
    }
    return out;
}

namespace HomeEdit {

QStringList remove(HomeWidgetKind kind, const QStringList &from)
{
    QStringList out = from;
    out.removeAll(enumName(kind));
    return out;
}

QStringList move(HomeWidgetKind kind, HomeWidgetKind onto, const QStringList &in)
{
    const QString moved = enumName(kind);
    const QString target = enumName(onto);
    const qsizetype i = in.indexOf(moved);
    const qsizetype j = in.indexOf(target);
    if (kind == onto || i < 0 || j < 0)
        return in;
    QStringList out = in;
    out.removeAt(i);
    const qsizetype k = out.indexOf(target);
    out.insert(i < j ? k + 1 : k, moved);
    return out;
}

QMap<QString, QString> resize(HomeWidgetKind kind, WidgetSize to, const QMap<QString, QString> &sizes)
{
    QMap<QString, QString> out = sizes;
    out.insert(enumName(kind), enumName(clamped(kind, to)));
    return out;
}

QList<HomeWidgetKind> gallery(const QStringList &onHome, const std::function<bool(HomeWidgetKind)> &available)
{
    QList<HomeWidgetKind> out;
    for (const auto &[kind, name] : EnumNames<HomeWidgetKind>::items) {
        if (onHome.contains(QString::fromUtf8(name.data(), qsizetype(name.size()))))
            continue;
        if (available(kind))
            out.append(kind);
    }
    return out;
}

} // namespace HomeEdit

namespace HomeGalleryMetrics {

double row(HomeWidgetKind kind)
{
    const bool large = offeredSizes(kind).contains(WidgetSize::large);
    return (large ? 204.0 : 96.0) * previewScale + 26;
}

double height(const QList<HomeWidgetKind> &kinds)
{
    if (kinds.isEmpty())
        return 160;
    double h = 12.0 * double(kinds.size() - 1);
    for (HomeWidgetKind kind : kinds)
        h += row(kind);
    return h;
}

} // namespace HomeGalleryMetrics

} // namespace quendle
