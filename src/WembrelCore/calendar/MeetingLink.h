#pragma once

#include "WembrelCore/foundation/EnumNames.h"

namespace quendle::MeetingLink {

// The meeting services recognised in calendar events.
enum class Service { zoom, meet, teams, webex };

} // namespace quendle::MeetingLink

namespace quendle {

template <>
struct EnumNames<MeetingLink::Service> {
    static constexpr std::array<std::pair<MeetingLink::Service, std::string_view>, 4> items{{
        {MeetingLink::Service::zoom, "zoom"},
        {MeetingLink::Service::meet, "meet"},
        {MeetingLink::Service::teams, "teams"},
        {MeetingLink::Service::webex, "webex"},
    }};
};

} // namespace quendle
