#pragma once

#include <QWidget>

#include "WembrelCore/toolbox/ResultChip.h"

namespace quendle {

// The colours of a result's tone: its text and its capsule.
QColor color(ResultChip::Tone tone);
QColor fill(ResultChip::Tone tone);

// A tool result's status chip: its text on one line on a tone-coloured capsule,
// at its ideal size.
class DSResultChip : public QWidget {
    Q_OBJECT
public:
    explicit DSResultChip(const ResultChip &chip, QWidget *parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    ResultChip m_chip;
};

} // namespace quendle
