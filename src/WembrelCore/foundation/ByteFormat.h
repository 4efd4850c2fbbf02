#pragma once

#include <QString>

#include <concepts>

namespace quendle::ByteFormat {

// Byte counts as short texts: "512 bytes", "1.5 KB", "1024 KB", "5.5 GB".
// Units are multiples of 1024 up to TB; a negative count reads as 0; the
// decimal separator is always a point.
QString fromDouble(double bytes);

template <std::integral I>
QString string(I bytes)
{
    return fromDouble(static_cast<double>(bytes));
}

#ifdef __SIZEOF_INT128__
inline QString string(__int128 bytes) { return fromDouble(static_cast<double>(bytes)); }
inline QString string(unsigned __int128 bytes) { return fromDouble(static_cast<double>(bytes)); }
#endif

// The same text per second: "1.5 KB/s", "500 bytes/s".
template <typename I>
QString rate(I bytesPerSecond)
{
    return string(bytesPerSecond) + QStringLiteral("/s");
}

} // namespace quendle::ByteFormat
