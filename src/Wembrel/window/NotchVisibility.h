#pragma once

#include <QObject>

namespace quendle {

// Whether any notch panel can be seen and whether the displays are awake, for
// views that animate continuously in or near the notch.
class NotchVisibility : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool notchVisible READ notchVisible NOTIFY notchVisibleChanged)
    Q_PROPERTY(bool screensAwake READ screensAwake NOTIFY screensAwakeChanged)
public:
    static NotchVisibility &shared();

    bool notchVisible() const { return m_notchVisible; }
    bool screensAwake() const { return m_screensAwake; }

    // A window's occlusion changed: look at the notch panels again.
    void recompute();
    void screensDidSleep();
    void screensDidWake();

signals:
    void notchVisibleChanged(bool visible);
    void screensAwakeChanged(bool awake);

private:
    NotchVisibility() = default;
    void setNotchVisible(bool visible);
    void setScreensAwake(bool awake);

    bool m_notchVisible = true;
    bool m_screensAwake = true;
};

} // namespace quendle
