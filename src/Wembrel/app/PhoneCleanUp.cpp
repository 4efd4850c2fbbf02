#include "Wembrel/app/PhoneCleanUp.h"

#include "WembrelCore/phone/PhoneKeys.h"
#include "WembrelCore/settings/SettingsStore.h"

#include <QTimer>

namespace quendle {

PhoneCleanUp::PhoneCleanUp(SettingsStore &settings, bool mayUse, std::function<void()> cleanUp, QObject *parent)
    : QObject(parent), mayUseReminders(mayUse), m_settings(settings), m_cleanUp(std::move(cleanUp))
{
}

PhoneCleanUp::~PhoneCleanUp() = default;

void PhoneCleanUp::schedule()
{
    if (m_settings.value(Keys::phoneViaReminders) && mayUseReminders) {
        if (m_timer)
            return;
        m_timer = std::make_unique<QTimer>();
        m_timer->setTimerType(Qt::VeryCoarseTimer);
        m_timer->setInterval(firstDelayMs);
        connect(m_timer.get(), &QTimer::timeout, this, &PhoneCleanUp::fire);
        m_timer->start();
    } else {
        m_timer.reset();
    }
}

void PhoneCleanUp::fire()
{
    if (m_timer && m_timer->interval() != intervalMs)
        m_timer->setInterval(intervalMs);
    if (m_cleanUp)
        m_cleanUp();
}

} // namespace quendle
