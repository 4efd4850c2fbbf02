#pragma once

#include <QWidget>

class QVBoxLayout;

namespace quendle {

// The card chrome every panel group shares: a themed card fill in a 16-point
// rounded rectangle, a 1-point border inside it, and everything clipped to it.
namespace GroupCardStyle {
void paintBackground(QPainter &painter, const QRectF &rect, const QWidget *widget);
void paintBorder(QPainter &painter, const QRectF &rect, const QWidget *widget);
QPainterPath shape(const QRectF &rect);
} // namespace GroupCardStyle

// A card of stacked rows with no spacing between them.
class GroupCard : public QWidget {
    Q_OBJECT
public:
    explicit GroupCard(QWidget *parent = nullptr);
    void addRow(QWidget *row);
    QVBoxLayout *rows() const { return m_layout; }

protected:
    void paintEvent(QPaintEvent *) override;
    void resizeEvent(QResizeEvent *) override;
    bool event(QEvent *) override;

private:
    QVBoxLayout *m_layout;
    QWidget *m_border;
};

// A row that fills the card's width, at least `height` high, its content padded 12
// on each side and tinted while the pointer is over it. Its content sees dsHovered.
class GroupRow : public QWidget {
    Q_OBJECT
public:
    GroupRow(double height, QWidget *content, QWidget *parent = nullptr);
    bool isHovered() const { return m_hovered; }
    QWidget *content() const { return m_content; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *) override;
    void enterEvent(QEnterEvent *) override;
    void leaveEvent(QEvent *) override;

private:
    void setHovered(bool hovered);

    double m_height;
    QWidget *m_content;
    bool m_hovered = false;
};

// A 1-point separator line starting `inset` points from the leading edge.
class RowSeparator : public QWidget {
    Q_OBJECT
public:
    explicit RowSeparator(double inset, QWidget *parent = nullptr);
    double inset() const { return m_inset; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    double m_inset;
};

} // namespace quendle
