#pragma once

#include "Wembrel/ears/MovieWatch.h"

#include <QObject>

#include <memory>

namespace quendle {

class FeatureHealth;
class NotchModel;

// The ears' platform side for the app: the movie watch over the desktop's
// window stack feeding the notch model, and the health reports of what this
// desktop cannot do (no menu bar to fit the ears to; no window stack).
class EarsPlatform : public QObject {
    Q_OBJECT
public:
    EarsPlatform(NotchModel &model, SettingsStore &settings, FeatureHealth &health,
                 std::unique_ptr<WindowStack> windows, QObject *parent = nullptr);
    ~EarsPlatform() override;

    // Called whenever the notch windows were built, with the first one's screen.
    void start(const std::optional<MovieWatch::Screen> &screen);
    MovieWatch &movieWatch() { return *m_watch; }

private:
    std::unique_ptr<WindowStack> m_windows;
    std::unique_ptr<MovieWatch> m_watch;
};

} // namespace quendle
