#pragma once

#include "WembrelCore/panel/PanelFocus.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace quendle {

// One focusable item of the visible panel screen and what the keys do with it.
struct PanelFocusEntry {
    PanelFocus::Item item;
    std::optional<QString> label;
    std::function<void()> activate;
    std::function<void()> primary;   // empty: none
    std::function<void()> alternate; // empty: none
    std::function<void()> remove;    // the delete action; empty: none
};

// Keyboard focus of the open panel: the focused item and whether the ring shows.
class PanelFocusState : public QObject {
    Q_OBJECT
    Q_PROPERTY(std::optional<QString> id READ id WRITE setId NOTIFY idChanged)
    Q_PROPERTY(bool visible READ visible WRITE setVisible NOTIFY visibleChanged)

public:
    explicit PanelFocusState(QObject *parent = nullptr) : QObject(parent) {}

    const std::optional<QString> &id() const { return m_id; }
    void setId(const std::optional<QString> &id)
    {
        if (id == m_id)
            return;
        m_id = id;
        emit idChanged(m_id);
    }

    bool visible() const { return m_visible; }
    void setVisible(bool visible)
    {
        if (visible == m_visible)
            return;
        m_visible = visible;
        emit visibleChanged(m_visible);
    }

    // Tells the visible list to scroll to its end.
    void requestScrollToEnd() { emit scrollToEnd(); }

signals:
    void idChanged(const std::optional<QString> &id);
    void visibleChanged(bool visible);
    void scrollToEnd();

private:
    std::optional<QString> m_id;
    bool m_visible = false;
};

} // namespace quendle
