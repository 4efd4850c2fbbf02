#pragma once

#include "WembrelCore/foundation/EnumNames.h"
#include "WembrelCore/panel/Surface.h"
#include "WembrelCore/settings/SettingCodec.h"

#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <optional>

namespace quendle {

// The twelve sections of the panel's surfaces.
enum class SurfaceSection {
    runtime,
    code,
    ai,
    toolbox,
    clipboard,
    notes,
    shelf,
    keepAwake,
    vitals,
    network,
    audio,
    maintenance,
};

template <>
struct EnumNames<SurfaceSection> {
    static constexpr std::array<std::pair<SurfaceSection, std::string_view>, 12> items{{
        {SurfaceSection::runtime, "runtime"},
        {SurfaceSection::code, "code"},
        {SurfaceSection::ai, "ai"},
        {SurfaceSection::toolbox, "toolbox"},
        {SurfaceSection::clipboard, "clipboard"},
        {SurfaceSection::notes, "notes"},
        {SurfaceSection::shelf, "shelf"},
        {SurfaceSection::keepAwake, "keepAwake"},
        {SurfaceSection::vitals, "vitals"},
        {SurfaceSection::network, "network"},
        {SurfaceSection::audio, "audio"},
        {SurfaceSection::maintenance, "maintenance"},
    }};
};

QString title(SurfaceSection section);
Surface surface(SurfaceSection section);
// Module catalogue ids hosted by the section, in order.
QStringList moduleIDs(SurfaceSection section);
// The section's own content scrolls instead of the panel scrolling it.
bool scrollsInternally(SurfaceSection section);
// The section's lists adapt to the room they get.
bool isAdaptive(SurfaceSection section);

// Reads a stored section name. The old names "snippets", "snippet" and
// "saved" (any letter case) mean the clipboard; anything else must match a
// raw value exactly. On failure `error` gets "unknown section " and the name.
std::optional<SurfaceSection> decodeSurfaceSection(const QJsonValue &value, QString *error = nullptr);

// Stored sections accept the old names too.
template <>
struct SettingCodec<SurfaceSection> {
    static std::optional<QJsonValue> toJson(SurfaceSection s) { return QJsonValue(enumName(s)); }
    static std::optional<SurfaceSection> fromJson(const QJsonValue &v) { return decodeSurfaceSection(v); }
};

} // namespace quendle
