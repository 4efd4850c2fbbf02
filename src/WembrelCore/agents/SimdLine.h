#pragma once

// Private to the transcript readers' .cpp files: simdjson stays out of every
// header that other code includes.

#include <QByteArrayView>
#include <QString>

#include <simdjson.h>

#include <optional>
#include <string>
#include <string_view>

namespace quendle::SimdLine {

namespace od = simdjson::ondemand;

// How a listed key read: absent (missing or null), read, or of the wrong JSON type.
enum class Got { absent, ok, wrongType };

// One parser per thread: simdjson keeps its buffers between lines.
inline od::parser &parser()
{
    thread_local od::parser p;
    return p;
}

// The line copied into a thread-local buffer with the padding simdjson reads past the end.
// A second call on the same thread reuses the buffer, so finish with one document first.
inline simdjson::padded_string_view padded(QByteArrayView bytes)
{
    thread_local std::string buffer;
    buffer.assign(bytes.data(), size_t(bytes.size()));
    const size_t length = buffer.size();
    buffer.resize(length + simdjson::SIMDJSON_PADDING, '\0');
    return simdjson::padded_string_view(buffer.data(), length, buffer.size());
}

inline Got text(od::value v, std::optional<QString> &out)
{
    od::json_type type;
    if (v.type().get(type))
        return Got::wrongType;
    if (type == od::json_type::null) {
        out.reset();
        return Got::absent;
    }
    std::string_view s;
    if (type != od::json_type::string || v.get_string().get(s))
        return Got::wrongType;
    out = QString::fromUtf8(s.data(), qsizetype(s.size()));
    return Got::ok;
}

inline Got rawText(od::value v, std::optional<std::string> &out)
{
    od::json_type type;
    if (v.type().get(type))
        return Got::wrongType;
    if (type == od::json_type::null) {
        out.reset();
        return Got::absent;
    }
    std::string_view s;
    if (type != od::json_type::string || v.get_string().get(s))
        return Got::wrongType;
    out = std::string(s);
    return Got::ok;
}

inline Got int64(od::value v, std::optional<qint64> &out)
{
    od::json_type type;
    if (v.type().get(type))
        return Got::wrongType;
    if (type == od::json_type::null) {
        out.reset();
        return Got::absent;
    }
    if (type != od::json_type::number)
        return Got::wrongType;
    int64_t n;
    if (!v.get_int64().get(n)) {
        out = qint64(n);
        return Got::ok;
    }
    // 300.0 is still a whole number; 1.5 or 1e30 is not.
    double d;
    if (v.get_double().get(d) || !(d >= -9.2e18 && d <= 9.2e18) || d != double(qint64(d)))
        return Got::wrongType;
    out = qint64(d);
    return Got::ok;
}

inline Got number(od::value v, std::optional<double> &out)
{
    od::json_type type;
    if (v.type().get(type))
        return Got::wrongType;
    if (type == od::json_type::null) {
        out.reset();
        return Got::absent;
    }
    double d;
    if (type != od::json_type::number || v.get_double().get(d))
        return Got::wrongType;
    out = d;
    return Got::ok;
}

// Whether the value is a JSON object (null counts as absent); fills `object`.
inline Got object(od::value v, od::object &out)
{
    od::json_type type;
    if (v.type().get(type))
        return Got::wrongType;
    if (type == od::json_type::null)
        return Got::absent;
    if (type != od::json_type::object || v.get_object().get(out))
        return Got::wrongType;
    return Got::ok;
}

} // namespace quendle::SimdLine
