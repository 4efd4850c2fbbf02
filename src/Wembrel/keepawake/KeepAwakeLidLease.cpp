// The keep-awake module and the closed-lid daemon: the lid-closed lease, the
// helper's state, installation and removal, letting a closed machine sleep,
// and the Awake Radar refresh.
#include "Wembrel/keepawake/KeepAwakeModule.h"

#include "Wembrel/app/EventDelivery.h"
#include "Wembrel/app/ModuleContext.h"
#include "Wembrel/keepawake/HelperInstallPrep.h"
#include "Wembrel/keepawake/SystemPower.h"
#include "Wembrel/platform/PlatformServices.h"
#include "WembrelCore/foundation/GlobalQueue.h"
#include "WembrelCore/foundation/PlatformWords.h"
#include "WembrelCore/keepawake/ClosedLidHelperClient.h"
#include "WembrelCore/keepawake/ClosedLidLaunchCheck.h"
#include "WembrelCore/keepawake/KeepAwakeKeys.h"
#include "WembrelCore/keepawake/PowerAssertions.h"
#include "WembrelCore/notch/NotchClock.h"
#include "WembrelCore/process/CommandRunner.h"
#include "WembrelCore/settings/SettingsStore.h"
#include "WembrelCore/timers/ClockFormat.h"

#include <QCoreApplication>
#include <QTimeZone>

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace quendle {

namespace {

constexpr qint64 leaseSeconds = 900;
constexpr double renewPeriod = 300;
constexpr double fallbackDeadline = 28800;

QString keepAwakeLeaseClock(const QDateTime &date)
{
    return ClockFormat::time(date, QTimeZone::systemTimeZone(), ClockFormat::systemUses24Hour());
}

} // namespace

// MARK: - The lease

std::optional<QDateTime> KeepAwakeModule::holdDeadline() const
{
    if (m_stay && !m_stepAwayLid.override)
        return m_stay->deadline;
    if (!m_leaseStartedAt || !m_ctx)
        return std::nullopt;
    const double hours = m_ctx->settings().value(Keys::keepAwakeLidHours);
    const double seconds = hours > 0.5 ? std::min(hours * 3600.0, 28800.0) : 1800.0;
    return m_leaseStartedAt->addMSecs(qint64(seconds * 1000));
}

void KeepAwakeModule::askWithRetry(const std::function<bool()> &keepGoing,
                                   std::function<void(std::function<void(std::optional<ClosedLidHelperStatus>)>)> operation,
                                   std::function<void(std::optional<ClosedLidHelperStatus>)> done)
{
    QPointer<KeepAwakeModule> weak(this);
    HelperRetry::ask<ClosedLidHelperStatus>(
        HelperRetry::attempts, HelperRetry::retryAfter, keepGoing, std::move(operation), std::move(done),
        [weak](double seconds, std::function<void()> then) {
            if (weak)
                weak->scheduler().after(seconds, std::move(then));
        });
}

void KeepAwakeModule::setLeaseWanted(bool wanted)
{
    if (wanted == m_leaseWanted)
        return;
    m_leaseWanted = wanted;
    QPointer<KeepAwakeModule> weak(this);
    const KeepAwakeTaskRef previous = m_leaseChain;
    auto task = std::make_shared<KeepAwakeTask>();
    m_leaseChain = task;
    if (wanted) {
        const QDateTime now = NotchClock::now();
        if (!m_leaseStartedAt)
            m_leaseStartedAt = now;
        const QDateTime deadline = holdDeadline().value_or(now.addMSecs(qint64(fallbackDeadline * 1000)));
        const qint64 deadlineSeconds = std::max<qint64>(60, now.msecsTo(deadline) / 1000);
        const qint64 floor = m_ctx ? std::max<qint64>(m_ctx->settings().value(Keys::keepAwakeGuardrails).batteryFloor, 5) : 15;
        auto run = [weak, task, deadlineSeconds, floor] {
            if (!weak || !weak->m_leaseWanted || !weak->client()) {
                task->finish();
                return;
            }
            ClosedLidHelperClient *helper = weak->client();
            weak->askWithRetry(
                [weak] { return weak && weak->m_leaseWanted; },
                [weak, helper, deadlineSeconds, floor](std::function<void(std::optional<ClosedLidHelperStatus>)> reply) {
                    if (!weak) {
                        reply(std::nullopt);
                        return;
                    }
                    helper->hold(leaseSeconds, deadlineSeconds, floor, weak, std::move(reply));
                },
                [weak, task](std::optional<ClosedLidHelperStatus> status) {
                    if (!weak) {
                        task->finish();
                        return;
                    }
                    if (!weak->m_leaseWanted) {
                        // The plan stopped wanting the hold meanwhile: give it back at once.
                        if (ClosedLidHelperClient *helper = weak->client()) {
                            helper->release(weak, [](std::optional<ClosedLidHelperStatus>) {});
                            helper->disconnect();
                        }
                        task->finish();
                        return;
                    }
                    if (status && status->ok && status->holding) {
                        weak->m_leaseHeld = true;
                        weak->m_staleSleepDisabled = false;
                        weak->appendLog(u"closedLidOn"_s, u"closed lid"_s);
                        weak->startRenewing();
                        task->finish();
                        weak->apply();
                        return;
                    }
                    task->finish();
                    weak->leaseLost(status, false);
                });
        };
        if (previous)
            previous->whenFinished(run);
        else
            run();
        return;
    }
    if (m_renewTask) {
        m_renewTask->cancel();
        m_renewTask.reset();
    }
    const bool wasHeld = m_leaseHeld;
    m_leaseHeld = false;
    if (!m_autoHolding && !m_stay)
        m_leaseStartedAt.reset();
    if (wasHeld)
        appendLog(u"closedLidOff"_s, u"closed lid"_s);
    auto run = [weak, task] {
        if (weak && !weak->m_leaseWanted) {
            if (ClosedLidHelperClient *helper = weak->client()) {
                helper->release(weak, [](std::optional<ClosedLidHelperStatus>) {});
                helper->disconnect();
            }
        }
        task->finish();
    };
    if (previous)
        previous->whenFinished(run);
    else
        run();
}

void KeepAwakeModule::startRenewing()
{
    if (m_renewTask)
        m_renewTask->cancel();
    QPointer<KeepAwakeModule> weak(this);
    // One renewal at a time: a period that ends while one is asked is skipped.
    auto asking = std::make_shared<bool>(false);
    m_renewTask = scheduler().every(renewPeriod, [weak, asking] {
        if (!weak || *asking || !weak->m_leaseWanted || !weak->client())
            return;
        const std::weak_ptr<NotchTask> loop = weak->m_renewTask;
        const auto current = [weak, loop] {
            const auto t = loop.lock();
            return weak && t && !t->isCancelled() && weak->m_leaseWanted;
        };
        ClosedLidHelperClient *helper = weak->client();
        *asking = true;
        weak->askWithRetry(
            current,
            [weak, helper](std::function<void(std::optional<ClosedLidHelperStatus>)> reply) {
                if (!weak) {
                    reply(std::nullopt);
                    return;
                }
                helper->renew(weak, std::move(reply));
            },
            [weak, loop, asking, current](std::optional<ClosedLidHelperStatus> status) {
                *asking = false;
                if (!current())
                    return;
                if (status && status->ok && status->holding)
                    return;
                if (const auto t = loop.lock())
                    t->cancel();
                weak->leaseLost(status, true);
            });
    });
}

void KeepAwakeModule::leaseLost(const std::optional<ClosedLidHelperStatus> &status, bool afterRenew)
{
    const bool releaseIt = !afterRenew || !status || !status->holding;
    QPointer<KeepAwakeModule> weak(this);
    const KeepAwakeTaskRef previous = m_leaseChain;
    auto task = std::make_shared<KeepAwakeTask>();
    m_leaseChain = task;
    auto run = [weak, task, releaseIt] {
        if (weak && !weak->m_leaseWanted) {
            if (ClosedLidHelperClient *helper = weak->client()) {
                // While the daemon still holds, dropping the connection ends the hold there.
                if (releaseIt)
                    helper->release(weak, [](std::optional<ClosedLidHelperStatus>) {});
                helper->disconnect();
            }
        }
        task->finish();
    };
    m_leaseWanted = false;
    m_leaseHeld = false;
    if (m_renewTask) {
        m_renewTask->cancel();
        m_renewTask.reset();
    }
    if (previous)
        previous->whenFinished(run);
    else
        run();
    if (!status) {
        m_helper = HelperState::unreachable;
        scheduleHelperProbe();
    }
    if (afterRenew)
        appendLog(u"closedLidOff"_s, u"closed lid"_s);
    const std::optional<int> percent = m_ctx ? readBatteryState(m_ctx->platform().power()).percent : std::nullopt;
    StopCause cause{StopCause::HelperFailed{}};
    if (status && status->lastStop) {
        switch (*status->lastStop) {
        case LidStopReason::deadline:
            cause = StopCause{StopCause::Deadline{}};
            break;
        case LidStopReason::battery:
            cause = StopCause{StopCause::Battery{percent}};
            break;
        case LidStopReason::thermal:
            cause = StopCause{StopCause::Thermal{}};
            break;
        default:
            break;
        }
    }
    guardStop(cause);
    apply();
}

// MARK: - The helper

void KeepAwakeModule::refreshHelper(bool force, std::function<void()> done)
{
    const QDateTime now = NotchClock::now();
    auto finish = [&done] {
        if (done)
            done();
    };
    if (!m_ctx) {
        finish();
        return;
    }
    if (!force && m_helper == HelperState::ready && m_lastHelperCheck
        && double(m_lastHelperCheck->msecsTo(now)) / 1000.0 < 60) {
        finish();
        return;
    }
    m_lastHelperCheck = now;
    ClosedLidHelperClient *helper = client();
    if (!helper->helperInstalled()) {
        m_helper = HelperState::notInstalled;
        publish();
        finish();
        return;
    }
    if (!helper->hasIdentity()) {
        m_helper = HelperState::unreachable;
        publish();
        finish();
        return;
    }
    if (!helper->installedHelperValid()) {
        m_helper = HelperState::needsRepair;
        apply();
        finish();
        return;
    }
    QPointer<KeepAwakeModule> weak(this);
    helper->status(this, [weak, done](std::optional<ClosedLidHelperStatus> status) {
        if (!weak)
            return;
        if (!weak->m_leaseWanted && weak->client())
            weak->client()->disconnect();
        if (!status) {
            weak->m_helper = HelperState::unreachable;
            weak->scheduleHelperProbe();
        } else {
            weak->m_probeFailures = 0;
            weak->m_helper = status->helperVersion == ClosedLidHelperVersion::current ? HelperState::ready
                                                                                     : HelperState::needsUpdate;
            if (!weak->m_leaseWanted) {
                weak->m_staleSleepDisabled = status->sleepDisabled && !status->holding;
                weak->m_staleIsOurs = status->leftByUs.value_or(false);
            }
        }
        weak->apply();
        if (done)
            done();
    });
}

void KeepAwakeModule::scheduleHelperProbe()
{
    if (m_probeTask || !m_ctx || !client()->hasIdentity())
        return;
    const double delay = HelperRetry::probeDelay(m_probeFailures);
    ++m_probeFailures;
    QPointer<KeepAwakeModule> weak(this);
    m_probeTask = after(delay, [weak] {
        if (!weak)
            return;
        weak->m_probeTask.reset();
        weak->refreshHelper(true);
    });
}

void KeepAwakeModule::installHelper()
{
    if (m_helper == HelperState::installing || !m_ctx)
        return;
    const HelperState previous = m_helper;
    const HelperInstallPrep prep = m_options.prepareInstall ? m_options.prepareInstall() : HelperInstallPrep::prepare();
    if (prep.result != HelperInstallPrep::Result::ready) {
        m_lastMessage = HelperInstallPrep::message(prep.result);
        publish();
        return;
    }
    const AdminRunner::Command command = AdminRunner::InstallHelper{
        prep.files.binary, prep.files.serviceUnit, prep.files.socketUnit, prep.binarySHA256, prep.serviceSHA256,
        prep.socketSHA256};
    if (!AdminRunner::invocation(command)) {
        m_lastMessage = u"Move Quendle to Applications first."_s;
        publish();
        return;
    }
    m_helper = HelperState::installing;
    publish();
    QPointer<KeepAwakeModule> weak(this);
    auto done = [weak, previous](const AdminRunner::Answer &answer) {
        if (weak)
            weak->installFinished(answer, previous);
    };
    if (m_options.adminRun)
        m_options.adminRun(command, this, done);
    else
        AdminRunner::run(command, this, done);
}

void KeepAwakeModule::installFinished(const AdminRunner::Answer &answer, HelperState previous)
{
    switch (answer.result.outcome) {
    case AdminRunner::Outcome::ok: {
        m_leaseBlocked = false;
        QPointer<KeepAwakeModule> weak(this);
        refreshHelper(true, [weak] {
            if (!weak)
                return;
            weak->m_lastMessage = weak->m_helper == HelperState::ready ? u"Helper allowed — the lid can stay closed now."_s
                                                                        : u"The helper didn't start. Try again."_s;
            weak->apply();
        });
        return;
    }
    case AdminRunner::Outcome::cancelled:
        m_helper = previous;
        apply();
        return;
    case AdminRunner::Outcome::failed:
        m_helper = previous;
        m_lastMessage = u"Couldn't add the helper: "_s + answer.result.text;
        apply();
        return;
    }
}

void KeepAwakeModule::removeHelper(std::function<void(const AdminRunner::Result &)> done)
{
    if (!m_ctx)
        return;
    const HelperState previous = m_helper;
    m_helper = HelperState::installing;
    apply();
    setLeaseWanted(false);
    QPointer<KeepAwakeModule> weak(this);
    client()->release(this, [weak, previous, done](std::optional<ClosedLidHelperStatus>) {
        if (!weak || !weak->m_ctx)
            return;
        weak->client()->disconnect();
        auto finished = [weak, previous, done](const AdminRunner::Answer &answer) {
            if (!weak)
                return;
            switch (answer.result.outcome) {
            case AdminRunner::Outcome::ok:
                weak->m_helper = HelperState::notInstalled;
                weak->m_lastMessage = u"Helper removed."_s;
                break;
            case AdminRunner::Outcome::cancelled:
                weak->m_helper = previous;
                break;
            case AdminRunner::Outcome::failed:
                weak->m_helper = previous;
                weak->m_lastMessage = u"Couldn't remove the helper: "_s + answer.result.text;
                break;
            }
            weak->apply();
            if (done)
                done(answer.result);
        };
        const AdminRunner::Command command = AdminRunner::RemoveHelper{};
        if (weak->m_options.adminRun)
            weak->m_options.adminRun(command, weak, finished);
        else
            AdminRunner::run(command, weak, finished);
    });
}

void KeepAwakeModule::restoreSleep()
{
    if (m_helper == HelperState::ready && m_staleIsOurs && !m_leaseWanted)
        restoreSleepTask();
}

void KeepAwakeModule::restoreSleepTask()
{
    if (m_leaseWanted || !m_ctx)
        return;
    QPointer<KeepAwakeModule> weak(this);
    client()->release(this, [weak](std::optional<ClosedLidHelperStatus> status) {
        if (!weak)
            return;
        if (!weak->m_leaseWanted && weak->client())
            weak->client()->disconnect();
        // Without an answer nothing confirmed that sleep is back: say so.
        if (!status || status->leftByUs.value_or(false)) {
            weak->m_lastMessage = u"Couldn't restore sleep — try again."_s;
        } else {
            weak->m_staleIsOurs = false;
            weak->m_staleSleepDisabled = status->sleepDisabled;
            weak->m_lastMessage = u"Sleep restored."_s;
        }
        weak->publish();
    });
}

void KeepAwakeModule::letLidSleep(const std::optional<QDateTime> &closedAt, bool force)
{
    if (m_helper != HelperState::ready)
        return;
    if (force) {
        if (m_leaseWanted || (!m_stepAwayLid.override && m_stay))
            return;
    } else if (!lidShouldSleep()) {
        return;
    }
    allowSleepTask(closedAt);
}

void KeepAwakeModule::allowSleepTask(const std::optional<QDateTime> &closedAt)
{
    if (!m_ctx)
        return;
    const bool wasStale = m_staleSleepDisabled;
    QPointer<KeepAwakeModule> weak(this);
    auto ask = [weak, closedAt, wasStale](QStringList apps) {
        if (!weak || !weak->m_ctx)
            return;
        weak->client()->allowSleep(weak, [weak, closedAt, wasStale, apps](std::optional<ClosedLidHelperStatus> status) {
            if (!weak)
                return;
            if (!weak->m_leaseWanted && weak->client())
                weak->client()->disconnect();
            if (!status || !status->ok) {
                weak->m_lastMessage = u"Couldn’t turn sleep back on — try again."_s;
                weak->publish();
                return;
            }
            weak->m_staleSleepDisabled = status->sleepDisabled;
            weak->m_staleIsOurs = false;
            if (closedAt)
                weak->m_sleepNote = SleepGuard::sleptNote(*closedAt, apps, wasStale, keepAwakeLeaseClock);
            else if (wasStale)
                weak->m_sleepNote = SleepGuard::restoredNote(NotchClock::now(), keepAwakeLeaseClock);
            weak->apply();
        });
    };
    if (!closedAt) {
        ask({});
        return;
    }
    // The names of other apps that keep the machine from sleeping, for the note.
    PowerAssertions *system = assertions();
    const qint32 ownPID = qint32(QCoreApplication::applicationPid());
    const std::shared_ptr<KeepAwakeBackground> background = m_background;
    GlobalQueue::async(GlobalQueue::Quality::utility,
        SerialQueue::delivering(
            this, nullptr,
            [system, ownPID, background]() -> std::optional<QStringList> {
                QList<AwakeRadar::Row> rows;
                if (!background->run([&] { rows = AwakeRadar::rows(system->current(), ownPID, NotchClock::now()); }))
                    return std::nullopt;
                QStringList names;
                for (const AwakeRadar::Row &row : rows) {
                    if (row.effect == AwakeRadar::Effect::stopsSleep && !row.system)
                        names.append(row.name);
                }
                return names;
            },
            [ask](const std::optional<QStringList> &names) {
                if (names)
                    ask(*names);
            }));
}

void KeepAwakeModule::startupSleepCheck()
{
    if (!m_ctx || !client()->helperInstalled() || !client()->hasIdentity())
        return;
    // On Linux sleep is off system-wide only while the helper holds its lid inhibitor: ask it.
    QPointer<KeepAwakeModule> weak(this);
    client()->status(this, [weak](std::optional<ClosedLidHelperStatus> status) {
        if (!weak || !weak->m_ctx)
            return;
        if (!weak->m_leaseWanted && weak->client())
            weak->client()->disconnect();
        if (!status || !status->sleepDisabled || status->holding || weak->m_leaseWanted)
            return;
        weak->m_staleSleepDisabled = true;
        if (weak->lidShouldSleep() && weak->m_helper == HelperState::ready) {
            weak->apply();
            return;
        }
        EventRequest event;
        event.kind = u"keepAwake.ended"_s;
        event.moduleID = weak->m_descriptor.id;
        event.left = EarContent::symbol(u"exclamationmark.triangle.fill"_s);
        event.right = EarContent::text(u"Sleep is off"_s);
        event.priority = 60;
        event.tint = u"#FF9F0A"_s;
        event.title = u"Sleep is turned off on this "_s + PlatformWords::computer;
        event.body = u"SleepDisabled is on. See Keep awake › Safety."_s;
        weak->m_ctx->deliverEvent(event);
        weak->publish();
    });
}

// MARK: - Awake Radar

void KeepAwakeModule::setRadarActive(bool on)
{
    if (m_radarTask) {
        m_radarTask->cancel();
        m_radarTask.reset();
    }
    if (!on || !m_ctx)
        return;
    auto task = std::make_shared<KeepAwakeTask>();
    m_radarTask = task;
    QPointer<KeepAwakeModule> weak(this);
    std::weak_ptr<KeepAwakeTask> weakTask = task;
    PowerAssertions *system = assertions();
    auto loop = std::make_shared<std::function<void()>>();
    *loop = [weak, weakTask, system, loopRef = std::weak_ptr<std::function<void()>>(loop)] {
        const auto alive = weakTask.lock();
        if (!alive || alive->cancelled || !weak)
            return;
        const qint32 ownPID = qint32(QCoreApplication::applicationPid());
        const std::shared_ptr<KeepAwakeBackground> background = weak->m_background;
        GlobalQueue::async(GlobalQueue::Quality::utility,
            SerialQueue::delivering(
                weak.data(), nullptr,
                [system, ownPID, background]() -> std::optional<QList<AwakeRadar::Row>> {
                    QList<AwakeRadar::Row> rows;
                    if (!background->run(
                            [&] { rows = AwakeRadar::rows(system->current(), ownPID, NotchClock::now()); }))
                        return std::nullopt;
                    return rows;
                },
                [weak, weakTask, loopRef](const std::optional<QList<AwakeRadar::Row>> &rows) {
                    const auto t = weakTask.lock();
                    if (!rows || !t || t->cancelled)
                        return;
                    if (*rows != weak->m_radar) {
                        weak->m_radar = *rows;
                        weak->publish();
                    }
                    t->pending = weak->scheduler().after(5, [weakTask, loopRef] {
                        const auto again = weakTask.lock();
                        if (again && !again->cancelled)
                            if (const auto next = loopRef.lock())
                                (*next)();
                    });
                }));
    };
    task->waiters.append([loop] {});
    (*loop)();
}

} // namespace quendle
