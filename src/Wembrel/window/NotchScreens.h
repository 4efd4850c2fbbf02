#pragma once

#include "WembrelCore/notch/NotchGeometry.h"

#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>

#include <optional>

class QScreen;

namespace quendle {

// What the notch windows need to know of one screen, in Qt's global coordinates.
// The auxiliary areas are the menu-bar strips beside a hardware notch; screens
// without one (every Linux screen) have none and get the drawn island.
struct NotchScreenFacts {
    QString name;
    QRect geometry;
    QRect availableGeometry;
    std::optional<QRect> auxLeft;
    std::optional<QRect> auxRight;
    double safeAreaTop = 0;
    QPointer<QScreen> screen; // the real screen; none for fakes

    // The same screen in the notch rules' coordinates (y up from the primary's bottom).
    NotchScreen toNotchScreen(double primaryHeight) const;

    friend bool operator==(const NotchScreenFacts &a, const NotchScreenFacts &b)
    {
        return a.name == b.name && a.geometry == b.geometry && a.availableGeometry == b.availableGeometry
            && a.auxLeft == b.auxLeft && a.auxRight == b.auxRight && a.safeAreaTop == b.safeAreaTop;
    }
};

// The screens and the pointer as the notch windows see them.
class NotchScreens : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual QList<NotchScreenFacts> screens() const = 0;
    // Height of the primary screen: the pivot of the coordinate flip.
    virtual double primaryHeight() const = 0;
    // The pointer in Qt's global coordinates.
    virtual QPoint pointer() const = 0;

signals:
    // A screen came, went or changed its geometry.
    void screensChanged();
};

// The real screens, from Qt.
class QtNotchScreens : public NotchScreens {
    Q_OBJECT
public:
    explicit QtNotchScreens(QObject *parent = nullptr);

    QList<NotchScreenFacts> screens() const override;
    double primaryHeight() const override;
    QPoint pointer() const override;

private:
    void watch(QScreen *screen);
};

} // namespace quendle
