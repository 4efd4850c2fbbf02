#pragma once

#include <QWidget>

#include "toolbox/ResultChip.h"

namespace quendle {

// A tool result's status chip: its text on one line on a tone-coloured capsule,
// at its ideal size.
class DSResultChip : public QWidget {
    Q_OBJECT
public:
    explicit DSResultChip(const ResultChip &chip, QWidget *parent = nullptr);

    static QColor textColor(ResultChip::Tone tone);
    static QColor fillColor(ResultChip::Tone tone);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    ResultChip m_chip;
};

} // namespace quendle
