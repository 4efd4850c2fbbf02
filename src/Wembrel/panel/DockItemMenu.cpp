#include "Wembrel/panel/DockItemMenu.h"

#include "Wembrel/notch/NotchModel.h"
#include "WembrelCore/panel/DockLayout.h"

#include <QMenu>
#include <QPointer>

namespace quendle {

namespace DockItemMenu {

void fill(QMenu *menu, Surface surface, NotchModel &model)
{
    using K = DockMenu::Action::Kind;
    QPointer<NotchModel> target(&model);
    const QList<DockMenu::Action> actions = DockMenu::actions(surface, model.dockLayout());
    for (int i = 0; i < actions.size(); ++i) {
        const DockMenu::Action action = actions.at(i);
        if (action.kind == K::editDock && i > 0)
            menu->addSeparator();
        QAction *entry = menu->addAction(action.title());
        entry->setEnabled(action.enabled);
        QObject::connect(entry, &QAction::triggered, menu, [target, surface, action] {
            if (!target)
                return;
            switch (action.kind) {
            case K::moveLeft: target->moveDockSurface(surface, -1); break;
            case K::moveRight: target->moveDockSurface(surface, 1); break;
            case K::place: target->setDockPlacement(surface, action.placement); break;
            case K::editDock: target->openDetail(QStringLiteral("dockEditor")); break;
            }
        });
    }
}

} // namespace DockItemMenu

} // namespace quendle
