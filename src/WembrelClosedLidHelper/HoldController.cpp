#include "WembrelClosedLidHelper/HoldController.h"

#include "ClosedLidKit/LidHoldPlatform.h"

namespace quendle {

using ClosedLidHelperProtocol::Call;

HoldController::HoldController(LidHoldPlatform &platform, Options options, QObject *parent)
    : QObject(parent), m_machine(platform), m_options(std::move(options))
{
    m_timer.setInterval(m_options.checkIntervalMs);
    m_timer.setTimerType(Qt::CoarseTimer);
    connect(&m_timer, &QTimer::timeout, this, &HoldController::tick);
    m_idleExit.setSingleShot(true);
    m_idleExit.setInterval(m_options.idleExitMs);
    connect(&m_idleExit, &QTimer::timeout, this, [this] {
        if (m_machine.idle() && m_options.exitIdle)
            m_options.exitIdle();
    });
}

void HoldController::start()
{
    m_machine.launchCleanup();
    updateTimer();
}

void HoldController::connected(qint64 id)
{
    if (m_machine.clients().contains(id))
        return;
    m_machine.connected(id);
    m_idleExit.stop();
}

void HoldController::disconnected(qint64 id)
{
    QMetaObject::invokeMethod(
        this,
        [this, id] {
            m_machine.disconnected(id);
            updateTimer();
        },
        Qt::QueuedConnection);
}

ClosedLidHelperStatus HoldController::perform(const ClosedLidHelperProtocol::Request &request, qint64 id)
{
    ClosedLidHelperStatus status;
    switch (request.call) {
    case Call::hold:
        status = m_machine.hold(LidHoldTerms(request.leaseSeconds, request.hardDeadlineSeconds, request.batteryFloor),
                                id, m_options.now());
        updateTimer();
        break;
    case Call::renew:
        status = m_machine.renew(id, m_options.now());
        break;
    case Call::release:
        status = m_machine.release();
        updateTimer();
        break;
    case Call::allowSleep:
        status = m_machine.allowSleep();
        updateTimer();
        break;
    case Call::status:
        status = m_machine.status();
        break;
    }
    return status;
}

ClosedLidHelperStatus HoldController::refuse(const QString &message) { return m_machine.refusal(message); }

void HoldController::shutdown()
{
    m_timer.stop();
    m_idleExit.stop();
    m_machine.shutdown();
}

void HoldController::tick()
{
    if (!m_machine.activeHold())
        m_machine.retryRestore();
    else
        m_machine.check(m_options.now());
    updateTimer();
}

void HoldController::updateTimer()
{
    if (!m_machine.activeHold() && !m_machine.needsRetry())
        m_timer.stop();
    else if (!m_timer.isActive())
        m_timer.start(); // a running timer keeps its phase
    scheduleIdleExit();
}

void HoldController::scheduleIdleExit()
{
    m_idleExit.stop();
    if (m_machine.idle())
        m_idleExit.start();
}

} // namespace quendle
