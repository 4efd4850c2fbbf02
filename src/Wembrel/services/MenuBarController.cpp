#include "services/MenuBarController.h"

#include "services/ClosureMenuItem.h"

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

MenuBarController::MenuBarController(Actions actions, bool showInTray, QObject *parent)
    : QObject(parent), m_actions(std::move(actions))
{
    if (showInTray && QSystemTrayIcon::isSystemTrayAvailable()) {
        m_item = new QSystemTrayIcon(this);
        // Desktop panels are dark far more often than not; a mask is not tinted here.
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

void MenuBarController::fillMenu(QMenu &menu, const QList<MenuBarEntry> &entries,
                                 const std::function<void(MenuBarEntry::Action)> &run)
{
    for (const MenuBarEntry &entry : entries) {
        if (entry.action == MenuBarEntry::Action::separator) {
            menu.addSeparator();
            continue;
        }
        const QKeySequence key = entry.keyEquivalent.isEmpty()
            ? QKeySequence()
            : QKeySequence(QStringLiteral("Ctrl+") + entry.keyEquivalent.toUpper());
        // "&" marks a mnemonic in menu texts; the titles mean a plain ampersand.
        QString title = entry.title;
        title.replace(u'&', QStringLiteral("&&"));
        auto *item = new ClosureMenuItem(title, key, [run, action = entry.action] { run(action); }, &menu);
        item->setData(int(entry.action));
        if (entry.checked) {
            item->setCheckable(true);
            item->setChecked(*entry.checked);
        }
        menu.addAction(item);
    }
}

void MenuBarController::buildMenu()
{
    assertMainThread();
    auto menu = std::make_unique<QMenu>();
    menu->setAccessibleName(QStringLiteral("Quendle"));
    const bool quiet = m_actions.quiet && m_actions.quiet();
    fillMenu(*menu, MenuBarMenu::entries(m_paused, quiet), [this](MenuBarEntry::Action action) { run(action); });
    connect(menu.get(), &QMenu::aboutToShow, this, &MenuBarController::menuNeedsUpdate);
    if (m_item)
        m_item->setContextMenu(menu.get());
    // The old menu may be the one whose entry is running now.
    if (m_menu)
        m_menu.release()->deleteLater();
    m_menu = std::move(menu);
}

void MenuBarController::run(MenuBarEntry::Action action)
{
    switch (action) {
    case MenuBarEntry::Action::open: open(); break;
    case MenuBarEntry::Action::setup: setup(); break;
    case MenuBarEntry::Action::pause: pause(); break;
    case MenuBarEntry::Action::quietToggle: quietToggle(); break;
    case MenuBarEntry::Action::quit: quit(); break;
    case MenuBarEntry::Action::separator: break;
    }
}

void MenuBarController::open()
{
    assertMainThread();
    if (m_actions.openControlCenter)
        m_actions.openControlCenter();
}

void MenuBarController::setup()
{
    assertMainThread();
    if (m_actions.openSetup)
        m_actions.openSetup();
}

void MenuBarController::pause()
{
    assertMainThread();
    m_paused = !m_paused;
    if (m_actions.togglePause)
        m_actions.togglePause(m_paused);
    buildMenu();
}

void MenuBarController::quietToggle()
{
    assertMainThread();
    if (m_actions.toggleQuiet)
        m_actions.toggleQuiet();
}

void MenuBarController::quit()
{
    assertMainThread();
    if (m_actions.quit)
        m_actions.quit();
    else
        QCoreApplication::quit();
}

void MenuBarController::menuNeedsUpdate()
{
    assertMainThread();
    if (!m_menu)
        return;
    for (QAction *action : m_menu->actions()) {
        if (action->data().toInt() == int(MenuBarEntry::Action::quietToggle) && !action->isSeparator()) {
            action->setChecked(m_actions.quiet && m_actions.quiet());
            break;
        }
    }
}

} // namespace quendle
