#pragma once

#include "WembrelCore/ears/EarFit.h"

#include <QList>
#include <QRectF>
#include <QString>

#include <functional>
#include <optional>
#include <utility>

namespace quendle {

// What the menu-bar scanner reads of the desktop. Frames come back in the
// reader's own coordinates (origin at the primary screen's top-left, y down);
// the scanner converts them. The two reads run on the scanner's queue.
class MenuBarReader {
public:
    struct App {
        qint64 pid = 0;
        QString name;
    };

    virtual ~MenuBarReader() = default;

    // False where the desktop has no menu bar to measure: the scanner stays idle.
    virtual bool available() const = 0;
    virtual std::optional<App> frontmost() = 0;
    virtual QList<qint64> runningApps() = 0;
    // Frames of every screen, y upward from the primary screen's bottom.
    virtual QList<QRectF> screenFrames() = 0;

    // Workspace changes: activation, launch and quit of applications.
    virtual void observe(std::function<void(MenuBarScanEvent)> onEvent) = 0;
    virtual void stopObserving() = 0;

    // On the queue. Each application gets a short messaging timeout.
    virtual QList<QRectF> readMenuBar(qint64 pid) = 0;
    // On the queue: the status items of these applications in order, and
    // whether every one was visited before the budget ran out.
    virtual std::pair<QList<QRectF>, bool> readExtras(const QList<qint64> &pids, double budgetSeconds) = 0;
};

// This desktop has no global menu bar beside the notch.
class UnavailableMenuBarReader : public MenuBarReader {
public:
    bool available() const override { return false; }
    std::optional<App> frontmost() override { return std::nullopt; }
    QList<qint64> runningApps() override { return {}; }
    QList<QRectF> screenFrames() override { return {}; }
    void observe(std::function<void(MenuBarScanEvent)>) override {}
    void stopObserving() override {}
    QList<QRectF> readMenuBar(qint64) override { return {}; }
    std::pair<QList<QRectF>, bool> readExtras(const QList<qint64> &, double) override { return {{}, true}; }
};

} // namespace quendle
