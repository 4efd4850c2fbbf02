#pragma once

#include <QPointF>

class QWidget;

namespace quendle::PointerSimulation {

// Pointer events delivered straight to a widget, as the window system would, for
// offscreen snapshots and view tests (positions in the widget's coordinates).
void enter(QWidget *widget, QPointF local = {1, 1});
void move(QWidget *widget, QPointF local);
void leave(QWidget *widget);
void press(QWidget *widget, QPointF local);
void release(QWidget *widget, QPointF local);
void click(QWidget *widget, QPointF local);
// Clicks at the centre of a widget.
void click(QWidget *widget);

} // namespace quendle::PointerSimulation
