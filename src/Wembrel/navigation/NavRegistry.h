#pragma once

#include "Wembrel/navigation/NavSource.h"
#include "WembrelCore/navigation/NavSpec.h"

#include <QHash>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <optional>

namespace quendle {

// One screen of one stack: the stack's memo id and the screen's key there.
struct NavScreenRef {
    int stack = 0;
    QString key;

    friend bool operator==(const NavScreenRef &, const NavScreenRef &) = default;
};

inline size_t qHash(const NavScreenRef &ref, size_t seed = 0)
{
    return qHashMulti(seed, ref.stack, ref.key);
}

// The two screens a stack shows during one navigation: a outer, b inner.
struct NavPair {
    QString a;
    QString b;
    int epoch = 0;

    friend bool operator==(const NavPair &, const NavPair &) = default;
};

// One navigation as one screen of a stack sees it.
struct NavFlight {
    NavSpec spec;
    NavRole role = NavRole::outer;
    NavRole revealing = NavRole::inner;
    double progress = 0;
    NavScreenRef outer;
    NavScreenRef inner;

    friend bool operator==(const NavFlight &, const NavFlight &) = default;
};

// The geometry a container navigation grows along.
struct NavContainerPlan {
    NavPattern pattern = NavPattern::push;
    std::optional<QRectF> from;
    std::optional<QRectF> to;
    double fromRadius = 0;
    double toRadius = 0;
    bool destinationCard = false;
    bool page = false;

    friend bool operator==(const NavContainerPlan &, const NavContainerPlan &) = default;
};

// Where every screen of every stack of one panel sits, and where each reported
// element sits inside each screen. Main thread only.
class NavRegistry {
public:
    struct Entry {
        QRectF rect;
        double radius = 0;
        std::optional<double> scale0;
        QPointF anchor{0.5, 0.5}; // unit point

        friend bool operator==(const Entry &, const Entry &) = default;
    };

    // Reserved ids: the area of a panel section, and the screen itself.
    static const QString sectionID;
    static const QString screenID;

    std::optional<QRectF> screenRect(const NavScreenRef &screen) const;
    // The element's entry with its rectangle in stack coordinates.
    std::optional<Entry> entry(const QString &id, const NavScreenRef &screen) const;
    void store(const Entry &entry, const QString &id, const NavScreenRef &screen);
    void remove(const QString &id, const QList<NavScreenRef> &screens);

    // Screen frames are the stack's business.
    void setScreenRect(const NavScreenRef &screen, const QRectF &rect);
    // The screen left the view tree: its frame and all its entries go.
    void removeScreen(const NavScreenRef &screen);

    NavContainerPlan containerPlan(const NavFlight &flight) const;

    const QHash<NavScreenRef, QHash<QString, Entry>> &entries() const { return m_entries; }
    const QHash<NavScreenRef, QRectF> &screens() const { return m_screens; }

private:
    QHash<NavScreenRef, QHash<QString, Entry>> m_entries;
    QHash<NavScreenRef, QRectF> m_screens;
};

// One per stack instance: gives the stack its id and remembers the pair of the
// navigation in flight.
class NavMemo {
public:
    NavMemo();

    int id() const { return m_id; }
    const std::optional<QString> &current() const { return m_current; }
    const std::optional<NavPair> &pair() const { return m_pair; }

    // Called once per evaluation of the stack with its current key.
    std::optional<NavPair> pair(const QString &key, const NavState &state);

private:
    int m_id;
    std::optional<QString> m_current;
    std::optional<NavPair> m_pair;
};

// Rounds each of x, y, width and height to the nearest whole point, halves away from zero.
QRectF navRounded(const QRectF &rect);

} // namespace quendle
