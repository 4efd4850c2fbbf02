#include "WembrelCore/process/TransientMessage.h"

#include <QCoreApplication>
#include <QTimer>

#include <cmath>

namespace quendle {

TransientMessage::TransientMessage(double seconds)
    : m_clear(std::make_shared<quint64>(0))
    , m_seconds(seconds)
{
}

void TransientMessage::arm(const std::optional<QString> &message, std::function<void()> reset)
{
    if (!message)
        return;
    const quint64 generation = ++*m_clear;
    const int ms = int(std::max(0.0, std::ceil(m_seconds * 1000)));
    QTimer::singleShot(ms, Qt::PreciseTimer, QCoreApplication::instance(),
                       [clear = m_clear, generation, reset = std::move(reset)] {
                           if (*clear == generation && reset)
                               reset();
                       });
}

} // namespace quendle
