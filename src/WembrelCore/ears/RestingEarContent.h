#pragma once

#include "WembrelCore/foundation/EnumNames.h"

#include <QList>
#include <QString>

namespace quendle {

// What one ear shows while no module has anything to show.
enum class RestingEarContent {
    none,
    clock,
    date,
    weather,
    cpu,
    memory,
    battery,
    network,
    devServers,
    aiTokens,
    nextEvent,
    unread,
    nowPlaying,
    aiLimit,
};

template <>
struct EnumNames<RestingEarContent> {
    static constexpr std::array<std::pair<RestingEarContent, std::string_view>, 14> items{{
        {RestingEarContent::none, "none"},
        {RestingEarContent::clock, "clock"},
        {RestingEarContent::date, "date"},
        {RestingEarContent::weather, "weather"},
        {RestingEarContent::cpu, "cpu"},
        {RestingEarContent::memory, "memory"},
        {RestingEarContent::battery, "battery"},
        {RestingEarContent::network, "network"},
        {RestingEarContent::devServers, "devServers"},
        {RestingEarContent::aiTokens, "aiTokens"},
        {RestingEarContent::nextEvent, "nextEvent"},
        {RestingEarContent::unread, "unread"},
        {RestingEarContent::nowPlaying, "nowPlaying"},
        {RestingEarContent::aiLimit, "aiLimit"},
    }};
};

// The picker label of a content.
QString title(RestingEarContent content);

namespace RestingEarContents {

// The seven contents the settings page offers; the others stay valid when stored.
const QList<RestingEarContent> &offered();

// The choices of one ear's picker: the offered ones, plus the stored one when
// it is not among them, so the picker can still show it.
QList<RestingEarContent> pickerOptions(RestingEarContent current);

} // namespace RestingEarContents

} // namespace quendle
