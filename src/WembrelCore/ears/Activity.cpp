#include "WembrelCore/ears/Activity.h"

#include "WembrelCore/ears/EarFit.h"
#include "WembrelCore/ears/SmartEars.h"

#include <cmath>

namespace quendle {

EarContent Activity::compact() const
{
    if (left.kind == EarContent::Kind::tintedLabel)
        return left;
    if (right.kind == EarContent::Kind::lyric)
        return EarContent::pair(left, EarContent::bars());
    if (right.kind == EarContent::Kind::none)
        return left;
    return EarContent::pair(left, right);
}

Activity::Single Activity::single(double leftWidth, double rightWidth) const
{
    const EarContent fittedRight = right.fitted(rightWidth);
    if (leftWidth >= EarFit::smallForm && fittedRight.kind == EarContent::Kind::lyric)
        return {EarContent::pair(left, EarContent::bars()), fittedRight, false};
    return {left.fitted(leftWidth), fittedRight, true};
}

Activity Activity::confirmation(const QString &id, const QString &moduleID, const QString &kind, int priority,
                                const EarContent &left, const EarContent &right,
                                const std::optional<QString> &tintHex, const QDateTime &now)
{
    Activity a;
    a.id = id;
    a.moduleID = moduleID;
    a.kind = kind;
    a.priority = priority;
    a.left = left;
    a.right = right;
    a.tintHex = tintHex;
    a.createdAt = now;
    a.userAction = now;
    a.expiresAt = now.addMSecs(qint64(std::llround(SmartEars::confirmation(left, right) * 1000.0)));
    return a;
}

} // namespace quendle
