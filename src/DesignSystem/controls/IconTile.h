#pragma once

#include <QWidget>
#include <optional>

#include "WembrelCore/design/Brand.h"

namespace quendle {

class Overhang;

// The coloured square with a white glyph (or a brand's mark) at the start of a
// row, with an optional badge overhanging its bottom-right corner. Decorative.
class IconTile : public QWidget {
    Q_OBJECT
public:
    IconTile(const QString &symbol, const QColor &tint, const std::optional<QString> &badge,
             const std::optional<Brand> &brand, double size, QWidget *parent = nullptr);

    double cornerRadius() const;
    QFont glyphFont() const;
    // The badge's circle in the tile's coordinates; empty without a badge.
    QRectF badgeRect() const;

    static constexpr double badgeOffset = 4;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QString m_symbol;
    QColor m_tint;
    std::optional<QString> m_badge;
    std::optional<Brand> m_brand;
    double m_size;
    Overhang *m_badgeView = nullptr;
};

} // namespace quendle
