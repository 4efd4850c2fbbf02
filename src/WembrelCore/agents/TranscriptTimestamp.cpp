#include "WembrelCore/agents/TranscriptTimestamp.h"

#include <QDate>
#include <QTime>

namespace quendle::TranscriptTimestamp {

namespace {

bool tsDigits(QByteArrayView s, qsizetype at, int count, int &out)
{
    if (at + count > s.size())
        return false;
    int value = 0;
    for (int i = 0; i < count; ++i) {
        const char c = s[at + i];
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
    }
    out = value;
    return true;
}

} // namespace

std::optional<QDateTime> parse(QByteArrayView s)
{
    // yyyy-MM-ddTHH:mm:ss[.fraction](Z|±HH:MM|±HHMM)
    int year, month, day, hour, minute, second;
    if (!tsDigits(s, 0, 4, year) || s.size() < 20 || s[4] != '-' || !tsDigits(s, 5, 2, month) || s[7] != '-'
        || !tsDigits(s, 8, 2, day) || s[10] != 'T' || !tsDigits(s, 11, 2, hour) || s[13] != ':'
        || !tsDigits(s, 14, 2, minute) || s[16] != ':' || !tsDigits(s, 17, 2, second))
        return std::nullopt;
    qsizetype at = 19;
    int millis = 0;
    if (s[at] == '.') {
        ++at;
        const qsizetype start = at;
        int scale = 100;
        while (at < s.size() && s[at] >= '0' && s[at] <= '9') {
            millis += (s[at] - '0') * scale;
            scale /= 10;
            ++at;
        }
        if (at == start)
            return std::nullopt;
    }
    if (at >= s.size())
        return std::nullopt;
    int offsetSeconds = 0;
    if (s[at] == 'Z') {
        ++at;
    } else if (s[at] == '+' || s[at] == '-') {
        const int sign = s[at] == '-' ? -1 : 1;
        int oh, om;
        if (!tsDigits(s, at + 1, 2, oh))
            return std::nullopt;
        qsizetype m = at + 3;
        if (m < s.size() && s[m] == ':')
            ++m;
        if (!tsDigits(s, m, 2, om) || oh > 23 || om > 59)
            return std::nullopt;
        offsetSeconds = sign * (oh * 3600 + om * 60);
        at = m + 2;
    } else {
        return std::nullopt;
    }
    if (at != s.size())
        return std::nullopt;
    const QDate date(year, month, day);
    const QTime time(hour, minute, second, millis);
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return QDateTime(date, time, Qt::UTC).addSecs(-offsetSeconds);
}

std::optional<QDateTime> parse(const std::optional<QString> &text)
{
    if (!text)
        return std::nullopt;
    return parse(QByteArrayView(text->toUtf8()));
}

} // namespace quendle::TranscriptTimestamp
