#include "Wembrel/ears/EarsPlatform.h"

#include "Wembrel/ears/MenuBarScanner.h"
#include "Wembrel/notch/NotchModel.h"
#include "WembrelCore/ears/EarsHealth.h"
#include "WembrelCore/health/FeatureHealth.h"
#include "WembrelCore/notch/NotchClock.h"
#include "WembrelCore/notch/NotchKeys.h"
#include "WembrelCore/settings/SettingObserver.h"

#include <QPointer>

namespace quendle {

EarsPlatform::EarsPlatform(NotchModel &model, SettingsStore &settings, FeatureHealth &health,
                           WindowStack &windows, MenuBarScanner &menuBar, QObject *parent)
    : QObject(parent), m_settings(settings), m_windows(windows), m_menuBar(menuBar)
{
    const QDateTime now = NotchClock::now();
    health.set(EarsHealth::menuBarScannerUnavailable(now));
    if (!m_windows.available())
        health.set(EarsHealth::movieWatchUnavailable(now));
    QPointer<NotchModel> notch(&model);
    m_watch = std::make_unique<MovieWatch>(m_windows, settings, [notch](bool on) {
        if (notch)
            notch->setMovie(on);
    });
    MovieWatch *watch = m_watch.get();
    model.movieTimeLeft = [watch] { return watch->timeLeft(NotchClock::now()); };

    m_observer = std::make_unique<SettingObserver>(settings);
    m_observer->follow(Keys::earFitMenuBar);
    connect(m_observer.get(), &SettingObserver::changed, this, [this] { updateMenuBar(); });
}

EarsPlatform::~EarsPlatform() = default;

void EarsPlatform::start(const NotchScreenPlace &place)
{
    if (m_windows.available())
        m_watch->start(place.movie);
    const bool wasActive = m_menuBar.active();
    m_menuBar.setScreen(place.frame, place.notch);
    updateMenuBar();
    if (wasActive && m_menuBar.active())
        m_menuBar.schedule(MenuBarScanEvent::screenChanged);
}

void EarsPlatform::updateMenuBar()
{
    m_menuBar.setWanted(m_settings.value(Keys::earFitMenuBar));
    m_menuBar.update();
}

} // namespace quendle
