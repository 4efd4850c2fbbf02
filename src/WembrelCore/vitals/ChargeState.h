#pragma once

#include "WembrelCore/foundation/EnumNames.h"

namespace quendle {

// The charge state of the machine's own battery.
enum class ChargeState { charging, charged, held, onBattery };

template <>
struct EnumNames<ChargeState> {
    static constexpr std::array<std::pair<ChargeState, std::string_view>, 4> items{{
        {ChargeState::charging, "charging"},
        {ChargeState::charged, "charged"},
        {ChargeState::held, "held"},
        {ChargeState::onBattery, "onBattery"},
    }};
};

} // namespace quendle
