// The alert history file ("alerts.json"), also as older versions wrote it:
// whatever loads must be vetted, capped, and encode and load back alike.
#include "FuzzSupport.h"
#include "WembrelCore/events/AlertRecord.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace quendle;
    const auto [history, corrupt] = AlertHistory::load(fuzz::bytes(data, size));
    fuzz::require(history.records.size() <= AlertHistory::cap);
    if (corrupt) {
        fuzz::require(history == AlertHistory{});
        return 0;
    }
    for (const AlertRecord &record : history.records)
        fuzz::require(record.sanitized() == record);
    const auto [again, againCorrupt] = AlertHistory::load(history.encode());
    fuzz::require(!againCorrupt && again == history);
    (void)history.unread();
    return 0;
}
