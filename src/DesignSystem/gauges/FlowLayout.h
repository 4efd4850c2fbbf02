#pragma once

#include <QLayout>
#include <QList>
#include <QSizeF>
#include <optional>

namespace quendle {

// Places its children left to right in rows like words in a paragraph, starting a
// new row when the next child would not fit the width. Children keep their ideal
// size (a wider one overflows a row of its own); each row is as tall as its tallest
// child, and children are centred vertically in their row.
class FlowLayout : public QLayout {
    Q_OBJECT
public:
    // One row: the children's positions, their widths plus the gaps, the tallest height.
    struct Row {
        QList<int> indices;
        double width = 0;
        double height = 0;
        friend bool operator==(const Row &, const Row &) = default;
    };

    explicit FlowLayout(double spacing, QWidget *parent = nullptr);
    ~FlowLayout() override;

    double flowSpacing() const { return m_spacing; }

    // The rows for children of these ideal sizes in a maximum width.
    static QList<Row> rows(const QList<QSizeF> &sizes, double maxWidth, double spacing);
    // The size needed for a proposed width; without one, everything in one row.
    static QSizeF sizeThatFits(const QList<QSizeF> &sizes, std::optional<double> proposedWidth, double spacing);
    // Each child's frame inside the bounds.
    static QList<QRectF> place(const QList<QSizeF> &sizes, const QRectF &bounds, double spacing);

    void addItem(QLayoutItem *item) override;
    int count() const override { return int(m_items.size()); }
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect &rect) override;

private:
    QList<QLayoutItem *> shownItems() const;
    QList<QSizeF> idealSizes() const;

    double m_spacing;
    QList<QLayoutItem *> m_items;
};

} // namespace quendle
