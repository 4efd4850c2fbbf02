#pragma once

#include "WembrelCore/events/InboxLook.h"

#include <QWidget>

#include <functional>

namespace quendle {

class DSButton;
class DSIconButton;
class DSLabel;

// What a row's controls do; the list fills them in from the alert centre.
struct InboxRowActions {
    std::function<void()> primary;
    std::function<void()> remove;
    std::function<void()> expand; // a closed stack's count button
    std::function<void()> snooze; // "Snooze 10 min"
};

// One inbox row: icon, title with a closed stack's count, detail line, the time
// that gives way to a remove button under the pointer, and the primary button.
class InboxRowView : public QWidget {
    Q_OBJECT
public:
    static constexpr double rowHeight = 52;

    InboxRowView(const InboxRowLook &look, InboxRowActions actions, QWidget *parent = nullptr);

    const InboxRowLook &look() const { return m_look; }
    DSButton *primaryButton() const { return m_primary; }
    DSButton *countButton() const { return m_count; }
    DSIconButton *removeButton() const { return m_remove; }
    DSLabel *timeLabel() const { return m_time; }
    DSLabel *detailLabel() const { return m_detail; }
    QWidget *timeSensitiveLabel() const { return m_timeSensitive; }
    // The context menu's items, in order.
    QStringList menuTitles() const;
    bool isHovered() const { return m_hovered; }

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *makeIcon();
    void setHovered(bool hovered);

    InboxRowLook m_look;
    InboxRowActions m_actions;
    bool m_hovered = false;
    DSButton *m_primary = nullptr;
    DSButton *m_count = nullptr;
    DSIconButton *m_remove = nullptr;
    DSLabel *m_time = nullptr;
    DSLabel *m_detail = nullptr;
    QWidget *m_timeSensitive = nullptr;
};

// An open stack: header that closes it, one row per alert, and the "less" pill.
class InboxStackView : public QWidget {
    Q_OBJECT
public:
    InboxStackView(const InboxStackLook &look, const std::function<InboxRowActions(const InboxRowLook &)> &actionsFor,
                   std::function<void()> collapse, QWidget *parent = nullptr);

    const InboxStackLook &look() const { return m_look; }
    QList<InboxRowView *> rows() const { return m_rows; }

private:
    InboxStackLook m_look;
    QList<InboxRowView *> m_rows;
};

} // namespace quendle
