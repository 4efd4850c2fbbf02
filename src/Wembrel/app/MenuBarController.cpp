#include "Wembrel/app/MenuBarController.h"

#include "Wembrel/app/ClosureMenuItem.h"
#include "DesignSystem/controls/DSMenuStyle.h"

#include <QCoreApplication>
#include <QIcon>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QSystemTrayIcon>
#include <QThread>

namespace quendle {

namespace {

void assertMainThread()
{
    Q_ASSERT(!QCoreApplication::instance() || QThread::currentThread() == QCoreApplication::instance()->thread());
}

// The pill with the dot and three level bars cut out (even-odd).
QPainterPath iconPath()
{
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    path.addRoundedRect(QRectF(1, 3, 20, 10), 5, 5);
    path.addEllipse(QRectF(4.4, 6, 4, 4));
    path.addRoundedRect(QRectF(12.6, 6.6, 1.1, 2.8), 0.55, 0.55);
    path.addRoundedRect(QRectF(14.4, 5.6, 1.1, 4.8), 0.55, 0.55);
    path.addRoundedRect(QRectF(16.2, 6.3, 1.1, 3.4), 0.55, 0.55);
    return path;
}

QImage drawIcon(const QColor &colour, double scale)
{
    QImage image(QSize(qRound(22 * scale), qRound(16 * scale)), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(iconPath(), colour);
    return image;
}

} // namespace

MenuBarController::MenuBarController(MenuBarModel model, bool showInTray, QObject *parent)
    : QObject(parent), m_model(std::move(model))
{
    if (showInTray && QSystemTrayIcon::isSystemTrayAvailable()) {
        m_item = new QSystemTrayIcon(this);
        // Tray icons are not tinted by the desktop, and panels are dark far more often than not.
        m_item->setIcon(trayIcon(Qt::white));
        m_item->setToolTip(QStringLiteral("Quendle"));
    }
    buildMenu();
    if (m_item)
        m_item->show();
}

MenuBarController::~MenuBarController() = default;

const QImage &MenuBarController::iconImage()
{
    static const QImage image = drawIcon(Qt::black, 1.0);
    return image;
}

QIcon MenuBarController::trayIcon(const QColor &tint)
{
    QIcon icon;
    for (const double scale : {1.0, 2.0})
        icon.addPixmap(QPixmap::fromImage(drawIcon(tint, scale)));
    return icon;
}

void MenuBarController::fillMenu(QMenu &menu, const QList<MenuBarModel::Entry> &entries,
                                 const std::function<void(MenuBarModel::Action)> &run)
{
    DSMenuStyle::apply(&menu);
    for (const MenuBarModel::Entry &entry : entries) {
        if (entry.separatorBefore)
            menu.addSeparator();
        // "&" marks a mnemonic in menu texts; the titles mean a plain ampersand.
        QString title = entry.title;
        title.replace(u'&', QStringLiteral("&&"));
        // No shortcut texts: a tray menu cannot honour them (no key reaches it
        // before it is open, and Qt's tray menus take none while it is).
        auto *item = new ClosureMenuItem(title, QKeySequence(), [run, action = entry.action] { run(action); }, &menu);
        item->setData(int(entry.action));
        if (entry.checkable) {
            item->setCheckable(true);
            item->setChecked(entry.checked);
        }
        menu.addAction(item);
    }
}

void MenuBarController::buildMenu()
{
    assertMainThread();
    auto menu = std::make_unique<QMenu>();
    menu->setAccessibleName(QStringLiteral("Quendle"));
    fillMenu(*menu, m_model.entries(), [this](MenuBarModel::Action action) { choose(action); });
    connect(menu.get(), &QMenu::aboutToShow, this, &MenuBarController::menuNeedsUpdate);
    if (m_item)
        m_item->setContextMenu(menu.get());
    // The old menu may be the one whose entry is running now.
    if (m_menu)
        m_menu.release()->deleteLater();
    m_menu = std::move(menu);
}

void MenuBarController::choose(MenuBarModel::Action action)
{
    assertMainThread();
    m_model.trigger(action);
    if (action == MenuBarModel::Action::pause)
        buildMenu();
}

void MenuBarController::menuNeedsUpdate()
{
    assertMainThread();
    if (!m_menu)
        return;
    for (QAction *action : m_menu->actions()) {
        if (!action->isSeparator() && action->data().toInt() == int(MenuBarModel::Action::quietToggle)) {
            action->setChecked(m_model.quiet && m_model.quiet());
            break;
        }
    }
}

} // namespace quendle
