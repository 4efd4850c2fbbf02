#pragma once

#include <QLabel>

namespace quendle {

// A plain text (never read as markup) in a font and colour that wraps onto as many
// lines as it needs; its height follows the wrapped text.
class DSWrappingText : public QLabel {
    Q_OBJECT
public:
    DSWrappingText(const QString &text, const QFont &font, const QColor &color, Qt::Alignment alignment,
                   QWidget *parent = nullptr);

    void setColor(const QColor &color);
    QColor color() const;
    // Lets the reader select the text with the pointer.
    void setSelectable(bool selectable);

    // Ideally as wide as its longest line unwrapped; containers narrow it as they must.
    QSize sizeHint() const override;
};

} // namespace quendle
