#pragma once

#include <QColor>
#include <QWidget>

#include "WembrelCore/toolbox/ToolID.h"

namespace quendle {

// The display colour of a tool category.
QColor color(ToolCategory category);

// The square icon of a text tool, tinted by the tool's category. Decorative.
class ToolTile : public QWidget {
    Q_OBJECT
public:
    ToolTile(ToolID tool, double size, QWidget *parent = nullptr);

    QColor tint() const { return color(Tools::category(m_tool)); }
    double cornerRadius() const;
    QFont glyphFont() const;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    ToolID m_tool;
    double m_size;
};

} // namespace quendle
