#include "WembrelCore/motion/MotionSpec.h"

#include <charconv>

namespace quendle {

namespace {

// Shortest text that reads back as the same double, with ".0" added to
// whole numbers so every number shows a fractional part.
QString shortestDecimal(double value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    QString text = QString::fromLatin1(buffer, result.ptr - buffer);
    if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e')) && !text.contains(QLatin1Char('n'))
        && !text.contains(QLatin1Char('i')))
        text += QStringLiteral(".0");
    return text;
}

} // namespace

QString MotionSpec::description() const
{
    return enumName(curve) + QLatin1Char('(') + shortestDecimal(duration) + QStringLiteral(", bounce ")
        + shortestDecimal(bounce) + QLatin1Char(')');
}

} // namespace quendle
