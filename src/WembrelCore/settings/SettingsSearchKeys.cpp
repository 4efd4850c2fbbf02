#include "WembrelCore/settings/SettingsSearchKeys.h"

#include <algorithm>

namespace quendle::SettingsSearchKeys {

namespace {
constexpr quint16 returnKey = 36;
constexpr quint16 keypadEnter = 76;
constexpr quint16 downArrow = 125;
constexpr quint16 upArrow = 126;
} // namespace

std::optional<Action> action(quint16 keyCode)
{
    switch (keyCode) {
    case returnKey:
    case keypadEnter:
        return Action::open();
    case downArrow:
        return Action::move(1);
    case upArrow:
        return Action::move(-1);
    default:
        return std::nullopt;
    }
}

std::optional<int> move(std::optional<int> current, int step, int count)
{
    if (count <= 0)
        return std::nullopt;
    if (!current)
        return step > 0 ? std::optional<int>(0) : std::nullopt;
    // An index left over from a longer list is first pulled back to the last result.
    const int from = std::min(*current, count - 1);
    const int target = from + step;
    if (target < 0)
        return std::nullopt;
    return std::min(target, count - 1);
}

std::optional<int> opening(std::optional<int> current, int count)
{
    if (count <= 0)
        return std::nullopt;
    return std::min(current.value_or(0), count - 1);
}

} // namespace quendle::SettingsSearchKeys
