// An imported settings file is outside text: parsed, previewed and applied.
#include "FuzzSupport.h"

#include "WembrelCore/settings/MemoryUserDefaults.h"
#include "WembrelCore/settings/SettingsStore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace quendle;
    const QByteArray file = fuzz::bytes(data, size);
    SettingsStore::parseImport(file);
    MemoryUserDefaults defaults;
    SettingsStore store(defaults);
    store.previewImport(file);
    store.importJSON(file);
    // What was accepted must export and read back.
    store.importJSON(store.exportJSON());
    return 0;
}
