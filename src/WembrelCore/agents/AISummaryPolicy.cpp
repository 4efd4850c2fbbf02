#include "WembrelCore/agents/AISummaryPolicy.h"

namespace quendle::AISummaryPolicy {

std::optional<double> interval(int viewers, bool restingEarShowsTokens)
{
    if (viewers > 0)
        return visibleInterval;
    if (restingEarShowsTokens)
        return earInterval;
    return std::nullopt;
}

bool restingEarShowsTokens(bool show, RestingEarContent left, RestingEarContent right)
{
    return show && (left == RestingEarContent::aiTokens || right == RestingEarContent::aiTokens);
}

} // namespace quendle::AISummaryPolicy
