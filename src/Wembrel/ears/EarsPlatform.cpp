#include "Wembrel/ears/EarsPlatform.h"

#include "Wembrel/notch/NotchModel.h"
#include "WembrelCore/ears/EarsHealth.h"
#include "WembrelCore/health/FeatureHealth.h"
#include "WembrelCore/notch/NotchClock.h"

#include <QPointer>

namespace quendle {

EarsPlatform::EarsPlatform(NotchModel &model, SettingsStore &settings, FeatureHealth &health,
                           std::unique_ptr<WindowStack> windows, QObject *parent)
    : QObject(parent), m_windows(std::move(windows))
{
    const QDateTime now = NotchClock::now();
    health.set(EarsHealth::menuBarScannerUnavailable(now));
    if (!m_windows->available())
        health.set(EarsHealth::movieWatchUnavailable(now));
    QPointer<NotchModel> notch(&model);
    m_watch = std::make_unique<MovieWatch>(*m_windows, settings, [notch](bool on) {
        if (notch)
            notch->setMovie(on);
    });
    MovieWatch *watch = m_watch.get();
    model.movieTimeLeft = [watch] { return watch->timeLeft(NotchClock::now()); };
}

EarsPlatform::~EarsPlatform() = default;

void EarsPlatform::start(const std::optional<MovieWatch::Screen> &screen)
{
    if (m_windows->available())
        m_watch->start(screen);
}

} // namespace quendle
