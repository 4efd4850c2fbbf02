#include "Wembrel/navigation/NavReport.h"

#include "Wembrel/navigation/NavEnvironment.h"
#include "Wembrel/navigation/NavScreen.h"
#include "DesignSystem/tokens/DSEnvironment.h"

#include <QEvent>
#include <QWidget>

namespace quendle {

NavReport *NavReport::attach(QWidget *widget, const std::optional<QString> &id, const NavRegistry::Entry &entry)
{
    if (!widget)
        return nullptr;
    return new NavReport(widget, id, entry);
}

NavReport::NavReport(QWidget *widget, const std::optional<QString> &id, const NavRegistry::Entry &entry)
    : QObject(widget), m_widget(widget), m_id(id), m_template(entry)
{
    widget->installEventFilter(this);
    watchAncestors();
    refresh();
}

NavReport::~NavReport()
{
    withdraw();
}

void NavReport::watchAncestors()
{
    for (const QPointer<QWidget> &w : std::as_const(m_watched)) {
        if (w && w != m_widget)
            w->removeEventFilter(this);
    }
    m_watched.clear();
    // Any ancestor moving moves the frame inside the screens above it.
    for (QWidget *w = m_widget->parentWidget(); w; w = w->parentWidget()) {
        w->installEventFilter(this);
        m_watched.append(w);
    }
}

void NavReport::refresh()
{
    const auto registry = NavEnvironment::registry(m_widget);
    if (!m_id || !registry) {
        m_refs.clear();
        m_frames.clear();
        return;
    }
    m_registry = registry;
    QList<NavScreenRef> refs = NavEnvironment::screens(m_widget);
    if (const auto flight = NavEnvironment::flight(m_widget)) {
        // Screens of enclosing stacks that are not navigating are left alone.
        for (qsizetype i = 0; i < refs.size(); ++i) {
            if (refs[i] == flight->outer || refs[i] == flight->inner) {
                refs = refs.mid(i);
                break;
            }
        }
    }
    QList<QRectF> frames;
    QList<NavScreenRef> measured;
    for (const NavScreenRef &ref : std::as_const(refs)) {
        NavScreen *screen = NavScreen::find(m_widget, ref);
        if (!screen)
            break;
        const QPoint origin = m_widget->mapTo(screen, QPoint(0, 0));
        frames.append(navRounded(QRectF(origin, QSizeF(m_widget->size()))));
        measured.append(ref);
    }
    if (measured == m_refs && frames == m_frames)
        return;
    m_refs = measured;
    m_frames = frames;
    for (qsizetype i = 0; i < m_refs.size(); ++i) {
        NavRegistry::Entry entry = m_template;
        entry.rect = m_frames[i];
        registry->store(entry, *m_id, m_refs[i]);
    }
}

void NavReport::withdraw()
{
    if (!m_id)
        return;
    if (const auto registry = m_registry.lock())
        registry->remove(*m_id, m_refs);
    m_refs.clear();
    m_frames.clear();
}

bool NavReport::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (watched == m_widget) {
        if (type == QEvent::Hide) {
            withdraw();
        } else if (type == QEvent::ParentChange) {
            watchAncestors();
            refresh();
        } else if (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show
                   || type == DSEnvironment::changedEvent()) {
            refresh();
        }
    } else if (type == QEvent::Move || type == QEvent::Resize || type == QEvent::ParentChange) {
        if (type == QEvent::ParentChange)
            watchAncestors();
        refresh();
    }
    return false;
}

namespace NavContainerMark {
NavReport *attach(QWidget *widget, const std::optional<QString> &id, double radius)
{
    return NavReport::attach(widget, id, NavRegistry::Entry{QRectF(), radius, std::nullopt, QPointF(0.5, 0.5)});
}
} // namespace NavContainerMark

} // namespace quendle
