#include "Wembrel/ears/EarsLook.h"

#include "DesignSystem/tokens/DSColor.h"
#include "WembrelCore/settings/ModuleCatalog.h"

#include <algorithm>
#include <cmath>

namespace quendle {

namespace EarsLook {

QString percentText(qint64 percent)
{
    return QString::number(percent) + u'%';
}

qint64 clampPercent(qint64 percent)
{
    return std::clamp<qint64>(percent, 0, 100);
}

double clampFraction(double fraction)
{
    if (!(fraction > 0))
        return 0;
    return std::min(fraction, 1.0);
}

qint64 progressPercent(double fraction)
{
    if (!(fraction > 0))
        return 0;
    // std::round goes halves away from zero, on the product as the machine holds it.
    return qint64(std::round(std::min(fraction, 1.0) * 100.0));
}

QColor chargeFill(int percent, ChargeState state)
{
    if (state == ChargeState::charging || state == ChargeState::charged)
        return DS::Color::ok;
    return percent > 20 ? DS::Color::primary : DS::Color::error;
}

double chargeTarget(int percent)
{
    return double(std::clamp(percent, 0, 100)) / 100.0;
}

double chargeMaskShare(double level)
{
    return level * 0.65 + 0.1;
}

bool chargeShowsBolt(ChargeState state)
{
    return state == ChargeState::charging || state == ChargeState::charged;
}

QString chargeLabel(int percent)
{
    return QStringLiteral("Battery %1 percent").arg(percent);
}

std::optional<MarqueeScroll> marqueeScroll(double textWidth, double boxWidth, double seconds, bool snapshot)
{
    const double overflow = textWidth - boxWidth;
    if (!(overflow > 0) || !(seconds > 1.5) || snapshot)
        return std::nullopt;
    return MarqueeScroll{-overflow, 0.6, seconds - 1.2};
}

} // namespace EarsLook

namespace BudsSymbols {

QList<Item> items(const AccessoryBatteryReading &reading, const QString &model)
{
    const bool pro = model == u"airpodspro";
    const bool buds = pro || model == u"airpods";
    const auto bud = [&](const char *proName, const char *budName) {
        return QString::fromLatin1(pro ? proName : buds ? budName : "headphones");
    };
    QList<Item> out;
    if (reading.left)
        out.append({QStringLiteral("left"), bud("airpodpro.left", "airpod.left"), *reading.left});
    if (reading.right)
        out.append({QStringLiteral("right"), bud("airpodpro.right", "airpod.right"), *reading.right});
    if (reading.caseLevel)
        out.append({QStringLiteral("case"),
                    pro ? QStringLiteral("airpodspro.chargingcase.wireless.fill") : QStringLiteral("airpods.chargingcase.fill"),
                    *reading.caseLevel});
    else if (out.isEmpty() && reading.single)
        out.append({QStringLiteral("battery"),
                    model == u"airpodsmax" ? QStringLiteral("airpodsmax") : QStringLiteral("headphones"), *reading.single});
    return out;
}

QString batterySymbol(int level)
{
    if (level < 13)
        return QStringLiteral("battery.0percent");
    if (level <= 37)
        return QStringLiteral("battery.25percent");
    if (level <= 62)
        return QStringLiteral("battery.50percent");
    if (level <= 87)
        return QStringLiteral("battery.75percent");
    return QStringLiteral("battery.100percent");
}

QColor rowColor(int level)
{
    return level > 19 ? DS::Color::primary : DS::Color::error;
}

QString spokenLabel(const QList<Item> &items)
{
    QStringList parts;
    for (const Item &item : items)
        parts << QStringLiteral("%1 %2 percent").arg(item.name).arg(item.level);
    return parts.join(QStringLiteral(", "));
}

} // namespace BudsSymbols

EarsPlan EarsPlan::make(const Activity &activity, const std::optional<Activity> &second, double notchWidth,
                        double earWidth, double rightExtra, bool showsHoverCard)
{
    EarsPlan plan;
    plan.leftTint = activity.tintHex ? DS::hex(*activity.tintHex) : QColor(Qt::white);
    plan.rightTint = second && second->tintHex ? DS::hex(*second->tintHex) : plan.leftTint;
    plan.leftWidth = earWidth;
    plan.rightWidth = earWidth + rightExtra;
    plan.gap = notchWidth;
    const Activity::Single single = activity.single(plan.leftWidth, plan.rightWidth);
    plan.rightLyricBars = single.lyricBars;
    if (second) {
        plan.left = activity.compact();
        plan.right = second->compact();
    } else {
        plan.left = single.left;
        plan.right = single.right;
    }
    plan.menus = showsHoverCard;
    plan.hoverCard = showsHoverCard && !second;
    plan.identity = second ? activity.id + u'|' + second->id : activity.id;
    return plan;
}

namespace EarMenuLook {

QString resetTitle(const QString &title)
{
    QString name = title;
    name.remove(QStringLiteral(" Shows"));
    return QStringLiteral("Reset ") + name + QStringLiteral(" to Default");
}

} // namespace EarMenuLook

std::optional<EarCardLook> EarCardLook::make(const Activity &activity)
{
    const auto footnote = activity.hoverDetail();
    if (!footnote)
        return std::nullopt;
    const auto descriptor = ModuleCatalog::descriptor(activity.moduleID);
    return EarCardLook{descriptor ? descriptor->title : QStringLiteral("Quendle"), footnote};
}

} // namespace quendle
