#pragma once

#include <QWidget>

namespace quendle {

// A label laid out as a tight pair: an optional symbol, 4 points, then the title,
// which wraps onto as many lines as it needs. Font and colour are the caller's.
// A leading view (a spinner) may stand in front of the pair, 8 points apart.
class DSStatusLabel : public QWidget {
    Q_OBJECT
public:
    DSStatusLabel(const QString &title, const QString &symbol, bool showsIcon, const QFont &font, const QColor &color,
                  Qt::Alignment alignment = Qt::AlignLeft, QWidget *parent = nullptr);

    QString title() const { return m_title; }
    QString symbol() const { return m_symbol; }
    bool showsIcon() const { return m_showsIcon; }
    QColor color() const { return m_color; }
    void setLeading(QWidget *leading);
    QWidget *leading() const { return m_leading; }
    // Where the parts sit at the current width.
    QRectF iconRect() const;
    QRectF titleRect() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    static constexpr double spacing = 4;
    static constexpr double leadingSpacing = 8;

protected:
    void paintEvent(QPaintEvent *) override;
    void resizeEvent(QResizeEvent *) override;

private:
    double iconSide() const;
    // The width in front of the title: the leading view and the icon with their gaps.
    double prefixWidth() const;
    QRectF textBounds(double width) const;

    QString m_title;
    QString m_symbol;
    bool m_showsIcon;
    QColor m_color;
    Qt::Alignment m_alignment;
    QWidget *m_leading = nullptr;
};

} // namespace quendle
