#include "DesignSystem/controls/HoverCardCenter.h"

#include <QWidget>
#include <cmath>

#include "DesignSystem/surfaces/LinkedHoverCenter.h"

namespace quendle {

HoverCardCenter::HoverCardCenter(QObject *parent) : QObject(parent), m_clock(&LinkedHoverCenter::uptime)
{
    m_wake.setSingleShot(true);
    m_wake.setTimerType(Qt::PreciseTimer);
    connect(&m_wake, &QTimer::timeout, this, &HoverCardCenter::wake);
}

HoverCardCenter &HoverCardCenter::shared()
{
    static HoverCardCenter *center = new HoverCardCenter;
    return *center;
}

void HoverCardCenter::setShownID(const std::optional<QString> &id)
{
    if (id == m_shownID)
        return;
    m_shownID = id;
    emit shownIDChanged();
}

void HoverCardCenter::enter(const QString &id, const HoverCardContent &content)
{
    m_contents.insert(id, content);
    if (!isEnabled()) {
        prune();
        return;
    }
    if (m_inside == id) {
        // The same anchor again: refresh a visible card in place, keep the timing.
        if (m_shownID == id && m_content != content) {
            m_content = content;
            emit contentChanged();
        }
        return;
    }
    m_inside = id;
    m_intent.delay = delaySeconds();
    m_intent.enter(id, m_clock());
    sync();
}

void HoverCardCenter::leave(const QString &id)
{
    if (m_inside != id)
        return;
    m_inside.reset();
    m_intent.leave(m_clock());
    sync();
}

void HoverCardCenter::toastShown()
{
    m_intent.toastShown();
    sync();
}

void HoverCardCenter::wake()
{
    m_wake.stop();
    m_wakeDeadline.reset();
    m_intent.tick(m_clock());
    sync();
}

void HoverCardCenter::sync()
{
    const std::optional<QString> visible = m_intent.visibleAnchor();
    if (visible != m_shownID) {
        m_shownID = visible;
        emit shownIDChanged();
    }
    std::optional<HoverCardContent> next;
    if (visible) {
        const auto it = m_contents.constFind(*visible);
        if (it != m_contents.constEnd())
            next = *it;
    }
    if (next != m_content) {
        m_content = next;
        emit contentChanged();
    }
    prune();

    m_wake.stop();
    m_wakeDeadline = m_intent.nextDeadline();
    if (!m_wakeDeadline)
        return;
    // One millisecond past the deadline, so it has surely passed on waking.
    const double wait = std::max(0.0, *m_wakeDeadline - m_clock());
    m_wake.start(int(std::floor(wait * 1000)) + 1);
}

void HoverCardCenter::prune()
{
    // Keep what can still show: the anchor the pointer is in, the visible card and
    // anchors whose views live. Everything else would only pile up.
    const std::optional<QString> visible = m_intent.visibleAnchor();
    for (auto it = m_contents.begin(); it != m_contents.end();) {
        if (it.key() == m_inside || it.key() == visible || m_views.contains(it.key()))
            ++it;
        else
            it = m_contents.erase(it);
    }
}

void HoverCardCenter::attachView(const QString &id, QWidget *view)
{
    if (!view)
        return;
    QList<QObject *> &views = m_views[id];
    if (views.contains(view))
        return;
    views.append(view);
    connect(view, &QObject::destroyed, this, [this, id](QObject *gone) { viewGone(id, gone); });
}

void HoverCardCenter::viewGone(const QString &id, QObject *view)
{
    auto it = m_views.find(id);
    if (it == m_views.end())
        return;
    it->removeAll(view);
    const auto anchor = m_anchors.constFind(id);
    if (anchor != m_anchors.constEnd() && (anchor->isNull() || static_cast<QObject *>(anchor->data()) == view)) {
        m_anchors.remove(id);
        emit anchorsChanged();
    }
    if (!it->isEmpty())
        return;
    m_views.erase(it);
    // No leave event comes from a view that is gone.
    if (m_inside == id)
        leave(id);
    else
        prune();
}

void HoverCardCenter::publishAnchor(const QString &id, QWidget *anchor)
{
    attachView(id, anchor);
    if (m_anchors.value(id) == anchor)
        return;
    m_anchors.insert(id, anchor);
    emit anchorsChanged();
}

void HoverCardCenter::withdrawAnchor(const QString &id, QWidget *anchor)
{
    if (m_anchors.value(id) != anchor)
        return;
    m_anchors.remove(id);
    emit anchorsChanged();
}

QWidget *HoverCardCenter::anchor(const QString &id) const
{
    if (!m_shownID || *m_shownID != id)
        return nullptr;
    return m_anchors.value(id);
}

std::optional<QRect> HoverCardCenter::anchorRect(const QString &id) const
{
    QWidget *w = anchor(id);
    if (!w)
        return std::nullopt;
    return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
}

} // namespace quendle
