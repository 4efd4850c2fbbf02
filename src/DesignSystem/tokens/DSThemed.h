#pragma once

#include <QColor>

namespace quendle {

// A colour with one variant per notch surface mode: plain black, glass, and glass
// with increased contrast. Resolved when drawn.
struct DSThemed {
    QColor black;
    QColor glass;
    QColor glassContrast;

    constexpr QColor color(bool glassOn, bool contrast) const
    {
        if (!glassOn)
            return black;
        return contrast ? glassContrast : glass;
    }

    friend bool operator==(const DSThemed &, const DSThemed &) = default;
};

} // namespace quendle
