#pragma once

#include "Wembrel/navigation/NavRegistry.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <memory>
#include <optional>

class QWidget;

namespace quendle {

// Keeps a widget's frame in the panel's registry under an id, in every screen
// that encloses it (or, during a navigation of one of them, in that one and the
// deeper ones). Lives as a child of the widget it reports.
class NavReport : public QObject {
    Q_OBJECT
public:
    // The template's radius, scale0 and anchor go with every reported frame.
    static NavReport *attach(QWidget *widget, const std::optional<QString> &id, const NavRegistry::Entry &entry);
    ~NavReport() override;

    QWidget *widget() const { return m_widget; }
    const std::optional<QString> &id() const { return m_id; }
    // The screens reported into last time, and the frames.
    const QList<NavScreenRef> &refs() const { return m_refs; }
    const QList<QRectF> &frames() const { return m_frames; }

    // Measures again and stores what changed.
    void refresh();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    NavReport(QWidget *widget, const std::optional<QString> &id, const NavRegistry::Entry &entry);
    void watchAncestors();
    void withdraw();

    QWidget *m_widget;
    std::optional<QString> m_id;
    NavRegistry::Entry m_template;
    std::weak_ptr<NavRegistry> m_registry;
    QList<NavScreenRef> m_refs;
    QList<QRectF> m_frames;
    QList<QPointer<QWidget>> m_watched;
};

// Marks a widget as a container a container navigation can grow from or into.
namespace NavContainerMark {
NavReport *attach(QWidget *widget, const std::optional<QString> &id, double radius);
} // namespace NavContainerMark

} // namespace quendle
