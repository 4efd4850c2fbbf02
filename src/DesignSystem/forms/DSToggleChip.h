#pragma once

#include "DesignSystem/controls/DSPressButton.h"

namespace quendle {

// A small on/off chip bound to a Bool: filled while on, plain while off. A click
// (or the screen reader's press) flips it and reports the new value.
class DSToggleChip : public DSPressButton {
    Q_OBJECT
public:
    DSToggleChip(const QString &title, bool isOn, QWidget *parent = nullptr);

    bool isOn() const { return isChecked(); }
    // The owner's side of the binding: shows a value without reporting it.
    void setOn(bool on);
    QString spokenValue() const;

    static DSPressStyle styleFor(bool on);

signals:
    void onChanged(bool on);

protected:
    QSizeF labelSize() const override;
    void paintLabel(QPainter &painter, const QRectF &content, const QColor &color) override;

private:
    void apply();
};

} // namespace quendle
