#pragma once

#include "Wembrel/panel/PanelFocusState.h"
#include "WembrelCore/home/HomeCanvas.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

namespace quendle {

class NotchModel;

// Draws the focus ring over a view while the panel's focus is on its id: a 3-point
// line inside the view's edge. It takes no clicks.
class PanelFocusRing : public QWidget {
    Q_OBJECT
public:
    PanelFocusRing(QWidget *target, const QString &id, double radius, PanelFocusState &focus);
    QString id() const { return m_id; }
    double radius() const { return m_radius; }
    bool isFocused() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *) override;

private:
    void follow();

    QWidget *m_target;
    QString m_id;
    double m_radius;
    QPointer<PanelFocusState> m_focus;
};

// Makes a view a stop of the panel's keyboard focus: it publishes one entry (its
// slot's row raised by the rows offset above it) and draws the ring. The actions
// run when a key asks for them; they read what they act on at that moment.
class PanelFocusable : public QObject {
    Q_OBJECT
public:
    struct Actions {
        std::function<void()> activate;
        std::function<void()> primary;
        std::function<void()> alternate;
        std::function<void()> remove;
    };

    PanelFocusable(QWidget *target, const QString &id, const HomeCanvas::Slot &slot, double radius,
                   const std::optional<QString> &label, Actions actions, PanelFocusState &focus);

    QWidget *target() const { return m_target; }
    QString id() const { return m_id; }
    PanelFocusRing *ring() const { return m_ring; }
    // The entry as the view publishes it now.
    PanelFocusEntry entry() const;

    // The focusable attached to a view, if any.
    static PanelFocusable *of(const QWidget *widget);

private:
    QWidget *m_target;
    QString m_id;
    HomeCanvas::Slot m_slot;
    std::optional<QString> m_label;
    Actions m_actions;
    PanelFocusRing *m_ring;
};

// Shifts every focus row inside `container` by `rows` (offsets nest).
void panelFocusRowOffset(QWidget *container, int rows);
// The sum of the offsets at and above the widget.
int panelFocusRowBase(const QWidget *widget);

// For rows that are focusable only sometimes: appends an entry when there is an id.
void panelFocusEntry(QList<PanelFocusEntry> &entries, const std::optional<QString> &id,
                     const HomeCanvas::Slot &slot, const std::optional<QString> &label,
                     std::function<void()> activate);

// The entries of the visible focusables under `root`, in the order of the widget tree.
QList<PanelFocusEntry> collectPanelFocusEntries(const QWidget *root);

// Hands the entries under `root` to the model whenever asked, and at most once per
// turn of the event loop when views below change.
class PanelFocusPublisher : public QObject {
    Q_OBJECT
public:
    PanelFocusPublisher(QWidget *root, NotchModel &model);
    void publish();
    // Publishes on the next turn of the event loop.
    void schedule();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watch(QObject *object);

    QWidget *m_root;
    QPointer<NotchModel> m_model;
    bool m_pending = false;
};

// The screen's entries as an accessibility rotor: read in focus order, each with
// its label or the title and its position. A new list is stored only when it differs.
class PanelFocusRotor : public QObject {
    Q_OBJECT
public:
    explicit PanelFocusRotor(const QString &title, QObject *parent = nullptr);
    const QList<PanelFocus::RotorEntry> &entries() const { return m_entries; }
    // True when the stored list changed.
    bool update(const QList<PanelFocusEntry> &entries);

signals:
    void entriesChanged();

private:
    QString m_title;
    QList<PanelFocus::RotorEntry> m_entries;
};

} // namespace quendle
