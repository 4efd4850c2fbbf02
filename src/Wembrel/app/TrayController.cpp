#include "app/TrayController.h"

#include "controls/DSSymbols.h"

#include <QMenu>
#include <QPainter>
#include <QSystemTrayIcon>

namespace quendle {

namespace {

QIcon trayIcon()
{
    QIcon icon;
    for (const int side : {16, 22, 24, 32, 48}) {
        QPixmap pixmap(side, side);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        DSSymbols::paint(painter, QRectF(0, 0, side, side), QStringLiteral("display"),
                         QColor(Qt::white));
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace

TrayController::TrayController(Callbacks callbacks, QObject *parent)
    : QObject(parent), m_callbacks(std::move(callbacks)), m_menu(new QMenu)
{
    buildMenu();
    if (!isAvailable())
        return;
    m_icon = new QSystemTrayIcon(trayIcon(), this);
    m_icon->setToolTip(QStringLiteral("Quendle"));
    m_icon->setContextMenu(m_menu);
    m_icon->show();
}

TrayController::~TrayController() { delete m_menu; }

bool TrayController::isAvailable() { return QSystemTrayIcon::isSystemTrayAvailable(); }

bool TrayController::isShown() const { return m_icon && m_icon->isVisible(); }

void TrayController::buildMenu()
{
    QAction *settings = m_menu->addAction(QStringLiteral("Settings…"));
    connect(settings, &QAction::triggered, this, [this] {
        if (m_callbacks.openSettings)
            m_callbacks.openSettings();
    });
    m_quiet = m_menu->addAction(QStringLiteral("Quiet mode"));
    m_quiet->setCheckable(true);
    connect(m_menu, &QMenu::aboutToShow, this, [this] { m_quiet->setChecked(m_callbacks.quiet && m_callbacks.quiet()); });
    connect(m_quiet, &QAction::triggered, this, [this] {
        if (m_callbacks.toggleQuiet)
            m_callbacks.toggleQuiet();
    });
    m_pause = m_menu->addAction(QStringLiteral("Pause"));
    m_pause->setCheckable(true);
    connect(m_pause, &QAction::toggled, this, [this](bool on) {
        m_paused = on;
        if (m_callbacks.setPaused)
            m_callbacks.setPaused(on);
    });
    m_menu->addSeparator();
    QAction *quit = m_menu->addAction(QStringLiteral("Quit Quendle"));
    connect(quit, &QAction::triggered, this, [this] {
        if (m_callbacks.quit)
            m_callbacks.quit();
    });
}

} // namespace quendle
