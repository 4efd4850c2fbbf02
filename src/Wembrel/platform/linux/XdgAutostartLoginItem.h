#pragma once

#include "WembrelCore/app/LoginItemService.h"

namespace quendle {

// Launch at login through an XDG autostart entry in the user's config folder.
// The entry marks the launch with an environment variable, so the app can
// tell a login launch from one by the user.
class XdgAutostartLoginItem : public LoginItemService {
public:
    static inline const QString launchMarker = QStringLiteral("QUENDLE_LOGIN_LAUNCH");
    static inline const QString fileName = QStringLiteral("com.quendle.app.desktop");

    // `configHome` defaults to $XDG_CONFIG_HOME or ~/.config; `executable` to this program.
    explicit XdgAutostartLoginItem(QString configHome = {}, QString executable = {});

    QString entryPath() const;
    // The entry's text for an executable path.
    static QString entry(const QString &executable);
    // Whether this launch came from the entry.
    static bool launchedAtLogin();

    Status status() override;
    std::optional<QString> registerItem() override;
    std::optional<QString> unregisterItem() override;
    bool launchedByItem() const override { return launchedAtLogin(); }

private:
    QString m_configHome;
    QString m_executable;
};

} // namespace quendle
