#pragma once

#include "Wembrel/ears/MenuBarReader.h"
#include "Wembrel/notch/NotchScheduler.h"
#include "WembrelCore/ears/EarFit.h"

#include <QDateTime>
#include <QRectF>

#include <functional>
#include <memory>
#include <optional>

class QThreadPool;

namespace quendle {

// Keeps the ears out of the menu bar's way: decides when to read where the
// menu-bar items stand, reads them on one serial queue and publishes the free
// widths beside the notch. Main thread only, except the reads.
class MenuBarScanner {
public:
    // Runs a read off the main thread; the default is one serial worker.
    using Queue = std::function<void(std::function<void()>)>;

    // No reader: the scanner never runs (the ears keep their preset width).
    explicit MenuBarScanner(MenuBarReader *reader = nullptr, NotchScheduler *scheduler = nullptr,
                            Queue queue = {});
    ~MenuBarScanner();
    MenuBarScanner(const MenuBarScanner &) = delete;
    MenuBarScanner &operator=(const MenuBarScanner &) = delete;

    const std::optional<MenuBarGaps> &gaps() const { return m_gaps; }
    // Publishes a measurement; calls the change callback when it differs.
    void setGaps(const std::optional<MenuBarGaps> &gaps);
    // Replaces the callback the scanner held before.
    void setOnChange(std::function<void()> onChange) { m_onChange = std::move(onChange); }

    // The notch screen and its notch, y upward; both absent for a screen without a notch.
    void setScreen(const std::optional<QRectF> &screen, const std::optional<QRectF> &notch);
    void setWanted(bool wanted) { m_wanted = wanted; }
    bool wanted() const { return m_wanted; }
    bool active() const { return m_active; }

    void update();
    void schedule(MenuBarScanEvent event);
    void stop();
    void scanMenus();
    void scanExtras();
    void takeMenus(qint64 generation, const QList<QRectF> &frames, const std::optional<QString> &name);
    void takeExtras(qint64 generation, const QList<QRectF> &frames, bool complete);
    void recompute();

    const QList<QRectF> &menus() const { return m_menus; }
    const std::optional<QList<QRectF>> &extras() const { return m_extras; }
    const std::optional<QDateTime> &extrasAt() const { return m_extrasAt; }

private:
    void startObserving();
    void plan(bool menus, double delay);
    double primaryMaxY() const;
    void post(std::function<void()> result);

    MenuBarReader *m_reader = nullptr;
    std::unique_ptr<NotchScheduler> m_ownScheduler;
    NotchScheduler *m_scheduler = nullptr;
    std::unique_ptr<QThreadPool> m_pool;
    Queue m_queue;
    // Results check it on the main thread; a gone scanner drops them.
    std::shared_ptr<int> m_life = std::make_shared<int>(0);

    std::optional<MenuBarGaps> m_gaps;
    std::function<void()> m_onChange;
    std::optional<QRectF> m_screen;
    std::optional<QRectF> m_notch;
    bool m_wanted = false;
    bool m_active = false;
    bool m_observing = false;
    QList<QRectF> m_menus;
    std::optional<QList<QRectF>> m_extras;
    std::optional<QDateTime> m_extrasAt;
    std::optional<QString> m_app;
    NotchTaskHandle m_menusTask;
    NotchTaskHandle m_extrasTask;
    bool m_menusBusy = false;
    bool m_extrasBusy = false;
    bool m_menusAgain = false;
    bool m_extrasAgain = false;
    qint64 m_generation = 0;
};

} // namespace quendle
