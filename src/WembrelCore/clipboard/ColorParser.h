#pragma once

#include <QString>

#include <optional>

namespace quendle {

// A colour, each component 0...1.
struct RGBA {
    double r = 0;
    double g = 0;
    double b = 0;
    double a = 1;
    friend bool operator==(const RGBA &, const RGBA &) = default;
};

// The colour syntaxes that make a copied text a colour clip: #hex, rgb()/rgba()
// and hsl()/hsla(). Pure; callable from any thread.
namespace ColorParser {

std::optional<RGBA> parse(const QString &text);

struct RGB {
    double r, g, b;
};
RGB hslToRGB(double h, double s, double l);

} // namespace ColorParser

} // namespace quendle
