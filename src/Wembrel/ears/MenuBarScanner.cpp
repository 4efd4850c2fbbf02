#include "Wembrel/ears/MenuBarScanner.h"

#include "WembrelCore/notch/NotchClock.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QMetaObject>
#include <QThreadPool>

namespace quendle {

namespace {

Q_LOGGING_CATEGORY(lcMenuBarScan, "com.quendle.app.earfit")

} // namespace

MenuBarScanner::MenuBarScanner(MenuBarReader *reader, NotchScheduler *scheduler, Queue queue)
    : m_reader(reader), m_scheduler(scheduler), m_queue(std::move(queue))
{
    if (!m_scheduler) {
        m_ownScheduler = std::make_unique<QtNotchScheduler>();
        m_scheduler = m_ownScheduler.get();
    }
    if (!m_queue) {
        // One serial worker, so reads never overlap.
        m_pool = std::make_unique<QThreadPool>();
        m_pool->setObjectName(QStringLiteral("wembrel.menubar-scan"));
        m_pool->setMaxThreadCount(1);
        QThreadPool *pool = m_pool.get();
        m_queue = [pool](std::function<void()> job) { pool->start(std::move(job)); };
    }
}

MenuBarScanner::~MenuBarScanner()
{
    m_life.reset();
    if (m_observing && m_reader)
        m_reader->stopObserving();
    if (m_menusTask)
        m_menusTask->cancel();
    if (m_extrasTask)
        m_extrasTask->cancel();
    // A read in flight uses the reader; let it finish before the reader can go.
    if (m_pool)
        m_pool->waitForDone();
}

void MenuBarScanner::setGaps(const std::optional<MenuBarGaps> &gaps)
{
    if (gaps == m_gaps)
        return;
    m_gaps = gaps;
    if (m_onChange)
        m_onChange();
}

void MenuBarScanner::setScreen(const std::optional<QRectF> &screen, const std::optional<QRectF> &notch)
{
    m_screen = screen;
    m_notch = notch;
}

void MenuBarScanner::update()
{
    const bool wanted = m_wanted && m_reader && m_reader->available();
    if (wanted) {
        const bool run = m_notch.has_value();
        if (run == m_active)
            return;
        m_active = run;
        if (run) {
            startObserving();
            schedule(MenuBarScanEvent::enabled);
        } else {
            stop();
        }
        return;
    }
    if (m_active) {
        m_active = false;
        stop();
    }
}

void MenuBarScanner::startObserving()
{
    if (m_observing)
        return;
    m_observing = true;
    std::weak_ptr<int> life = m_life;
    m_reader->observe([this, life](MenuBarScanEvent event) {
        if (life.lock())
            schedule(event);
    });
}

void MenuBarScanner::schedule(MenuBarScanEvent event)
{
    if (!m_active)
        return;
    const std::optional<MenuBarScanPlan> plan = EarFit::plan(event, m_extrasAt, NotchClock::now());
    if (!plan)
        return;
    if (plan->menus)
        this->plan(true, plan->delay);
    if (plan->extras)
        this->plan(false, plan->delay);
}

void MenuBarScanner::plan(bool menus, double delay)
{
    NotchTaskHandle &task = menus ? m_menusTask : m_extrasTask;
    if (task)
        task->cancel();
    // A newer request of the same kind replaces the pending one, so a burst of
    // application switches ends in one scan.
    task = m_scheduler->after(std::max(0.0, delay), [this, menus] {
        if (!m_active)
            return;
        if (menus)
            scanMenus();
        else
            scanExtras();
    });
}

void MenuBarScanner::stop()
{
    if (m_observing) {
        m_reader->stopObserving();
        m_observing = false;
    }
    if (m_menusTask)
        m_menusTask->cancel();
    if (m_extrasTask)
        m_extrasTask->cancel();
    m_menusTask.reset();
    m_extrasTask.reset();
    m_menus.clear();
    m_extras.reset();
    m_extrasAt.reset();
    m_app.reset();
    m_menusAgain = false;
    m_extrasAgain = false;
    // Scans still running finish on the queue; their results are now stale.
    ++m_generation;
    if (m_gaps) {
        m_gaps.reset();
        if (m_onChange)
            m_onChange();
    }
}

double MenuBarScanner::primaryMaxY() const
{
    const QList<QRectF> screens = m_reader->screenFrames();
    return screens.isEmpty() ? 0.0 : screens.constFirst().bottom();
}

void MenuBarScanner::post(std::function<void()> result)
{
    std::weak_ptr<int> life = m_life;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [life, result = std::move(result)] {
            if (life.lock())
                result();
        },
        Qt::QueuedConnection);
}

void MenuBarScanner::scanMenus()
{
    if (m_menusBusy) {
        m_menusAgain = true;
        return;
    }
    const std::optional<MenuBarReader::App> app = m_reader->frontmost();
    if (!app)
        return;
    m_menusBusy = true;
    const qint64 pid = app->pid;
    const QString name = app->name;
    const double maxY = primaryMaxY();
    const qint64 generation = m_generation;
    MenuBarReader *reader = m_reader;
    m_queue([this, reader, pid, name, maxY, generation] {
        QList<QRectF> frames;
        for (const QRectF &frame : reader->readMenuBar(pid))
            frames.append(EarFit::appKitRect(frame, maxY));
        post([this, generation, frames, name] { takeMenus(generation, frames, name); });
    });
}

void MenuBarScanner::scanExtras()
{
    if (m_extrasBusy) {
        m_extrasAgain = true;
        return;
    }
    m_extrasBusy = true;
    const QList<qint64> pids = m_reader->runningApps();
    const double maxY = primaryMaxY();
    const qint64 generation = m_generation;
    MenuBarReader *reader = m_reader;
    m_queue([this, reader, pids, maxY, generation] {
        auto [scanned, complete] = reader->readExtras(pids, EarFit::extrasBudget);
        QList<QRectF> frames;
        for (const QRectF &frame : scanned)
            frames.append(EarFit::appKitRect(frame, maxY));
        const bool whole = complete;
        post([this, generation, frames, whole] { takeExtras(generation, frames, whole); });
    });
}

void MenuBarScanner::takeMenus(qint64 generation, const QList<QRectF> &frames, const std::optional<QString> &name)
{
    m_menusBusy = false;
    if (generation == m_generation) {
        m_menus = frames;
        m_app = name;
        recompute();
        if (m_menusAgain) {
            m_menusAgain = false;
            scanMenus();
        }
        return;
    }
    if (m_menusAgain && m_active) {
        m_menusAgain = false;
        scanMenus();
    }
}

void MenuBarScanner::takeExtras(qint64 generation, const QList<QRectF> &frames, bool complete)
{
    m_extrasBusy = false;
    if (generation == m_generation) {
        m_extras = EarFit::merge(m_extras, frames, complete);
        m_extrasAt = NotchClock::now();
        recompute();
        if (m_extrasAgain) {
            m_extrasAgain = false;
            scanExtras();
        }
        return;
    }
    if (m_extrasAgain && m_active) {
        m_extrasAgain = false;
        scanExtras();
    }
}

void MenuBarScanner::recompute()
{
    if (!m_screen || !m_notch || !m_extras)
        return;
    const QList<QRectF> screens = m_reader ? m_reader->screenFrames() : QList<QRectF>{};
    QList<QRectF> frames = EarFit::menusOnScreen(m_menus, screens, *m_screen, *m_notch);
    frames += EarFit::extrasOnScreen(*m_extras, screens, *m_screen, *m_notch);
    const MenuBarGaps measured = EarFit::gaps(frames, *m_notch, *m_screen, m_app);
    if (m_gaps && *m_gaps == measured)
        return;
    m_gaps = measured;
    qCInfo(lcMenuBarScan, "ear fit: left %ld pt, right %ld pt", long(measured.left), long(measured.right));
    if (m_onChange)
        m_onChange();
}

} // namespace quendle
