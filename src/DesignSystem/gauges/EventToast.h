#pragma once

#include <QWidget>
#include <optional>

#include "WembrelCore/design/Brand.h"

namespace quendle {

class BrandMark;
class DSLabel;
class DSSymbol;

// A small battery gauge: a ring from twelve o'clock clockwise, green from 50 %,
// orange from 20 %, red below.
class DSBatteryRing : public QWidget {
    Q_OBJECT
public:
    DSBatteryRing(int percent, double size, QWidget *parent = nullptr);

    int percent() const { return m_percent; }
    double lineWidth() const { return lineWidth(m_size); }
    QColor color() const { return tint(m_percent); }

    static QColor tint(int percent);
    static double lineWidth(double size) { return std::max(size * 0.125, 2.0); }
    // "35 percent".
    static QString spokenValue(int percent);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    int m_percent;
    double m_size;
};

// The ear content announcing a short event: a brand's mark or a symbol, one line of
// text, and a battery ring with its percentage when the event carries one.
class DSEventToastEar : public QWidget {
    Q_OBJECT
public:
    DSEventToastEar(std::optional<Brand> brand, const QString &symbol, const QString &text, std::optional<int> battery,
                    QWidget *parent = nullptr);

    BrandMark *brandMark() const { return m_brand; }
    DSSymbol *symbolView() const { return m_symbol; }
    DSLabel *textView() const { return m_text; }
    DSBatteryRing *batteryRing() const { return m_ring; }
    DSLabel *batteryText() const { return m_batteryText; }

    static constexpr double spacing = 4;
    static constexpr double markSize = 20;

private:
    BrandMark *m_brand = nullptr;
    DSSymbol *m_symbol = nullptr;
    DSLabel *m_text;
    DSBatteryRing *m_ring = nullptr;
    DSLabel *m_batteryText = nullptr;
};

} // namespace quendle
