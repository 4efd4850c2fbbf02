// The clipboard history file ("history.json"): whatever loads keeps only our
// own side-file names, stays within the limit, and encodes and loads back alike.
#include "FuzzSupport.h"
#include "WembrelCore/clipboard/ClipItem.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace quendle;
    const auto loaded = ClipHistory::load(fuzz::bytes(data, size), 50);
    const ClipHistory &history = loaded.history;
    fuzz::require(history.limit == 50);
    if (loaded.corrupt) {
        fuzz::require(history.items.isEmpty());
        return 0;
    }
    qsizetype pinned = 0;
    for (const ClipItem &item : history.items) {
        fuzz::require(item.hasSafeSideFiles());
        pinned += item.pinned ? 1 : 0;
        (void)item.preview();
    }
    fuzz::require(history.items.size() <= pinned + history.limit);
    const auto again = ClipHistory::load(history.encode(), 50);
    fuzz::require(!again.corrupt && again.history == history);
    return 0;
}
