#pragma once

#include <QWidget>

#include "DesignSystem/tokens/DSFont.h"

namespace quendle {

// One line of text in a design font and colour, shortened with an ellipsis on the
// given side when it gets less width than it needs. Its size hint is the whole text.
class DSLabel : public QWidget {
    Q_OBJECT
public:
    explicit DSLabel(const QString &text = {}, QWidget *parent = nullptr);

    void setText(const QString &text);
    QString text() const { return m_text; }
    void setDSFont(const QFont &font);
    void setColor(const QColor &color);
    QColor color() const { return m_color; }
    void setElide(Qt::TextElideMode mode);
    Qt::TextElideMode elide() const { return m_elide; }
    void setAlignment(Qt::Alignment alignment);
    // Digits of equal width, for numbers that change in place.
    void setTabularDigits(bool on);
    bool hasTabularDigits() const { return m_tabular; }
    // The text as drawn at the current width.
    QString shownText() const;
    // The text's own width.
    int textWidth() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QString m_text;
    QColor m_color;
    Qt::TextElideMode m_elide = Qt::ElideRight;
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool m_tabular = false;
};

} // namespace quendle
