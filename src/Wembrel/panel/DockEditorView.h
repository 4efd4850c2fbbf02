#pragma once

#include "WembrelCore/panel/DockEditorRows.h"

#include <QHash>
#include <QWidget>

class QVBoxLayout;

namespace quendle {

class DSIconButton;
class DSMenuLabel;
class GroupCard;
class NotchModel;

// The dock editor page: every surface in order with up and down moves and a
// placement menu; Home stays first and always shown. Rows are keyboard stops that
// cycle the placement. It redraws from the three dock settings.
class DockEditorView : public QWidget {
    Q_OBJECT
public:
    explicit DockEditorView(NotchModel &model, QWidget *parent = nullptr);

    const QList<DockEditorRows::Row> &rows() const { return m_rows; }
    void refresh();

    // Moves the row at `index` one place up (-1) or down (+1): only the order
    // setting changes, across placements.
    void moveRow(int index, int step);
    // The keyboard's activation of a row: the next placement.
    void cyclePlacement(Surface surface);

    // The parts of a row, for checks.
    QWidget *rowWidget(Surface surface) const;
    DSIconButton *upButton(Surface surface) const;
    DSIconButton *downButton(Surface surface) const;
    DSMenuLabel *placementMenu(Surface surface) const;
    QWidget *resetButton() const { return m_reset; }

private:
    void rebuild();

    NotchModel &m_model;
    QList<DockEditorRows::Row> m_rows;
    QWidget *m_reset = nullptr;
    GroupCard *m_card = nullptr;
    QHash<Surface, QWidget *> m_rowWidgets;
};

} // namespace quendle
