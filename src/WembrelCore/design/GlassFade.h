#pragma once

#include <QByteArray>
#include <QSizeF>

#include <optional>

namespace quendle {

// The alpha mask of the glass surface at the notch's edge, 8 bits per
// component, 4 bytes per pixel in R, G, B, A order with premultiplied alpha
// (QImage::Format_RGBA8888_Premultiplied). The colour bytes are 0; only the
// alpha carries the fade. Row 0 is the top row.
struct GlassFadeMask {
    int width = 0;
    int height = 0;
    int bytesPerRow = 0;
    QByteArray pixels;

    int alphaAt(int column, int row) const
    {
        return quint8(pixels.at(row * bytesPerRow + column * 4 + 3));
    }

    friend bool operator==(const GlassFadeMask &, const GlassFadeMask &) = default;
};

// How the glass fades out where it meets the black notch: opaque over the
// notch, falling along a Gaussian bell to nothing one feather beside and below.
namespace GlassFade {

inline const QSizeF feather{250, 140};
inline const QSizeF seamFeather{130, 80};
inline constexpr double softness = 4;
inline constexpr double maskStep = 2; // points per mask pixel

// 1 at t = 0 and exactly 0 at t = 1 (t limited to 0...1).
double falloff(double t);

// The mask value at a point: x from the notch's vertical centre line, y
// downwards from the top of the notch, both in points.
double opacity(double x, double y, QSizeF notch, QSizeF feather = GlassFade::feather);

// The same function rendered at half resolution; none when the image would be
// empty.
std::optional<GlassFadeMask> mask(QSizeF notch, QSizeF feather = GlassFade::feather);

} // namespace GlassFade

} // namespace quendle
