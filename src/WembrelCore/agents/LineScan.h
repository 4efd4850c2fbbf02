#pragma once

// Private to the transcript readers' .cpp files: the byte scan their
// pre-filters run over every transcript byte.

#include <QByteArrayView>

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quendle::LineScan {

// Calls found(i) at each index of `anchor` in the data, in order, until it returns true.
// A key or value the readers look for holds a byte that is rare in the long texts
// around it (a quote, an underscore), so most of a line is passed over 64 bytes at a time.
template <typename Found> bool each(QByteArrayView data, char anchor, Found &&found)
{
    const char *p = data.data();
    const qsizetype size = data.size();
    qsizetype i = 0;
#if defined(__SSE2__)
    const __m128i wanted = _mm_set1_epi8(anchor);
    for (; i + 64 <= size; i += 64) {
        const __m128i a = _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i *>(p + i)), wanted);
        const __m128i b = _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i *>(p + i + 16)), wanted);
        const __m128i c = _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i *>(p + i + 32)), wanted);
        const __m128i d = _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i *>(p + i + 48)), wanted);
        if (_mm_movemask_epi8(_mm_or_si128(_mm_or_si128(a, b), _mm_or_si128(c, d))) == 0)
            continue;
        quint64 bits = quint64(quint32(_mm_movemask_epi8(a))) | quint64(quint32(_mm_movemask_epi8(b))) << 16
            | quint64(quint32(_mm_movemask_epi8(c))) << 32 | quint64(quint32(_mm_movemask_epi8(d))) << 48;
        while (bits) {
            if (found(i + qsizetype(__builtin_ctzll(bits))))
                return true;
            bits &= bits - 1;
        }
    }
#endif
    for (; i < size; ++i) {
        if (p[i] == anchor && found(i))
            return true;
    }
    return false;
}

// Whether `needle` stands in the data with its byte `at` on index i.
inline bool standsAt(QByteArrayView data, qsizetype i, QByteArrayView needle, qsizetype at)
{
    const qsizetype start = i - at;
    return start >= 0 && start + needle.size() <= data.size()
        && std::memcmp(data.data() + start, needle.data(), size_t(needle.size())) == 0;
}

} // namespace quendle::LineScan
