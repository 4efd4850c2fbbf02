#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

#include "DesignSystem/hovercards/HoverCardContent.h"

class QWidget;

namespace quendle {

class HoverCardCenter;

// Publishes a view's bounds to the centre while the view's card is the visible one,
// so the layer can place the card beside it. The view stands for its id while it
// lives: when it goes away, so does the id's stored content.
class HoverAnchorPublisher : public QObject {
    Q_OBJECT
public:
    HoverAnchorPublisher(QWidget *view, const QString &id, HoverCardCenter *center);

    QString id() const { return m_id; }

private:
    void update();

    QWidget *m_view;
    QString m_id;
    QPointer<HoverCardCenter> m_center;
};

// Turns the pointer entering and leaving a view into calls of the centre, and gives
// the view the card's text as its accessibility hint.
class HoverCardTrigger : public QObject {
    Q_OBJECT
public:
    HoverCardTrigger(QWidget *view, const QString &id, std::function<HoverCardContent()> content,
                     HoverCardCenter *center);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_view;
    QString m_id;
    std::function<HoverCardContent()> m_content;
    QPointer<HoverCardCenter> m_center;
};

// Gives a view a hover card: `content` is called on every entry (keep it cheap).
HoverCardTrigger *hoverCard(QWidget *view, const QString &id, std::function<HoverCardContent()> content,
                            HoverCardCenter *center = nullptr);
// For views that track the pointer themselves and call enter and leave directly.
HoverAnchorPublisher *hoverCardAnchor(QWidget *view, const QString &id, HoverCardCenter *center = nullptr);

} // namespace quendle
