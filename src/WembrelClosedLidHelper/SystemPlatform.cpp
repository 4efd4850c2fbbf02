#include "WembrelClosedLidHelper/SystemPlatform.h"

#include "WembrelClosedLidHelper/BatterySources.h"
#include "WembrelClosedLidHelper/LogindBus.h"
#include "WembrelClosedLidHelper/MarkerFile.h"
#include "ClosedLidKit/ThermalZones.h"

#include <QTimer>

#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace quendle {

void writeDaemonLog(const QString &line)
{
    const QByteArray bytes = "closedlid-helper: " + line.toUtf8() + '\n';
    [[maybe_unused]] const ssize_t n = ::write(STDERR_FILENO, bytes.constData(), size_t(bytes.size()));
}

SystemPlatform::SystemPlatform(QString markerPath) : m_markerPath(std::move(markerPath)) {}

bool SystemPlatform::setSleepDisabled(bool disabled)
{
    if (!disabled) {
        m_inhibitor = QDBusUnixFileDescriptor();
        return true;
    }
    if (m_inhibitor.isValid())
        return true;
    m_inhibitor = LogindBus::inhibitLidSleep();
    if (!m_inhibitor.isValid())
        log(u"logind refused the lid-switch inhibitor"_s);
    return m_inhibitor.isValid();
}

bool SystemPlatform::sleepDisabled() { return m_inhibitor.isValid(); }

std::optional<LidBattery> SystemPlatform::battery()
{
    if (const auto sources = LogindBus::upowerSources())
        return BatterySources::reading(*sources);
    return BatterySources::reading(BatterySources::readSysfs());
}

ThermalLevel SystemPlatform::thermal() { return ThermalZones::level(ThermalZones::read()); }

std::optional<bool> SystemPlatform::readMarker() { return MarkerFile::read(m_markerPath); }

bool SystemPlatform::writeMarker(bool prior) { return MarkerFile::write(m_markerPath, prior); }

void SystemPlatform::removeMarker() { MarkerFile::remove(m_markerPath); }

void SystemPlatform::sleepIfLidClosed()
{
    QTimer::singleShot(lidCheckDelayMs, &m_context, [this] { checkLidNow(); });
}

void SystemPlatform::checkLidNow()
{
    // A hold taken in the meantime wins.
    if (m_holdActive && m_holdActive())
        return;
    const auto closed = LogindBus::lidClosed();
    if (!closed || !*closed)
        return;
    const auto power = battery();
    if (!LogindBus::lidCausesSleep(!power || power->onAC))
        return;
    log(u"lid closed: sleeping now"_s);
    LogindBus::suspend();
}

void SystemPlatform::log(const QString &line) { writeDaemonLog(line); }

} // namespace quendle
