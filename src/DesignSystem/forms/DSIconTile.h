#pragma once

#include <QWidget>
#include <optional>

namespace quendle {

// A system symbol on a small gradient tile (settings sidebar, pages, onboarding,
// permission cards). Decorative: what stands around it carries the words.
class DSIconTile : public QWidget {
    Q_OBJECT
public:
    DSIconTile(const QString &symbol, const QString &hex, const std::optional<QString> &hexEnd, double size,
               QWidget *parent = nullptr);

    double cornerRadius() const { return m_size * 0.26; }
    double glyphSize() const { return m_size * 0.52; }
    // The gradient's ends: top-leading to bottom-trailing with a second colour,
    // top to bottom (the colour fading to 0.78) without one.
    QColor startColor() const;
    QColor endColor() const;
    QPointF gradientStart() const;
    QPointF gradientEnd() const;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QString m_symbol;
    QString m_hex;
    std::optional<QString> m_hexEnd;
    double m_size;
};

} // namespace quendle
