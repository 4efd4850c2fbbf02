#pragma once

// A small JSON reader and writer for the status-line tool, with no Qt: it
// accepts and rejects what the app's own JSON reader does (so a record one
// writes the other reads), keeps only the members a caller names and
// writes numbers and texts the way the app does.
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quendle::LeanJson {

struct Member;

struct Value {
    enum class Kind : std::uint8_t { null, boolean, number, string, array, object };
    Kind kind = Kind::null;
    bool truth = false;
    // A text holding a UTF-16 surrogate on its own ("\ud800"), kept as three bytes.
    bool loneSurrogate = false;
    double number = 0;
    std::string text;
    // Kept members only, in document order; a repeated name means its last value.
    std::vector<Member> members;

    bool isNumber() const { return kind == Kind::number; }
    bool isString() const { return kind == Kind::string; }
    bool isObject() const { return kind == Kind::object; }
    // The member's value (the last one of that name); none when absent or this is no object.
    const Value *member(std::string_view name) const;
};

struct Member {
    std::string name;
    Value value;
};

// Member names whose values are kept whole; the values of any other member
// are checked and only their kind is kept. An empty list keeps nothing below the top.
using Keep = std::initializer_list<std::string_view>;

// The JSON object in `bytes`; none when it is not JSON or holds another value at the top.
std::optional<Value> parseObject(std::string_view bytes, Keep keep);

// A number as the app's writer puts it: whole numbers without a fraction, other
// values in the shorter of the fixed and exponent forms ("1e-05", "0.001").
std::string numberText(double value);
// The shortest text that reads back as `value`, in the app's general form:
// fixed or exponent, whichever is shorter (fixed on a tie), "-0" as "0".
std::string shortestText(double value);
// `text` (valid UTF-8) as a JSON string, quotes included.
std::string quoted(std::string_view text);

// UTF-8 helpers for texts the reader returns.
bool validUtf8(std::string_view text);
// Code points in valid UTF-8.
std::size_t codePoints(std::string_view text);

} // namespace quendle::LeanJson
