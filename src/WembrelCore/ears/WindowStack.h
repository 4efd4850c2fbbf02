#pragma once

#include <QList>
#include <QRectF>
#include <QString>

#include <functional>
#include <optional>

namespace quendle {

// The desktop's windows as the movie watch needs them: on-screen ordinary
// windows front to back and the application in front. A desktop without such
// a list (Wayland without X) is unavailable.
class WindowStack {
public:
    struct Window {
        QRectF bounds;                 // global, y growing downward
        int layer = 0;                 // 0 for ordinary application windows
        std::optional<qint64> ownerPID;
        std::optional<QString> appID;  // desktop id, e.g. "mpv", "firefox-esr"
        friend bool operator==(const Window &, const Window &) = default;
    };

    virtual ~WindowStack() = default;
    virtual bool available() const = 0;
    // None when the list cannot be read.
    virtual std::optional<QList<Window>> onScreenWindows() = 0;
    virtual std::optional<QString> frontApp() = 0;
    // Called when another application becomes active or the desktop changes.
    virtual void setOnChange(std::function<void()> onChange) = 0;
};

} // namespace quendle
