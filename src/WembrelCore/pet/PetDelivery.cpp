#include "WembrelCore/pet/PetDelivery.h"

#include <array>
#include <string_view>

namespace quendle::PetDelivery {

namespace {
constexpr std::array<std::pair<std::string_view, PetAct>, 16> acts{{
    {"timers.hydrate", PetAct::hydrate},
    {"timers.done", PetAct::bell},
    {"calendar.meeting", PetAct::sign},
    {"calendar.reminder", PetAct::sign},
    {"ai.finished", PetAct::notice},
    {"ai.stuck", PetAct::question},
    {"vitals.lowBattery", PetAct::sag},
    {"git.ciFail", PetAct::pat},
    {"git.ciPass", PetAct::celebrate},
    {"ai.limitReached", PetAct::breathe},
    {"ai.limitWarn", PetAct::notice},
    {"ai.limitHigh", PetAct::sag},
    {"ai.limitReset", PetAct::celebrate},
    {"pet.suggestion", PetAct::notice},
    {"pet.chatAnswer", PetAct::notice},
    {"timers.break", PetAct::stretch},
}};
} // namespace

std::optional<PetAct> act(const QString &kind)
{
    for (const auto &[name, gesture] : acts) {
        if (kind == QLatin1StringView(name.data(), qsizetype(name.size())))
            return gesture;
    }
    return std::nullopt;
}

} // namespace quendle::PetDelivery
