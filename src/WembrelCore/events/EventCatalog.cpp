#include "WembrelCore/events/EventCatalog.h"

#include <array>
#include <string_view>

namespace quendle::EventCatalog {

namespace {
struct Row {
    std::string_view kind;
    EventStyle style;
    double duration;
    double coalesce;
    double rateLimit;
    bool timeSensitive;
};

constexpr EventStyle ear = EventStyle::ear;
constexpr EventStyle card = EventStyle::card;

// In lookup order; the first matching row wins.
constexpr std::array<Row, 38> rows{{
    {"toolbox.detect", card, 6, 5, 0, false},
    {"clipboard.copied", ear, 3, 5, 0, false},
    {"projects.commandFinished", card, 8, 5, 30, false},
    {"audio.headphonesConnected", ear, 4, 10, 60, false},
    {"audio.outputSwitched", ear, 2, 0, 0, false},
    {"audio.headphonesLowered", ear, 4, 5, 30, false},
    {"audio.micKept", ear, 4, 5, 30, false},
    {"audio.headphonesLowBattery", card, 6, 5, 30, true},
    {"vitals.lowBattery", card, 6, 5, 30, true},
    {"ai.stuck", card, 6, 5, 30, true},
    {"ai.limitReached", card, 6, 5, 30, true},
    {"calendar.reminder", card, 6, 5, 30, true},
    {"calendar.meeting", card, 6, 5, 30, true},
    {"messages.incoming", card, 6, 5, 30, true},
    {"keepAwake.awayFailed", card, 6, 5, 0, true},
    {"keepAwake.awaySummary", card, 6, 5, 0, true},
    {"keepAwake.awayPhysical", card, 6, 60, 300, false},
    {"vitals.cpuBusy", ear, 6, 5, 30, false},
    {"vitals.hot", ear, 6, 5, 30, false},
    {"vitals.memoryPressure", ear, 6, 5, 30, false},
    {"vitals.diskFull", ear, 6, 5, 30, false},
    {"network.speedTest", ear, 6, 5, 30, false},
    {"network.offline", ear, 4, 0, 60, false},
    {"network.online", ear, 4, 0, 60, false},
    {"disk.appDeleted", card, 12, 0, 0, false},
    {"disk.autoCleaned", card, 12, 0, 0, false},
    {"disk.cleaned", ear, 4, 0, 0, false},
    {"timers.hydrate", ear, 8, 5, 30, false},
    {"ai.setupIssue", ear, 6, 5, 30, false},
    {"ai.cleanup", ear, 6, 5, 30, false},
    {"audio.onCall", card, 10, 0, 0, false},
    {"shelf.exportFinished", card, 12, 0, 0, false},
    {"ai.localModel", ear, 6, 5, 0, false},
    {"git.reviewsWaiting", ear, 6, 5, 0, false},
    {"projects.inbound", ear, 8, 0, 0, false},
    {"pet.suggestion", card, 6, 5, 0, false},
    {"pet.chatAnswer", card, 6, 0, 0, false},
    {"app.updateReady", ear, 6, 5, 0, false},
}};
} // namespace

EventKindSpec spec(const QString &kind)
{
    for (const Row &row : rows) {
        if (kind == QLatin1StringView(row.kind.data(), qsizetype(row.kind.size())))
            return {kind, row.style, row.duration, row.coalesce, row.rateLimit, row.timeSensitive};
    }
    return {kind, EventStyle::card, genericDuration, genericCoalesce, genericRateLimit, false};
}

} // namespace quendle::EventCatalog
