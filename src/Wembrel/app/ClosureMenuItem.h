#pragma once

#include <QAction>
#include <QKeySequence>

#include <functional>

namespace quendle {

// A menu item that runs a stored closure when chosen, so context menus need
// no target object per entry. The closure lives as long as the item.
class ClosureMenuItem : public QAction {
    Q_OBJECT
public:
    ClosureMenuItem(const QString &title, const QKeySequence &keyEquivalent, std::function<void()> run,
                    QObject *parent = nullptr);

    // Runs the closure once, keeping the item alive for the call.
    void fire();

private:
    std::function<void()> m_run;
};

} // namespace quendle
