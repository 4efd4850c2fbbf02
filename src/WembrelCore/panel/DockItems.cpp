#include "WembrelCore/panel/DockItems.h"

#include "WembrelCore/foundation/PlatformWords.h"
namespace quendle {

namespace DockItems {

std::optional<QString> shortcut(int number)
{
    if (number < 1 || number > 9)
        return std::nullopt;
    return PlatformWords::shortcut(QString::number(number));
}

QString help(const QString &title, const std::optional<QString> &shortcut)
{
    return shortcut ? title + QStringLiteral(" · ") + *shortcut : title;
}

QString devCardTitle(const std::optional<QString> &shortcut)
{
    return help(QStringLiteral("Dev"), shortcut);
}

Plan plan(const Inputs &in)
{
    Plan out;
    const QList<Surface> visible = in.layout.visible();
    const QList<Surface> overflow = in.layout.overflow();
    const auto selects = [&](Surface s) { return !in.detail && in.surface == s; };

    for (int i = 0; i < visible.size(); ++i) {
        const Surface s = visible.at(i);
        SurfaceItem item;
        item.surface = s;
        item.symbol = symbol(s);
        item.title = title(s);
        item.shortcut = shortcut(i + 1);
        item.selected = selects(s);
        item.linkID = QStringLiteral("dock.") + enumName(s);
        item.cardID = QStringLiteral("dock.") + item.title;
        item.fallbackHelp = help(item.title, item.shortcut);
        out.items.append(item);
    }

    out.more = !in.layout.overflowSet().isEmpty();
    out.moreSelected = in.overflowOpen || (!in.detail && overflow.contains(in.surface));
    out.overflowShown = in.overflowOpen && !overflow.isEmpty();
    for (int j = 0; j < overflow.size(); ++j) {
        const Surface s = overflow.at(j);
        OverflowItem row;
        row.surface = s;
        row.symbol = symbol(s);
        row.title = title(s);
        row.shortcut = shortcut(int(visible.size()) + j + 1);
        row.selected = selects(s);
        row.tooltip = help(row.title, row.shortcut);
        out.overflow.append(row);
    }

    using A = Utility::Action;
    Utility palette{QStringLiteral("magnifyingglass"), QStringLiteral("Command palette · ") + PlatformWords::keys(QStringLiteral("⌥Space")), false, false,
                    Utility::Dot::primary, A::palette};
    const bool inbox = in.detail == QStringLiteral("inbox");
    Utility bell{inbox ? QStringLiteral("bell.fill") : QStringLiteral("bell"),
                 in.unread == 0 ? QStringLiteral("Notifications")
                                : QStringLiteral("Notifications · %1 unread").arg(in.unread),
                 inbox, in.unread > 0, Utility::Dot::primary, A::inbox};
    Utility settings = in.updateVersion
                           ? Utility{QStringLiteral("gearshape"), QStringLiteral("Settings · Update available — ") + *in.updateVersion,
                                     false, true, Utility::Dot::info, A::updateSettings}
                           : Utility{QStringLiteral("gearshape"), QStringLiteral("Settings"), false, false,
                                     Utility::Dot::primary, A::settings};
    out.utilities = {palette, bell, settings};
    return out;
}

Press press(bool pressed, bool reduceMotion)
{
    if (!pressed)
        return {};
    return reduceMotion ? Press{1, 0.8} : Press{0.92, 1};
}

} // namespace DockItems

namespace DockAttention {

std::optional<QString> summary(int agentsWaiting, const QStringList &ciFailed, int containersExited)
{
    QStringList parts;
    if (agentsWaiting >= 1)
        parts << QStringLiteral("%1 agent%2 waiting").arg(agentsWaiting).arg(agentsWaiting == 1 ? "" : "s");
    if (!ciFailed.isEmpty()) {
        QString text = QStringLiteral("CI failed: ") + ciFailed.mid(0, 2).join(QStringLiteral(", "));
        if (ciFailed.size() > 2)
            text += QStringLiteral(" +") + QString::number(ciFailed.size() - 2);
        parts << text;
    }
    if (containersExited > 0)
        parts << QStringLiteral("%1 container%2 exited").arg(containersExited).arg(containersExited == 1 ? "" : "s");
    if (parts.isEmpty())
        return std::nullopt;
    return parts.join(QStringLiteral(" · "));
}

} // namespace DockAttention

} // namespace quendle
