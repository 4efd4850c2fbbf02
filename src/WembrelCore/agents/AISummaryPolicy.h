#pragma once

#include "WembrelCore/ears/RestingEarContent.h"

#include <optional>

namespace quendle::AISummaryPolicy {

// How often the coding-agent summaries refresh: fast while a view shows them,
// slowly while only a resting ear shows the token figure, otherwise not at all.
inline constexpr double visibleInterval = 3;
inline constexpr double earInterval = 60;

// The refresh period in seconds, or none when nothing needs the summaries.
std::optional<double> interval(int viewers, bool restingEarShowsTokens);

// Whether a shown resting ear displays today's token figure.
bool restingEarShowsTokens(bool show, RestingEarContent left, RestingEarContent right);

} // namespace quendle::AISummaryPolicy
