#pragma once

#include "WembrelCore/calendar/MeetingLink.h"

#include <QUrl>

#include <optional>

namespace quendle::MeetingLink {

// A link of a known meeting service, ready to open.
struct Link {
    Service service = Service::zoom;
    QUrl url;
    std::optional<QUrl> appURL;
    friend bool operator==(const Link &, const Link &) = default;
};

// The meeting link when the URL is an https link of Zoom, Google Meet, Teams
// or Webex; none for anything else.
std::optional<Link> validate(const QUrl &url);

} // namespace quendle::MeetingLink
