#include "WembrelCore/notch/NotchClock.h"

#include <unicode/ucal.h>
#include <unicode/udisplaycontext.h>
#include <unicode/unum.h>
#include <unicode/ureldatefmt.h>

#include <QVarLengthArray>

#include <array>
#include <atomic>
#include <limits>
#include <memory>

namespace quendle::NotchClock {

namespace {

// Milliseconds since 1970 of the pinned instant; the lowest value means "not
// pinned". One atomic word, so readers on worker threads need no lock.
constexpr qint64 kUnpinned = std::numeric_limits<qint64>::min();
std::atomic<qint64> g_pinnedMs{kUnpinned};

struct CalendarCloser {
    void operator()(UCalendar *c) const { ucal_close(c); }
};
struct RelativeFormatterCloser {
    void operator()(URelativeDateTimeFormatter *f) const { ureldatefmt_close(f); }
};

struct UnitValue {
    URelativeDateTimeUnit unit;
    int value;
};

// The largest calendar unit in which `date` differs from `reference`, with the
// whole count of that unit (negative in the past), walking the fields from
// years down to seconds the way calendar component differences are taken.
UnitValue largestDifference(const QByteArray &localeId, qint64 referenceMs, qint64 dateMs)
{
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UCalendar, CalendarCloser> cal(
        ucal_open(nullptr, -1, localeId.constData(), UCAL_GREGORIAN, &status));
    if (U_FAILURE(status) || !cal)
        return {UDAT_REL_UNIT_SECOND, int((dateMs - referenceMs) / 1000)};
    ucal_setMillis(cal.get(), UDate(referenceMs), &status);

    static constexpr std::array<std::pair<UCalendarDateFields, URelativeDateTimeUnit>, 7> fields{{
        {UCAL_YEAR, UDAT_REL_UNIT_YEAR},
        {UCAL_MONTH, UDAT_REL_UNIT_MONTH},
        {UCAL_WEEK_OF_MONTH, UDAT_REL_UNIT_WEEK},
        {UCAL_DAY_OF_MONTH, UDAT_REL_UNIT_DAY},
        {UCAL_HOUR_OF_DAY, UDAT_REL_UNIT_HOUR},
        {UCAL_MINUTE, UDAT_REL_UNIT_MINUTE},
        {UCAL_SECOND, UDAT_REL_UNIT_SECOND},
    }};
    for (const auto &[field, unit] : fields) {
        // Advances the calendar by the whole difference, so smaller fields
        // measure only the remainder.
        const int value = ucal_getFieldDifference(cal.get(), UDate(dateMs), field, &status);
        if (U_FAILURE(status))
            break;
        if (value != 0)
            return {unit, value};
    }
    return {UDAT_REL_UNIT_SECOND, 0};
}

} // namespace

std::optional<QDateTime> pinned()
{
    const qint64 ms = g_pinnedMs.load(std::memory_order_acquire);
    if (ms == kUnpinned)
        return std::nullopt;
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
}

void setPinned(const std::optional<QDateTime> &instant)
{
    const qint64 ms = instant && instant->isValid() ? instant->toMSecsSinceEpoch() : kUnpinned;
    g_pinnedMs.store(ms, std::memory_order_release);
}

QDateTime now()
{
    if (auto p = pinned())
        return *p;
    return QDateTime::currentDateTimeUtc();
}

QDateTime at(const QDateTime &date)
{
    if (auto p = pinned())
        return *p;
    return date;
}

QString relative(const QDateTime &date, Presentation presentation, UnitsStyle unitsStyle, const QLocale &locale)
{
    const QByteArray localeId = locale.name().toLatin1();
    const qint64 referenceMs = now().toMSecsSinceEpoch();
    const qint64 dateMs = date.isValid() ? date.toMSecsSinceEpoch() : referenceMs;
    const UnitValue difference = largestDifference(localeId, referenceMs, dateMs);

    UErrorCode status = U_ZERO_ERROR;
    UNumberFormat *numbers = nullptr; // adopted by the formatter
    if (unitsStyle == UnitsStyle::spellOut) {
        numbers = unum_open(UNUM_SPELLOUT, nullptr, 0, localeId.constData(), nullptr, &status);
        if (U_FAILURE(status)) {
            numbers = nullptr;
            status = U_ZERO_ERROR;
        }
    }
    UDateRelativeDateTimeFormatterStyle width = UDAT_STYLE_LONG;
    if (unitsStyle == UnitsStyle::abbreviated)
        width = UDAT_STYLE_SHORT;
    else if (unitsStyle == UnitsStyle::narrow)
        width = UDAT_STYLE_NARROW;

    std::unique_ptr<URelativeDateTimeFormatter, RelativeFormatterCloser> formatter(
        ureldatefmt_open(localeId.constData(), numbers, width, UDISPCTX_CAPITALIZATION_NONE, &status));
    if (U_FAILURE(status) || !formatter)
        return {};

    QVarLengthArray<UChar, 128> buffer(128);
    for (int attempt = 0; attempt < 2; ++attempt) {
        status = U_ZERO_ERROR;
        const int32_t length = presentation == Presentation::named
            ? ureldatefmt_format(formatter.get(), double(difference.value), difference.unit, buffer.data(),
                                 int32_t(buffer.size()), &status)
            : ureldatefmt_formatNumeric(formatter.get(), double(difference.value), difference.unit,
                                        buffer.data(), int32_t(buffer.size()), &status);
        if (status == U_BUFFER_OVERFLOW_ERROR) {
            buffer.resize(length + 1);
            continue;
        }
        if (U_FAILURE(status))
            return {};
        return QString(reinterpret_cast<const QChar *>(buffer.constData()), length);
    }
    return {};
}

} // namespace quendle::NotchClock
