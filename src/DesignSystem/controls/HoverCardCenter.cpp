#include "controls/HoverCardCenter.h"

#include <QWidget>

namespace quendle {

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

void HoverCardCenter::publishAnchor(const QString &id, QWidget *anchor)
{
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
