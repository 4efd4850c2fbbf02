#include "LeanJson.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <system_error>

namespace quendle::LeanJson {

namespace {

// The app's reader refuses deeper documents.
constexpr int leanMaxDepth = 1024;

void leanAppendUtf8(std::string &out, std::uint32_t cp)
{
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

// Length of the well-formed UTF-8 sequence at `p` (no overlong forms, no
// surrogates, nothing past U+10FFFF); 0 when there is none.
std::size_t leanUtf8Length(const unsigned char *p, const unsigned char *end)
{
    const unsigned char c = p[0];
    const auto cont = [&](std::size_t i) { return p + i < end && (p[i] & 0xC0) == 0x80; };
    if (c < 0x80)
        return 1;
    if (c >= 0xC2 && c <= 0xDF)
        return cont(1) ? 2 : 0;
    if (c >= 0xE0 && c <= 0xEF) {
        if (!cont(1) || !cont(2))
            return 0;
        if (c == 0xE0 && p[1] < 0xA0)
            return 0;
        if (c == 0xED && p[1] >= 0xA0)
            return 0;
        return 3;
    }
    if (c >= 0xF0 && c <= 0xF4) {
        if (!cont(1) || !cont(2) || !cont(3))
            return 0;
        if (c == 0xF0 && p[1] < 0x90)
            return 0;
        if (c == 0xF4 && p[1] >= 0x90)
            return 0;
        return 4;
    }
    return 0;
}

int leanHex(unsigned char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool leanKept(Keep keep, std::string_view name)
{
    for (std::string_view k : keep) {
        if (k == name)
            return true;
    }
    return false;
}

class LeanParser {
public:
    LeanParser(std::string_view bytes, Keep keep)
        : m_p(reinterpret_cast<const unsigned char *>(bytes.data()))
        , m_end(m_p + bytes.size())
        , m_keep(keep)
    {
    }

    std::optional<Value> document()
    {
        if (m_end - m_p >= 3 && m_p[0] == 0xEF && m_p[1] == 0xBB && m_p[2] == 0xBF)
            m_p += 3;
        space();
        if (m_p == m_end || *m_p != '{')
            return std::nullopt;
        Value root;
        if (!value(root, true, 0))
            return std::nullopt;
        space();
        if (m_p != m_end)
            return std::nullopt;
        return root;
    }

private:
    enum class Step { next, closed, bad };

    // After an element of an object or array: a comma leads to the next one,
    // `close` ends the container, anything else is malformed.
    Step afterElement(char close)
    {
        space();
        if (m_p == m_end)
            return Step::bad;
        if (*m_p == close) {
            ++m_p;
            return Step::closed;
        }
        if (*m_p != ',')
            return Step::bad;
        ++m_p;
        space();
        return Step::next;
    }

    void space()
    {
        while (m_p < m_end && (*m_p == ' ' || *m_p == '\t' || *m_p == '\n' || *m_p == '\r'))
            ++m_p;
    }

    bool literal(const char *word)
    {
        const std::size_t n = std::strlen(word);
        if (std::size_t(m_end - m_p) < n || std::memcmp(m_p, word, n) != 0)
            return false;
        m_p += n;
        return true;
    }

    bool value(Value &out, bool keep, int depth)
    {
        if (m_p == m_end)
            return false;
        switch (*m_p) {
        case '{':
            out.kind = Value::Kind::object;
            return object(out, keep, depth + 1);
        case '[':
            out.kind = Value::Kind::array;
            return array(depth + 1);
        case '"':
            out.kind = Value::Kind::string;
            return string(keep ? &out.text : nullptr, &out.loneSurrogate);
        case 't':
            out.kind = Value::Kind::boolean;
            out.truth = true;
            return literal("true");
        case 'f':
            out.kind = Value::Kind::boolean;
            return literal("false");
        case 'n':
            out.kind = Value::Kind::null;
            return literal("null");
        default:
            out.kind = Value::Kind::number;
            return number(out.number);
        }
    }

    bool object(Value &out, bool keep, int depth)
    {
        if (depth > leanMaxDepth)
            return false;
        ++m_p; // '{'
        space();
        if (m_p < m_end && *m_p == '}') {
            ++m_p;
            return true;
        }
        std::string name;
        for (;;) {
            if (m_p == m_end || *m_p != '"')
                return false;
            name.clear();
            bool lone = false;
            if (!string(keep ? &name : nullptr, &lone))
                return false;
            space();
            if (m_p == m_end || *m_p != ':')
                return false;
            ++m_p;
            space();
            const bool keepMember = keep && !lone && leanKept(m_keep, name);
            if (keepMember) {
                out.members.push_back(Member { name, Value {} });
                if (!value(out.members.back().value, true, depth))
                    return false;
            } else {
                Value skipped;
                if (!value(skipped, false, depth))
                    return false;
                // Its kind still counts when a later reader asks for the name.
                if (keep && !lone)
                    out.members.push_back(Member { name, std::move(skipped) });
            }
            switch (afterElement('}')) {
            case Step::next:
                break;
            case Step::closed:
                return true;
            case Step::bad:
                return false;
            }
        }
    }

    bool array(int depth)
    {
        if (depth > leanMaxDepth)
            return false;
        ++m_p; // '['
        space();
        if (m_p < m_end && *m_p == ']') {
            ++m_p;
            return true;
        }
        for (;;) {
            Value skipped;
            if (!value(skipped, false, depth))
                return false;
            switch (afterElement(']')) {
            case Step::next:
                break;
            case Step::closed:
                return true;
            case Step::bad:
                return false;
            }
        }
    }

    // A UTF-16 code unit from an escape; surrogates pair up as they do in UTF-16.
    static void unit(std::string *out, std::uint32_t u, std::uint32_t &pendingHigh, bool &lone)
    {
        if (pendingHigh) {
            if (u >= 0xDC00 && u <= 0xDFFF) {
                if (out)
                    leanAppendUtf8(*out, 0x10000 + ((pendingHigh - 0xD800) << 10) + (u - 0xDC00));
                pendingHigh = 0;
                return;
            }
            flush(out, pendingHigh, lone);
        }
        if (u >= 0xD800 && u <= 0xDBFF) {
            pendingHigh = u;
            return;
        }
        if (u >= 0xDC00 && u <= 0xDFFF)
            lone = true;
        if (out)
            leanAppendUtf8(*out, u);
    }

    static void flush(std::string *out, std::uint32_t &pendingHigh, bool &lone)
    {
        if (!pendingHigh)
            return;
        lone = true;
        if (out)
            leanAppendUtf8(*out, pendingHigh);
        pendingHigh = 0;
    }

    bool string(std::string *out, bool *loneOut)
    {
        ++m_p; // '"'
        std::uint32_t pendingHigh = 0;
        bool lone = false;
        for (;;) {
            if (m_p == m_end)
                return false;
            const unsigned char c = *m_p;
            if (c == '"') {
                ++m_p;
                flush(out, pendingHigh, lone);
                *loneOut = lone;
                return true;
            }
            if (c == '\\') {
                if (m_end - m_p < 2)
                    return false;
                const unsigned char e = m_p[1];
                m_p += 2;
                if (e == 'u') {
                    if (m_end - m_p < 4)
                        return false;
                    std::uint32_t u = 0;
                    for (int i = 0; i < 4; ++i) {
                        const int h = leanHex(m_p[i]);
                        if (h < 0)
                            return false;
                        u = u << 4 | std::uint32_t(h);
                    }
                    m_p += 4;
                    unit(out, u, pendingHigh, lone);
                    continue;
                }
                // Any other escaped byte stands for itself, read as Latin-1.
                std::uint32_t plain = e;
                switch (e) {
                case 'b':
                    plain = '\b';
                    break;
                case 'f':
                    plain = '\f';
                    break;
                case 'n':
                    plain = '\n';
                    break;
                case 'r':
                    plain = '\r';
                    break;
                case 't':
                    plain = '\t';
                    break;
                default:
                    break;
                }
                flush(out, pendingHigh, lone);
                if (out)
                    leanAppendUtf8(*out, plain);
                continue;
            }
            const std::size_t n = leanUtf8Length(m_p, m_end);
            if (n == 0)
                return false;
            flush(out, pendingHigh, lone);
            if (out)
                out->append(reinterpret_cast<const char *>(m_p), n);
            m_p += n;
        }
    }

    // The reader's number: an optional minus, digits (a single leading zero),
    // an optional fraction and exponent, at least one digit before the
    // exponent; too large, or too small to be told from zero, is refused.
    bool number(double &out)
    {
        bool negative = false;
        if (m_p < m_end && *m_p == '-') {
            negative = true;
            ++m_p;
        }
        const unsigned char *mantissa = m_p;
        std::size_t digits = 0;
        bool nonZero = false;
        if (m_p < m_end && *m_p == '0') {
            ++m_p;
            ++digits;
        } else {
            while (m_p < m_end && *m_p >= '0' && *m_p <= '9') {
                nonZero = nonZero || *m_p != '0';
                ++m_p;
                ++digits;
            }
        }
        if (m_p < m_end && *m_p == '.') {
            ++m_p;
            while (m_p < m_end && *m_p >= '0' && *m_p <= '9') {
                nonZero = nonZero || *m_p != '0';
                ++m_p;
                ++digits;
            }
        }
        if (digits == 0)
            return false;
        if (m_p < m_end && (*m_p == 'e' || *m_p == 'E')) {
            ++m_p;
            if (m_p < m_end && (*m_p == '-' || *m_p == '+'))
                ++m_p;
            std::size_t exponentDigits = 0;
            while (m_p < m_end && *m_p >= '0' && *m_p <= '9') {
                ++m_p;
                ++exponentDigits;
            }
            if (exponentDigits == 0)
                return false;
        }
        double parsed = 0;
        const auto [end, error]
            = std::from_chars(reinterpret_cast<const char *>(mantissa), reinterpret_cast<const char *>(m_p), parsed);
        if (end != reinterpret_cast<const char *>(m_p))
            return false;
        if (error == std::errc::result_out_of_range) {
            // Subnormal results are numbers; zero or infinity from a non-zero text is not.
            if (!nonZero)
                parsed = 0;
            else if (parsed == 0 || std::isinf(parsed))
                return false;
        } else if (error != std::errc()) {
            return false;
        }
        if (std::isinf(parsed) || (parsed == 0 && nonZero))
            return false;
        out = parsed == 0 ? 0.0 : (negative ? -parsed : parsed);
        return true;
    }

    const unsigned char *m_p;
    const unsigned char *m_end;
    Keep m_keep;
};

} // namespace

const Value *Value::member(std::string_view name) const
{
    if (kind != Kind::object)
        return nullptr;
    for (auto it = members.rbegin(); it != members.rend(); ++it) {
        if (it->name == name)
            return &it->value;
    }
    return nullptr;
}

std::optional<Value> parseObject(std::string_view bytes, Keep keep)
{
    return LeanParser(bytes, keep).document();
}

std::string shortestText(double value)
{
    if (value == 0)
        return "0";
    if (std::isnan(value))
        return "nan";
    if (std::isinf(value))
        return value < 0 ? "-inf" : "inf";
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    if (error != std::errc())
        return "0";
    // d[.ddd]e±XX: the digits and where the decimal point goes.
    std::string_view text(buffer, std::size_t(end - buffer));
    std::string sign;
    if (text.front() == '-') {
        sign = "-";
        text.remove_prefix(1);
    }
    const std::size_t e = text.find('e');
    std::string digits;
    for (char c : text.substr(0, e)) {
        if (c != '.')
            digits += c;
    }
    int exponent = 0;
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(), exponent);
    const int decpt = exponent + 1;
    const int count = int(digits.size());

    const int exponentDigits = std::abs(exponent) >= 100 ? 3 : 2;
    const int exponentLength = count + (count > 1 ? 1 : 0) + 2 + exponentDigits;
    int decimalLength = 0;
    if (decpt <= 0)
        decimalLength = 2 - decpt + count;
    else if (decpt < count)
        decimalLength = count + 1;
    else
        decimalLength = decpt;

    std::string out = sign;
    if (decimalLength <= exponentLength) {
        if (decpt <= 0) {
            out += "0.";
            out.append(std::size_t(-decpt), '0');
            out += digits;
        } else if (decpt < count) {
            out += digits.substr(0, std::size_t(decpt));
            out += '.';
            out += digits.substr(std::size_t(decpt));
        } else {
            out += digits;
            out.append(std::size_t(decpt - count), '0');
        }
        return out;
    }
    out += digits[0];
    if (count > 1) {
        out += '.';
        out += digits.substr(1);
    }
    char tail[16];
    std::snprintf(tail, sizeof tail, "e%c%0*d", exponent < 0 ? '-' : '+', 2, std::abs(exponent));
    out += tail;
    return out;
}

std::string numberText(double value)
{
    if (value == std::trunc(value) && std::abs(value) < 9007199254740992.0)
        return std::to_string(static_cast<long long>(value));
    return shortestText(value);
}

std::string quoted(std::string_view text)
{
    static const char hex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size() + 2);
    out += '"';
    for (unsigned char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (c < 0x20) {
                out += "\\u00";
                out += hex[c >> 4];
                out += hex[c & 0xF];
            } else {
                out += char(c);
            }
        }
    }
    out += '"';
    return out;
}

bool validUtf8(std::string_view text)
{
    const auto *p = reinterpret_cast<const unsigned char *>(text.data());
    const auto *end = p + text.size();
    while (p < end) {
        const std::size_t n = leanUtf8Length(p, end);
        if (n == 0)
            return false;
        p += n;
    }
    return true;
}

std::size_t codePoints(std::string_view text)
{
    std::size_t n = 0;
    for (unsigned char c : text) {
        if ((c & 0xC0) != 0x80)
            ++n;
    }
    return n;
}

} // namespace quendle::LeanJson
