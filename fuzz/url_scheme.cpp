// quendle:// links come from other programs and the command line.
#include "FuzzSupport.h"

#include "Wembrel/app/UrlScheme.h"
#include "WembrelCore/settings/MemoryUserDefaults.h"
#include "WembrelCore/settings/SettingsStore.h"

namespace {
struct NoActions : quendle::UrlActions {
    void openSettings(std::optional<quendle::SettingsPage>) override {}
    void togglePalette() override {}
    void handleEar(const QUrl &) override {}
    void applyQuiet() override {}
    void openModule(const QString &) override {}
    void openStash(const quendle::StashRoute &) override {}
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace quendle;
    const auto url = UrlScheme::fromText(QString::fromUtf8(fuzz::bytes(data, size)));
    if (!url)
        return 0;
    UrlScheme::parseQuiet(*url);
    MemoryUserDefaults defaults;
    SettingsStore settings(defaults);
    NoActions actions;
    UrlScheme::handle(*url, settings, actions);
    return 0;
}
