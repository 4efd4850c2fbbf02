#pragma once

#include "WembrelCore/foundation/EnumNames.h"

namespace quendle {

// What closing the lid does.
enum class LidChoice { sleepNormally, sleepWhenDone, stayAwake };

template <>
struct EnumNames<LidChoice> {
    static constexpr std::array<std::pair<LidChoice, std::string_view>, 3> items{{
        {LidChoice::sleepNormally, "sleepNormally"},
        {LidChoice::sleepWhenDone, "sleepWhenDone"},
        {LidChoice::stayAwake, "stayAwake"},
    }};
};

namespace LidChoices {

QString title(LidChoice choice);
QString caption(LidChoice choice);
// A system symbol name.
QString symbol(LidChoice choice);
// Every choice but sleeping normally turns the automatic rules on.
constexpr bool automatic(LidChoice choice) { return choice != LidChoice::sleepNormally; }
// The stored choice, else what the older on/off switch of automatic keep-awake meant.
constexpr LidChoice migrated(std::optional<LidChoice> stored, std::optional<bool> autoEnabledStored)
{
    if (stored)
        return *stored;
    return autoEnabledStored.value_or(true) ? LidChoice::sleepWhenDone : LidChoice::sleepNormally;
}

} // namespace LidChoices

} // namespace quendle
