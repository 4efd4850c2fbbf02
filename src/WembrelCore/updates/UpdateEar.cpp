#include "WembrelCore/updates/UpdateEar.h"

#include "WembrelCore/updates/UpdateCue.h"
#include "WembrelCore/vitals/VitalsAlertText.h"

namespace quendle {

QString UpdateEarEvent::earID() { return UpdateCue::kind + u'.' + UpdateCue::kind; }

UpdateEarEvent UpdateEarEvent::make(const QString &version, double earWidth)
{
    const QString blue = QStringLiteral("#0A84FF");
    UpdateEarEvent event;
    event.kind = UpdateCue::kind;
    event.moduleID = QStringLiteral("app");
    event.key = UpdateCue::kind;
    event.leftSymbol = QStringLiteral("arrow.down.circle.fill");
    event.leftText = VitalsAlertText::fit({QStringLiteral("Update ready"), QStringLiteral("Update")}, earWidth);
    event.leftHex = blue;
    event.rightText = version;
    // ActivityPriority.charging
    event.priority = 60;
    event.tint = blue;
    event.title = QStringLiteral("Update ready");
    event.body = QStringLiteral("Quendle ") + version;
    event.actionTitle = QStringLiteral("Install");
    event.actionSymbol = QStringLiteral("arrow.down.circle");
    return event;
}

std::optional<QPointF> UpdateWindowPlacement::clearOfNotch(const QRectF &window, const QRectF &visibleFrame,
                                                           double maxPanelHeight)
{
    const double limit = visibleFrame.top() + maxPanelHeight + notchClearance;
    if (window.top() >= limit || window.height() > visibleFrame.bottom() - limit)
        return std::nullopt;
    return QPointF(window.left(), limit);
}

} // namespace quendle
