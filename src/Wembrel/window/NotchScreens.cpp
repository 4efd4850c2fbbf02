#include "Wembrel/window/NotchScreens.h"

#include "Wembrel/platform/ScreenCoordinates.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

namespace quendle {

NotchScreen NotchScreenFacts::toNotchScreen(double primaryHeight) const
{
    auto flip = [&](const QRect &r) { return ScreenCoordinates::fromQt(QRectF(r), primaryHeight); };
    NotchScreen s;
    s.frame = flip(geometry);
    s.visibleFrame = flip(availableGeometry);
    s.safeAreaTop = safeAreaTop;
    if (auxLeft)
        s.auxLeft = flip(*auxLeft);
    if (auxRight)
        s.auxRight = flip(*auxRight);
    return s;
}

QtNotchScreens::QtNotchScreens(QObject *parent) : NotchScreens(parent)
{
    const auto screens = QGuiApplication::screens();
    for (QScreen *screen : screens)
        watch(screen);
    connect(qApp, &QGuiApplication::screenAdded, this, [this](QScreen *screen) {
        watch(screen);
        emit screensChanged();
    });
    // Removal is announced before the screen leaves the list; report once it has.
    connect(qApp, &QGuiApplication::screenRemoved, this, [this](QScreen *) {
        QMetaObject::invokeMethod(this, &NotchScreens::screensChanged, Qt::QueuedConnection);
    });
    connect(qApp, &QGuiApplication::primaryScreenChanged, this, &NotchScreens::screensChanged);
}

void QtNotchScreens::watch(QScreen *screen)
{
    connect(screen, &QScreen::geometryChanged, this, &NotchScreens::screensChanged);
    connect(screen, &QScreen::availableGeometryChanged, this, &NotchScreens::screensChanged);
}

QList<NotchScreenFacts> QtNotchScreens::screens() const
{
    QList<NotchScreenFacts> result;
    const auto screens = QGuiApplication::screens();
    for (QScreen *screen : screens) {
        NotchScreenFacts facts;
        facts.name = screen->name();
        facts.geometry = screen->geometry();
        facts.availableGeometry = screen->availableGeometry();
        facts.screen = screen;
        result.append(facts);
    }
    return result;
}

double QtNotchScreens::primaryHeight() const
{
    const QScreen *primary = QGuiApplication::primaryScreen();
    return primary ? primary->geometry().height() : 0;
}

QPoint QtNotchScreens::pointer() const
{
    return QCursor::pos();
}

} // namespace quendle
