#pragma once

#include "services/LaunchAtLogin.h"

namespace quendle {

// The login item as an XDG autostart entry:
// $XDG_CONFIG_HOME/autostart/quendle.desktop (default ~/.config/autostart).
class XdgAutostartLoginItem : public LoginItemService {
public:
    // `executable` is the program the entry starts; by default this one.
    explicit XdgAutostartLoginItem(QString executable = {});

    LoginItemStatus status() const override;
    std::optional<QString> registerItem() override;
    std::optional<QString> unregisterItem() override;

    // Read from the environment at each call, so a changed XDG_CONFIG_HOME counts.
    static QString entryPath();

private:
    QString m_executable;
};

} // namespace quendle
