#pragma once

#include "Wembrel/panel/PanelFocusState.h"

#include <QList>
#include <QObject>

class QWidget;

namespace quendle {

// Marks a widget of a panel screen as a keyboard focus stop with its entry;
// the panel view collects the tags of the screen on show and hands the entries
// to the notch model. A container can shift the rows of everything inside it
// (stacked module hosts start a stride of rows apart).
class PanelFocusTag : public QObject {
    Q_OBJECT
public:
    static PanelFocusTag *attach(QWidget *widget, PanelFocusEntry entry);
    static void setRowBase(QWidget *container, int rows);

    QWidget *widget() const;
    const PanelFocusEntry &entry() const { return m_entry; }

    // The entries under root in tree order, rows shifted by their containers'
    // bases; widgets hidden inside root are left out.
    static QList<PanelFocusEntry> collect(QWidget *root);
    // The widget of the entry with that id under root, if any.
    static QWidget *find(QWidget *root, const QString &id);

private:
    PanelFocusTag(QWidget *widget, PanelFocusEntry entry);
    PanelFocusEntry m_entry;
};

} // namespace quendle
