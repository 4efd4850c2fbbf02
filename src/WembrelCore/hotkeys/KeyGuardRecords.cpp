#include "WembrelCore/hotkeys/KeyGuardRecords.h"

#include "WembrelCore/foundation/SerialQueue.h"

namespace quendle {

WallClockDeadline::WallClockDeadline()
    : m_queue(std::make_unique<SerialQueue>(QStringLiteral("wembrel.key-guard.deadline")))
{
}

WallClockDeadline::~WallClockDeadline() = default;

QString WallClockDeadline::queueLabel() const
{
    return m_queue->label();
}

} // namespace quendle
