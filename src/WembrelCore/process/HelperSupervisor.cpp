#include "WembrelCore/process/HelperSupervisor.h"

#include "WembrelCore/foundation/GlobalQueue.h"
#include "WembrelCore/process/LineProcess.h"

#include <atomic>
#include <chrono>

namespace quendle {

namespace {
constexpr qsizetype helperLineLimit = 2'097'152;
constexpr double longRun = 30;
} // namespace

HelperSupervisor::Timing HelperSupervisor::Timing::system()
{
    return {
        [] { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); },
        [](double seconds, std::function<void()> task) {
            GlobalQueue::asyncAfter(GlobalQueue::Quality::utility, seconds, std::move(task));
        },
    };
}

std::shared_ptr<HelperSupervisor> HelperSupervisor::create(const QString &executable, const QStringList &arguments,
                                                           double baseDelay, double maxDelay, LineCallback onLine,
                                                           Timing timing)
{
    return std::shared_ptr<HelperSupervisor>(
        new HelperSupervisor(executable, arguments, baseDelay, maxDelay, std::move(onLine), std::move(timing)));
}

HelperSupervisor::HelperSupervisor(const QString &executable, const QStringList &arguments, double baseDelay,
                                   double maxDelay, LineCallback onLine, Timing timing)
    : m_executable(executable)
    , m_arguments(arguments)
    , m_baseDelay(baseDelay)
    , m_maxDelay(maxDelay)
    , m_onLine(std::move(onLine))
    , m_timing(std::move(timing))
    , m_delay(baseDelay)
{
}

void HelperSupervisor::setOnExit(ExitCallback onExit)
{
    std::lock_guard lock(m_lock);
    m_onExit = std::move(onExit);
}

void HelperSupervisor::start()
{
    quint64 generation = 0;
    {
        std::lock_guard lock(m_lock);
        m_stopped = false;
        generation = ++m_generation;
    }
    launch(generation);
}

void HelperSupervisor::launch(quint64 generation)
{
    {
        std::lock_guard lock(m_lock);
        if (m_stopped || m_generation != generation)
            return;
        // Noted before the spawn: a child can end before start() returns.
        m_startedAt = m_timing.now();
    }
    std::weak_ptr<HelperSupervisor> weak = weak_from_this();
    auto ended = std::make_shared<std::atomic<bool>>(false);
    std::shared_ptr<LineProcess> child;
    try {
        child = LineProcess::start(m_executable, m_arguments, std::nullopt, helperLineLimit, std::nullopt,
                                   std::nullopt, nullptr, m_onLine, [weak, generation, ended](std::int32_t code) {
                                       ended->store(true);
                                       if (auto self = weak.lock())
                                           self->processExited(generation, code);
                                   });
    } catch (const ManagedProcessError &) {
        {
            std::lock_guard lock(m_lock);
            ++m_failures;
        }
        scheduleRestart(generation);
        return;
    }
    bool keep = false;
    {
        std::lock_guard lock(m_lock);
        keep = !m_stopped && m_generation == generation;
        if (keep && !ended->load())
            m_process = child;
    }
    if (!keep)
        child->stop();
}

void HelperSupervisor::processExited(quint64 generation, std::int32_t code)
{
    ExitCallback onExit;
    {
        std::lock_guard lock(m_lock);
        if (m_generation != generation)
            return;
        m_process.reset();
        if (m_timing.now() - m_startedAt >= longRun)
            m_delay = m_baseDelay;
        else
            ++m_failures;
        onExit = m_onExit;
    }
    if (onExit)
        onExit(code);
    scheduleRestart(generation);
}

void HelperSupervisor::scheduleRestart(quint64 generation)
{
    double delay = 0;
    {
        std::lock_guard lock(m_lock);
        if (m_stopped || m_generation != generation)
            return;
        delay = m_delay;
        m_delay = std::min(m_maxDelay, 2 * m_delay);
    }
    std::weak_ptr<HelperSupervisor> weak = weak_from_this();
    m_timing.after(delay, [weak, generation] {
        if (auto self = weak.lock())
            self->launch(generation);
    });
}

void HelperSupervisor::stop()
{
    std::shared_ptr<LineProcess> child;
    {
        std::lock_guard lock(m_lock);
        m_stopped = true;
        ++m_generation;
        child = std::move(m_process);
        m_process.reset();
    }
    if (child)
        child->stop();
}

void HelperSupervisor::send(const QString &text)
{
    std::shared_ptr<LineProcess> child;
    {
        std::lock_guard lock(m_lock);
        child = m_process;
    }
    if (child)
        child->write(text);
}

bool HelperSupervisor::isRunning() const
{
    std::lock_guard lock(m_lock);
    return m_process != nullptr;
}

int HelperSupervisor::failures() const
{
    std::lock_guard lock(m_lock);
    return m_failures;
}

} // namespace quendle
