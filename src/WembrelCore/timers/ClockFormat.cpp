#include "WembrelCore/timers/ClockFormat.h"

#include <QLocale>

#include <chrono>
#include <mutex>

namespace quendle::ClockFormat {

QString time(const QDateTime &instant, const QTimeZone &timeZone, bool uses24Hour)
{
    const QTime t = instant.toTimeZone(timeZone).time();
    if (uses24Hour)
        return QString::asprintf("%02d:%02d", t.hour(), t.minute());
    const int hour12 = t.hour() % 12 == 0 ? 12 : t.hour() % 12;
    return QString::asprintf("%d:%02d %s", hour12, t.minute(), t.hour() < 12 ? "AM" : "PM");
}

bool systemUses24Hour()
{
    static std::mutex lock;
    static std::optional<bool> cached;
    static std::chrono::steady_clock::time_point readAt;
    const std::lock_guard guard(lock);
    const auto now = std::chrono::steady_clock::now();
    if (!cached || now - readAt > std::chrono::seconds(60)) {
        const QString format = QLocale::system().timeFormat(QLocale::ShortFormat);
        // "h" is the 12-hour hour unless the format has no AM/PM marker.
        cached = !format.contains(QLatin1Char('a'), Qt::CaseInsensitive);
        readAt = now;
    }
    return *cached;
}

} // namespace quendle::ClockFormat
