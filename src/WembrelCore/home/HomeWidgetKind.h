#pragma once

#include "WembrelCore/foundation/EnumNames.h"

namespace quendle {

// The widgets of the Home canvas.
enum class HomeWidgetKind {
    nowPlaying,
    nextEvent,
    lastCopied,
    aiToday,
    devServers,
    vitals,
    focus,
    keepAwake,
    weather,
    worldClock,
    quickToggles,
    agents,
    scratchpad,
    shelf,
    audio,
    batteries,
    network,
    shortcuts,
};

template <>
struct EnumNames<HomeWidgetKind> {
    static constexpr std::array<std::pair<HomeWidgetKind, std::string_view>, 18> items{{
        {HomeWidgetKind::nowPlaying, "nowPlaying"},
        {HomeWidgetKind::nextEvent, "nextEvent"},
        {HomeWidgetKind::lastCopied, "lastCopied"},
        {HomeWidgetKind::aiToday, "aiToday"},
        {HomeWidgetKind::devServers, "devServers"},
        {HomeWidgetKind::vitals, "vitals"},
        {HomeWidgetKind::focus, "focus"},
        {HomeWidgetKind::keepAwake, "keepAwake"},
        {HomeWidgetKind::weather, "weather"},
        {HomeWidgetKind::worldClock, "worldClock"},
        {HomeWidgetKind::quickToggles, "quickToggles"},
        {HomeWidgetKind::agents, "agents"},
        {HomeWidgetKind::scratchpad, "scratchpad"},
        {HomeWidgetKind::shelf, "shelf"},
        {HomeWidgetKind::audio, "audio"},
        {HomeWidgetKind::batteries, "batteries"},
        {HomeWidgetKind::network, "network"},
        {HomeWidgetKind::shortcuts, "shortcuts"},
    }};
};

} // namespace quendle
