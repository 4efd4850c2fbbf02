#pragma once

#include <QWidget>
#include <optional>

#include "notch/TextOverflow.h"

namespace quendle {

// One line of text shortened by what it is (a path keeps its ends, a file name its
// extension, prose its beginning) to fit the width it is given.
class DSTruncatingText : public QWidget {
    Q_OBJECT
public:
    DSTruncatingText(const QString &text, TextOverflowMode mode, const QFont &font,
                     const std::optional<QString> &help = std::nullopt, const std::optional<QString> &home = std::nullopt,
                     QWidget *parent = nullptr);

    QString text() const { return m_text; }
    QString shownText() const;
    void setColor(const QColor &color);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QString m_text;
    TextOverflowMode m_mode;
    std::optional<QString> m_home;
    std::optional<QColor> m_color;
};

} // namespace quendle
