#include "WembrelCore/design/GlassFade.h"

#include <algorithm>
#include <cmath>

namespace quendle::GlassFade {

namespace {

// Distance beyond the notch edge, in units of the feather (a feather under one
// point counts as one point, so a zero feather is a sharp edge, not a division
// by zero).
double fadeAt(double beyondX, double beyondY, QSizeF feather)
{
    const double dx = std::max(beyondX, 0.0) / std::max(feather.width(), 1.0);
    const double dy = std::max(beyondY, 0.0) / std::max(feather.height(), 1.0);
    const double t = std::min(std::sqrt(dx * dx + dy * dy), 1.0);
    return falloff(t);
}

} // namespace

double falloff(double t)
{
    const double x = std::clamp(t, 0.0, 1.0);
    const double floorValue = std::exp(-softness);
    return (std::exp(-softness * x * x) - floorValue) / (1 - floorValue);
}

double opacity(double x, double y, QSizeF notch, QSizeF feather)
{
    return fadeAt(std::abs(x) - notch.width() / 2, y - notch.height(), feather);
}

std::optional<GlassFadeMask> mask(QSizeF notch, QSizeF feather)
{
    const double w = std::ceil((notch.width() + 2 * feather.width()) / maskStep);
    const double h = std::ceil((notch.height() + feather.height()) / maskStep);
    if (!(w > 0) || !(h > 0) || w > 1 << 15 || h > 1 << 15)
        return std::nullopt;

    GlassFadeMask out;
    out.width = int(w);
    out.height = int(h);
    out.bytesPerRow = 4 * out.width;
    out.pixels = QByteArray(qsizetype(out.bytesPerRow) * out.height, '\0');
    char *data = out.pixels.data();
    for (int i = 0; i < out.height; ++i) {
        const double y = (i + 0.5) * maskStep - notch.height();
        for (int j = 0; j < out.width; ++j) {
            const double x = std::abs((j + 0.5 - out.width / 2.0) * maskStep) - notch.width() / 2;
            const long alpha = std::lround(fadeAt(x, y, feather) * 255);
            data[i * out.bytesPerRow + j * 4 + 3] = char(quint8(alpha));
        }
    }
    return out;
}

} // namespace quendle::GlassFade
