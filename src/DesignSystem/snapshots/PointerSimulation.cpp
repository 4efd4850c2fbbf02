#include "DesignSystem/snapshots/PointerSimulation.h"

#include <QApplication>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QWidget>

namespace quendle::PointerSimulation {

void enter(QWidget *widget, QPointF local)
{
    QEnterEvent e(local, widget->mapTo(widget->window(), local), widget->mapToGlobal(local));
    QApplication::sendEvent(widget, &e);
    move(widget, local);
}

void move(QWidget *widget, QPointF local)
{
    QMouseEvent e(QEvent::MouseMove, local, widget->mapTo(widget->window(), local), widget->mapToGlobal(local),
                  Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &e);
}

void leave(QWidget *widget)
{
    QEvent e(QEvent::Leave);
    QApplication::sendEvent(widget, &e);
}

void press(QWidget *widget, QPointF local)
{
    QMouseEvent e(QEvent::MouseButtonPress, local, widget->mapTo(widget->window(), local),
                  widget->mapToGlobal(local), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &e);
}

void release(QWidget *widget, QPointF local)
{
    QMouseEvent e(QEvent::MouseButtonRelease, local, widget->mapTo(widget->window(), local),
                  widget->mapToGlobal(local), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &e);
}

void click(QWidget *widget, QPointF local)
{
    press(widget, local);
    release(widget, local);
}

void click(QWidget *widget)
{
    click(widget, QRectF(widget->rect()).center());
}

} // namespace quendle::PointerSimulation
