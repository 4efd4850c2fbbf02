#pragma once

// The on-demand field readers of the transcript readers, free of Qt. The hot
// readers are compiled once per instruction set (TranscriptLines), so all of
// this lives in a namespace named after the simdjson kernel of the including
// file: no copy built for one processor can stand in for another's at link time.

#include <simdjson.h>

#include <initializer_list>
#include <optional>
#include <string_view>
#include <utility>

namespace quendle::SimdLine {
inline namespace SIMDJSON_BUILTIN_IMPLEMENTATION {

namespace od = simdjson::SIMDJSON_BUILTIN_IMPLEMENTATION::ondemand;

// How a listed key read: absent (missing or null), read, or of the wrong JSON type.
enum class Got { absent, ok, wrongType };

// The value's JSON type; a null clears `out` and reads as absent.
template <typename T> Got typed(od::value &v, od::json_type &type, std::optional<T> &out)
{
    if (v.type().get(type))
        return Got::wrongType;
    if (type == od::json_type::null) {
        out.reset();
        return Got::absent;
    }
    return Got::ok;
}

template <typename T, typename Make> Got stringAs(od::value v, std::optional<T> &out, Make make)
{
    od::json_type type;
    if (const Got got = typed(v, type, out); got != Got::ok)
        return got;
    std::string_view s;
    if (type != od::json_type::string || v.get_string().get(s))
        return Got::wrongType;
    out = make(s);
    return Got::ok;
}

// The unescaped text, valid until the parser reads its next line.
inline Got view(od::value v, std::optional<std::string_view> &out)
{
    return stringAs(v, out, [](std::string_view s) { return s; });
}

inline Got int64(od::value v, std::optional<long long> &out)
{
    od::json_type type;
    if (const Got got = typed(v, type, out); got != Got::ok)
        return got;
    if (type != od::json_type::number)
        return Got::wrongType;
    int64_t n;
    if (!v.get_int64().get(n)) {
        out = static_cast<long long>(n);
        return Got::ok;
    }
    // 300.0 is still a whole number; 1.5 or 1e30 is not.
    double d;
    if (v.get_double().get(d) || !(d >= -9.2e18 && d <= 9.2e18) || d != double(static_cast<long long>(d)))
        return Got::wrongType;
    out = static_cast<long long>(d);
    return Got::ok;
}

inline Got number(od::value v, std::optional<double> &out)
{
    od::json_type type;
    if (const Got got = typed(v, type, out); got != Got::ok)
        return got;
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

// A listed key may be missing or null, but a wrong JSON type spoils the line.
inline bool strict(Got got)
{
    return got != Got::wrongType;
}

// Calls onField(key, value) for each field in order; false on a decode error or when onField says so.
template <typename OnField> bool fields(od::object object, OnField &&onField)
{
    for (auto item : object) {
        od::field field;
        std::string_view key;
        if (std::move(item).get(field) || field.unescaped_key().get(key))
            return false;
        if (!onField(key, field.value()))
            return false;
    }
    return true;
}

// Parses a padded line as one JSON object and walks its fields; false unless every step decodes.
template <typename OnField> bool paddedLine(od::parser &parser, simdjson::padded_string_view bytes, OnField &&onField)
{
    od::document doc;
    if (parser.iterate(bytes).get(doc))
        return false;
    od::object root;
    if (doc.get_object().get(root))
        return false;
    return fields(root, std::forward<OnField>(onField));
}

// A nested object key read strictly: `present` says whether it was an object, which `reader` then walks.
template <typename Reader> bool nested(od::value v, bool &present, Reader &&reader)
{
    od::object inner;
    const Got got = object(v, inner);
    if (got == Got::wrongType)
        return false;
    present = got == Got::ok;
    return got != Got::ok || reader(inner);
}

template <typename T> struct Slot {
    std::string_view key;
    std::optional<T> &out;
};
using IntField = Slot<long long>;
using ViewField = Slot<std::string_view>;

// Reads a listed key strictly into its slot; nothing when the key is not listed.
template <typename T>
std::optional<bool> listed(std::string_view key, od::value v, std::initializer_list<Slot<T>> wanted,
    Got (*read)(od::value, std::optional<T> &))
{
    for (const Slot<T> &f : wanted) {
        if (key == f.key)
            return strict(read(v, f.out));
    }
    return std::nullopt;
}

inline std::optional<bool> ints(std::string_view key, od::value v, std::initializer_list<IntField> wanted)
{
    return listed(key, v, wanted, int64);
}

inline std::optional<bool> views(std::string_view key, od::value v, std::initializer_list<ViewField> wanted)
{
    return listed(key, v, wanted, view);
}

// An object of whole-number counts, each read strictly into its listed slot.
inline bool counts(od::object object, std::initializer_list<IntField> wanted)
{
    return fields(object, [&](std::string_view key, od::value v) { return ints(key, v, wanted).value_or(true); });
}

} // namespace SIMDJSON_BUILTIN_IMPLEMENTATION
} // namespace quendle::SimdLine
