#include "WembrelCore/events/CafAudio.h"

#include <QtEndian>

#include <cmath>
#include <cstring>

namespace quendle {

std::optional<PcmClip> CafAudio::decode(const QByteArray &bytes)
{
    const auto *data = reinterpret_cast<const uchar *>(bytes.constData());
    const qsizetype size = bytes.size();
    if (size < 8 || std::memcmp(data, "caff", 4) != 0 || qFromBigEndian<quint16>(data + 4) != 1)
        return std::nullopt;

    std::optional<PcmClip> clip;
    bool littleEndian = false;
    qsizetype pos = 8;
    while (size - pos >= 12) {
        const QByteArray type = bytes.mid(pos, 4);
        const qint64 declared = qFromBigEndian<qint64>(data + pos + 4);
        pos += 12;
        const qsizetype left = size - pos;
        // -1 marks a data chunk that runs to the end of the file.
        const qsizetype length = declared == -1 && type == "data" ? left : qsizetype(declared);
        if (declared < -1 || length < 0 || length > left)
            return std::nullopt;
        if (type == "desc") {
            if (length < 32)
                return std::nullopt;
            const double rate = qFromBigEndian<double>(data + pos);
            const bool lpcm = std::memcmp(data + pos + 8, "lpcm", 4) == 0;
            const quint32 flags = qFromBigEndian<quint32>(data + pos + 12);
            const quint32 channels = qFromBigEndian<quint32>(data + pos + 24);
            const quint32 bits = qFromBigEndian<quint32>(data + pos + 28);
            if (!lpcm || (flags & 1u) != 0 || bits != 16 || channels < 1 || channels > 2 || !(rate >= 8000)
                || !(rate <= 192000) || rate != std::floor(rate))
                return std::nullopt;
            clip = PcmClip{int(rate), int(channels), {}};
            littleEndian = (flags & 2u) != 0;
        } else if (type == "data") {
            if (!clip || length < 4)
                return std::nullopt;
            const qsizetype frameBytes = 2 * clip->channels;
            QByteArray samples = bytes.mid(pos + 4, (length - 4) / frameBytes * frameBytes);
            if (!littleEndian) {
                auto *s = reinterpret_cast<uchar *>(samples.data());
                for (qsizetype i = 0; i + 1 < samples.size(); i += 2)
                    std::swap(s[i], s[i + 1]);
            }
            clip->samples = samples;
            return clip;
        }
        pos += length;
    }
    return std::nullopt;
}

} // namespace quendle
