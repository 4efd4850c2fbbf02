#include "Wembrel/app/ClosureMenuItem.h"

#include <QPointer>

namespace quendle {

ClosureMenuItem::ClosureMenuItem(const QString &title, const QKeySequence &keyEquivalent, std::function<void()> run,
                                 QObject *parent)
    : QAction(title, parent), m_run(std::move(run))
{
    setShortcut(keyEquivalent);
    connect(this, &QAction::triggered, this, &ClosureMenuItem::fire);
}

void ClosureMenuItem::fire()
{
    // The closure may delete the menu and this item with it.
    const std::function<void()> run = m_run;
    if (run)
        run();
}

} // namespace quendle
