#pragma once

#include "WembrelCore/foundation/EnumNames.h"

namespace quendle {

// How system notifications of the app are grouped.
enum class NotificationGrouping { automatic, byApp, off };

template <>
struct EnumNames<NotificationGrouping> {
    static constexpr std::array<std::pair<NotificationGrouping, std::string_view>, 3> items{{
        {NotificationGrouping::automatic, "automatic"},
        {NotificationGrouping::byApp, "byApp"},
        {NotificationGrouping::off, "off"},
    }};
};

} // namespace quendle
