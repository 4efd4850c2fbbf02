#pragma once

#include "WembrelCore/panel/ModulePlacement.h"
#include "WembrelCore/settings/SettingsPage.h"

#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

namespace quendle {

class SettingsStore;

// What the "quendle" links can do; the application provides it.
class UrlActions {
public:
    virtual ~UrlActions() = default;
    virtual void openSettings(std::optional<SettingsPage> page) = 0;
    virtual void togglePalette() = 0;
    virtual void handleEar(const QUrl &url) = 0;
    virtual void applyQuiet() = 0;
    virtual void openModule(const QString &moduleID) = 0;
    virtual void openStash(const StashRoute &route) = 0;
};

// Acts on links of the app's own scheme. Only the first URL of a list counts;
// anything malformed or unknown is dropped silently.
namespace UrlScheme {

inline const QString scheme = QStringLiteral("quendle");

// A link of our scheme from its text; the scheme is matched case-sensitively.
std::optional<QUrl> fromText(const QString &text);

// "on=1" or "on=0" of a quendle://quiet link; none otherwise.
std::optional<bool> parseQuiet(const QUrl &url);

void handle(const QList<QUrl> &urls, SettingsStore &settings, UrlActions &actions);
void handle(const QUrl &url, SettingsStore &settings, UrlActions &actions);

} // namespace UrlScheme

} // namespace quendle
