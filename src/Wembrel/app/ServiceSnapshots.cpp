#include "Wembrel/app/ServiceSnapshots.h"

#include "Wembrel/app/MenuBarController.h"
#include "DesignSystem/snapshots/SnapshotCatalogue.h"

#include <QIcon>
#include <QLabel>
#include <QMenu>

namespace quendle {

void registerServiceSnapshots()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    SnapshotCatalogue::add({QStringLiteral("services/menubar-icon"), QSize(44, 32), [] {
                                auto *label = new QLabel;
                                label->setAlignment(Qt::AlignCenter);
                                label->setPixmap(MenuBarController::trayIcon(Qt::white).pixmap(QSize(22, 16), 2.0));
                                return label;
                            }, {}});
    SnapshotCatalogue::add({QStringLiteral("services/menubar-menu"), QSize(), [] {
                                // A paused notch with quiet mode on, so both variable entries show.
                                MenuBarModel model;
                                model.quiet = [] { return true; };
                                model.trigger(MenuBarModel::Action::pause);
                                auto *menu = new QMenu;
                                MenuBarController::fillMenu(*menu, model.entries(), [](MenuBarModel::Action) {});
                                return static_cast<QWidget *>(menu);
                            }, {}});
}

} // namespace quendle
