#include "WembrelCore/ears/Activity.h"

#include "WembrelCore/ears/EarFit.h"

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

} // namespace quendle
