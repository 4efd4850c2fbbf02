#include "Wembrel/events/QuietMode.h"

#include "Wembrel/app/NotchAccess.h"
#include "WembrelCore/events/EventKeys.h"
#include "WembrelCore/settings/SettingsStore.h"

#include <algorithm>
#include <cmath>

namespace quendle {

QuietMode::QuietMode(SettingsStore &settings, std::function<NotchAccess *()> notch, std::function<QDateTime()> now,
                     QObject *parent)
    : QObject(parent), m_settings(settings), m_notch(std::move(notch)), m_now(std::move(now))
{
    m_endTimer.setSingleShot(true);
    m_endTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_endTimer, &QTimer::timeout, this, [this] { ended(m_end); });
}

void QuietMode::set(bool on, std::optional<double> duration)
{
    m_settings.setValue(Keys::quietMode, on);
    const double end = on && duration ? double(m_now().toMSecsSinceEpoch()) / 1000.0 + *duration : 0.0;
    m_settings.setValue(Keys::quietUntil, end);
    apply();
}

void QuietMode::toggle()
{
    m_settings.setValue(Keys::quietMode, !m_settings.value(Keys::quietMode));
    m_settings.setValue(Keys::quietUntil, 0.0);
    apply();
}

void QuietMode::apply()
{
    m_endTimer.stop();
    const double end = m_settings.value(Keys::quietUntil);
    if (m_settings.value(Keys::quietMode) && end > 0) {
        const double remaining = end - double(m_now().toMSecsSinceEpoch()) / 1000.0;
        if (!(remaining > 0)) {
            m_settings.setValue(Keys::quietMode, false);
            m_settings.setValue(Keys::quietUntil, 0.0);
            apply();
            return;
        }
        // Long periods wake up early and look again; a resume from sleep runs apply() too.
        m_end = end;
        m_endTimer.start(int(std::min(std::ceil(remaining * 1000), double(std::numeric_limits<int>::max()))));
    }

    NotchAccess *notch = m_notch ? m_notch() : nullptr;
    if (!notch)
        return;
    if (m_settings.value(Keys::quietMode)) {
        Activity moon;
        moon.id = activityID;
        moon.moduleID = QStringLiteral("app");
        moon.kind = activityID;
        moon.priority = 5;
        moon.left = EarContent::symbol(QStringLiteral("moon.fill"));
        moon.right = EarContent::text(QStringLiteral("Quiet"));
        moon.createdAt = m_now();
        notch->postActivity(moon, moon.createdAt);
    } else {
        notch->removeActivity(activityID);
    }
    notch->refreshLineup();
}

void QuietMode::ended(double end)
{
    // A period changed after this timer started is left alone.
    if (m_settings.value(Keys::quietUntil) != end)
        return;
    if (double(m_now().toMSecsSinceEpoch()) / 1000.0 < end) {
        apply();
        return;
    }
    m_settings.setValue(Keys::quietMode, false);
    m_settings.setValue(Keys::quietUntil, 0.0);
    apply();
}

} // namespace quendle
