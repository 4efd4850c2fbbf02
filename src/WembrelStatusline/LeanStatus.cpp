#include "LeanStatus.h"

#include "LeanJson.h"
#include "WembrelCore/foundation/BuildInfo.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quendle::LeanStatus {

namespace {

using LeanJson::Value;

struct LeanWindowRow {
    const char *input;
    const char *key;
    const char *label;
};

constexpr LeanWindowRow leanWindowRows[] = {
    { "five_hour", "h5", "5h" },
    { "seven_day", "d7", "7d" },
};

// A record with every member it is read for.
std::optional<Value> leanParseRecord(std::string_view text)
{
    return LeanJson::parseObject(text, { "v", "ts", "h5", "d7", "p", "r", "t", "ctx", "l" });
}

bool leanValidPercent(const Value *v)
{
    return v && v->isNumber() && std::isfinite(v->number) && v->number >= 0 && v->number <= 100;
}

bool leanValidEpoch(const Value *v)
{
    return v && v->isNumber() && v->number > 1000000000.0 && v->number < 10000000000.0;
}

double leanSeconds(Millis now)
{
    return double(now) / 1000.0;
}

std::string leanInteger(std::int64_t n)
{
    return std::to_string(static_cast<long long>(n));
}

// The record's parts, written in the app's member order (names sorted).
struct LeanWindow {
    double p = 0;
    std::optional<std::int64_t> r;
    std::int64_t t = 0;
};

struct LeanRecord {
    std::optional<double> ctx;
    std::optional<LeanWindow> d7;
    std::optional<LeanWindow> h5;
    std::optional<std::string> label;
    std::int64_t ts = 0;

    std::optional<LeanWindow> &window(std::string_view key) { return key == "h5" ? h5 : d7; }

    std::string text() const
    {
        std::string out = "{";
        const auto window = [&out](const char *name, const LeanWindow &w) {
            out += '"';
            out += name;
            out += "\":{\"p\":" + LeanJson::numberText(w.p);
            if (w.r)
                out += ",\"r\":" + leanInteger(*w.r);
            out += ",\"t\":" + leanInteger(w.t) + "},";
        };
        if (ctx)
            out += "\"ctx\":" + LeanJson::numberText(*ctx) + ',';
        if (d7)
            window("d7", *d7);
        if (h5)
            window("h5", *h5);
        if (label)
            out += "\"l\":" + LeanJson::quoted(*label) + ',';
        out += "\"ts\":" + leanInteger(ts) + ",\"v\":1}";
        return out;
    }
};

// Only records this tool wrote come back here: their members are all of the kinds above.
LeanRecord leanRecordOf(const Value &o)
{
    LeanRecord record;
    if (const Value *ctx = o.member("ctx"))
        record.ctx = ctx->number;
    for (const LeanWindowRow &row : leanWindowRows) {
        const Value *w = o.member(row.key);
        const Value *p = w ? w->member("p") : nullptr;
        const Value *t = w ? w->member("t") : nullptr;
        if (!p || !t)
            continue;
        LeanWindow window;
        window.p = p->number;
        if (const Value *r = w->member("r"))
            window.r = std::int64_t(r->number);
        window.t = std::int64_t(t->number);
        record.window(row.key) = window;
    }
    if (const Value *l = o.member("l"))
        record.label = l->text;
    if (const Value *ts = o.member("ts"))
        record.ts = std::int64_t(ts->number);
    return record;
}

// A value as the app's fingerprint puts it, the same for 42 and 42.0.
std::string leanValueText(const Value *v)
{
    if (!v)
        return {};
    switch (v->kind) {
    case Value::Kind::number:
        if (v->number == std::trunc(v->number) && std::abs(v->number) < 1e15)
            return leanInteger(std::int64_t(v->number));
        return LeanJson::shortestText(v->number);
    case Value::Kind::string:
        return v->text;
    case Value::Kind::boolean:
        return v->truth ? "true" : "false";
    case Value::Kind::null:
        return "null";
    case Value::Kind::array:
        return "[\x01"; // never equal to what a fresh record gives
    case Value::Kind::object:
        return "{\x01";
    }
    return {};
}

std::vector<std::string> leanFingerprint(const Value &o)
{
    std::vector<std::string> out;
    for (const LeanWindowRow &row : leanWindowRows) {
        const Value *w = o.member(row.key);
        if (w && w->isObject())
            out.push_back(leanValueText(w->member("p")) + '/' + leanValueText(w->member("r")));
        else
            out.push_back("-");
    }
    const Value *ctx = o.member("ctx");
    out.push_back(ctx ? leanValueText(ctx) : "-");
    return out;
}

// The first 80 user-perceived characters, where that needs no Unicode tables.
std::optional<std::string> leanLabelPrefix(const std::string &text, bool lone, Outcome &outcome)
{
    bool ascii = true;
    for (unsigned char c : text) {
        if (c >= 0x80 || c == '\r')
            ascii = false;
    }
    if (ascii)
        return text.substr(0, 80);
    if (!lone && LeanJson::codePoints(text) <= 80)
        return text; // never more than 80 clusters
    outcome.needsFull = true;
    return std::nullopt;
}

// Spaces and tabs only: a line break stays part of the text.
std::string leanTrimmed(std::string_view text)
{
    std::size_t start = 0, end = text.size();
    while (start < end && (text[start] == ' ' || text[start] == '\t'))
        ++start;
    while (end > start && (text[end - 1] == ' ' || text[end - 1] == '\t'))
        --end;
    return std::string(text.substr(start, end - start));
}

std::optional<std::string> leanAccountText(const Value &o, const char *name, Outcome &outcome)
{
    const Value *v = o.member(name);
    if (!v || !v->isString())
        return std::nullopt;
    if (v->loneSurrogate) {
        outcome.needsFull = true;
        return std::nullopt;
    }
    std::string t = leanTrimmed(v->text);
    if (t.empty())
        return std::nullopt;
    return t;
}

using LeanResetMap = std::map<std::string, double>;

LeanResetMap leanResetMap(std::string_view record, Millis now)
{
    LeanResetMap map;
    if (record.size() > maxStatus)
        return map;
    const auto o = leanParseRecord(record);
    if (!o)
        return map;
    for (const char *id : { "h5", "d7" }) {
        const Value *w = o->member(id);
        const Value *r = w ? w->member("r") : nullptr;
        if (!r || !r->isNumber())
            continue;
        const double d = r->number;
        if (std::isfinite(d) && d > 1000000000.0 && d < 10000000000.0 && d > leanSeconds(now))
            map.emplace(id, d);
    }
    return map;
}

enum class LeanRelation { same, conflict, unknown };

LeanRelation leanRelation(const LeanResetMap &a, const LeanResetMap &b)
{
    bool common = false;
    for (const auto &[id, seconds] : a) {
        const auto other = b.find(id);
        if (other == b.end())
            continue;
        if (std::abs(other->second - seconds) > 60)
            return LeanRelation::conflict;
        common = true;
    }
    return common ? LeanRelation::same : LeanRelation::unknown;
}

// Resets are whole seconds in records this tool made: "4103049600.0".
std::string leanResetText(double seconds)
{
    std::string text = LeanJson::shortestText(seconds);
    if (text.find('.') == std::string::npos && text.find('e') == std::string::npos)
        text += ".0";
    return text;
}

// --- Files ---

std::optional<std::string> leanReadRegular(const std::string &path, std::size_t max, bool follow)
{
    if (path.empty())
        return std::nullopt;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | (follow ? 0 : O_NOFOLLOW));
    if (fd < 0)
        return std::nullopt;
    struct stat info { };
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || std::uint64_t(info.st_size) > max) {
        ::close(fd);
        return std::nullopt;
    }
    // One byte more than allowed tells a file that grew since it was measured.
    std::string data(std::min<std::size_t>(max + 1, std::size_t(info.st_size) + 1), '\0');
    std::size_t filled = 0;
    for (;;) {
        if (filled == data.size()) {
            if (filled > max)
                break;
            data.resize(std::min<std::size_t>(max + 1, filled * 2 + 4096));
        }
        const ssize_t got = ::read(fd, data.data() + filled, data.size() - filled);
        if (got > 0) {
            filled += std::size_t(got);
            continue;
        }
        if (got == 0)
            break;
        if (errno == EINTR)
            continue;
        ::close(fd);
        return std::nullopt;
    }
    ::close(fd);
    if (filled > max)
        return std::nullopt;
    data.resize(filled);
    return data;
}

std::optional<std::string> leanReadStatus(const std::string &path)
{
    return leanReadRegular(path, maxStatus, false);
}

std::optional<std::string> leanReadConfig(const std::string &path)
{
    char resolved[PATH_MAX];
    if (path.empty() || !::realpath(path.c_str(), resolved))
        return std::nullopt;
    struct stat info { };
    if (::stat(resolved, &info) != 0 || !S_ISREG(info.st_mode) || std::uint64_t(info.st_size) > maxConfig)
        return std::nullopt;
    return leanReadRegular(path, maxConfig, true);
}

bool leanExists(const std::string &path)
{
    struct stat info { };
    return ::lstat(path.c_str(), &info) == 0;
}

bool leanIsDir(const std::string &path)
{
    struct stat info { };
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string leanParent(const std::string &path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// mkdir -p with 0700 for what it makes; the folder itself, when it was there
// with a looser mode and is ours, becomes 0700.
bool leanEnsureFolder(const std::string &folder)
{
    if (leanIsDir(folder)) {
        struct stat st { };
        if (::lstat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid()
            && (st.st_mode & 077) != 0)
            ::chmod(folder.c_str(), 0700);
        return true;
    }
    const std::string parent = leanParent(folder);
    if (parent != folder && !leanIsDir(parent) && !leanEnsureFolder(parent))
        return false;
    return ::mkdir(folder.c_str(), 0700) == 0 || leanIsDir(folder);
}

// Atomic replace through ".claude.<pid>.tmp" in the same folder, created 0600.
void leanWrite(const std::string &path, const std::string &content)
{
    const std::string folder = leanParent(path);
    leanEnsureFolder(folder);
    ::chmod(folder.c_str(), 0700);
    const std::string temporary = folder + "/.claude." + std::to_string(::getpid()) + ".tmp";
    ::unlink(temporary.c_str()); // a leftover of an earlier process with our id
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    std::size_t written = 0;
    while (written < content.size()) {
        const ssize_t n = ::write(fd, content.data() + written, content.size() - written);
        if (n <= 0)
            break;
        written += std::size_t(n);
    }
    const bool ok = written == content.size() && ::fsync(fd) == 0;
    ::close(fd);
    if (!ok || ::rename(temporary.c_str(), path.c_str()) != 0)
        ::unlink(temporary.c_str());
}

std::vector<std::string> leanNames(const std::string &folder)
{
    std::vector<std::string> names;
    DIR *dir = ::opendir(folder.c_str());
    if (!dir)
        return names;
    while (const dirent *entry = ::readdir(dir)) {
        const std::string_view name(entry->d_name);
        if (name != "." && name != "..")
            names.emplace_back(name);
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
}

// The data folder's name for this build (a development identity gets its own).
std::string leanDataFolder()
{
    const std::string_view id = BuildInfo::bundleIdentifier;
    constexpr std::string_view devPrefix = "com.quendle.app.";
    if (id.size() <= devPrefix.size() || id.substr(0, devPrefix.size()) != devPrefix)
        return "Quendle";
    const std::string_view rest = id.substr(devPrefix.size());
    for (char c : rest) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-')
            return "Quendle";
    }
    return "Quendle-" + std::string(rest);
}

// An absolute path with empty and "." parts dropped; "..", which needs the
// app's exact rules, is left to the full tool.
std::optional<std::string> leanCleanPath(std::string_view path, Outcome &outcome)
{
    std::string out;
    std::size_t i = 0;
    while (i <= path.size()) {
        const std::size_t slash = std::min(path.find('/', i), path.size());
        const std::string_view part = path.substr(i, slash - i);
        if (part == "..") {
            outcome.needsFull = true;
            return std::nullopt;
        }
        if (!part.empty() && part != ".") {
            out += '/';
            out += part;
        }
        i = slash + 1;
    }
    return out.empty() ? std::string("/") : out;
}

} // namespace

std::optional<std::string> normalize(std::string_view input, Millis now)
{
    if (input.size() > maxStdin)
        return std::nullopt;
    const auto o = LeanJson::parseObject(
        input, { "rate_limits", "five_hour", "seven_day", "used_percentage", "resets_at", "context_window" });
    if (!o)
        return std::nullopt;
    LeanRecord record;
    record.ts = now / 1000;
    const Value *limits = o->member("rate_limits");
    for (const LeanWindowRow &row : leanWindowRows) {
        const Value *w = limits ? limits->member(row.input) : nullptr;
        if (!w || !w->isObject())
            continue;
        const Value *used = w->member("used_percentage");
        if (!leanValidPercent(used))
            continue;
        LeanWindow window;
        window.p = used->number;
        window.t = record.ts;
        const Value *resets = w->member("resets_at");
        if (leanValidEpoch(resets))
            window.r = std::int64_t(std::trunc(resets->number));
        record.window(row.key) = window;
    }
    if (const Value *context = o->member("context_window"); context && context->isObject()) {
        const Value *used = context->member("used_percentage");
        if (leanValidPercent(used))
            record.ctx = used->number;
    }
    return record.text();
}

std::string carryOver(const std::string &record, const std::optional<std::string> &previous, Millis now)
{
    const auto freshValue = leanParseRecord(record);
    if (!freshValue || !previous || previous->size() > maxStatus)
        return record;
    const auto old = leanParseRecord(*previous);
    if (!old)
        return record;
    LeanRecord fresh = leanRecordOf(*freshValue);
    bool carried = false;
    for (const LeanWindowRow &row : leanWindowRows) {
        const Value *w = old->member(row.key);
        if (freshValue->member(row.key) || !w || !w->isObject())
            continue;
        const Value *p = w->member("p");
        const Value *r = w->member("r");
        if (!leanValidPercent(p) || !leanValidEpoch(r) || !(r->number > leanSeconds(now)))
            continue;
        const Value *t = w->member("t");
        if (!leanValidEpoch(t))
            t = old->member("ts");
        if (!leanValidEpoch(t))
            continue;
        fresh.window(row.key)
            = LeanWindow { p->number, std::int64_t(std::trunc(r->number)), std::int64_t(std::trunc(t->number)) };
        carried = true;
    }
    return carried ? fresh.text() : record;
}

bool isUnchanged(const std::string &record, const std::optional<std::string> &previous, Millis now)
{
    if (!previous)
        return false;
    const auto fresh = leanParseRecord(record);
    const auto old = leanParseRecord(*previous);
    if (!fresh || !old)
        return false;
    const Value *ts = old->member("ts");
    if (!leanValidEpoch(ts))
        return false;
    const double age = leanSeconds(now) - ts->number;
    if (age < 0 || age >= 60)
        return false;
    return leanFingerprint(*fresh) == leanFingerprint(*old);
}

std::optional<std::string> compactLine(std::string_view record)
{
    if (record.size() > maxStatus)
        return std::nullopt;
    const auto o = leanParseRecord(record);
    if (!o)
        return std::nullopt;
    const Value *v = o->member("v");
    if (!v || !v->isNumber() || v->number != 1 || !leanValidEpoch(o->member("ts")))
        return std::nullopt;
    std::vector<std::string> parts;
    for (const LeanWindowRow &row : leanWindowRows) {
        const Value *w = o->member(row.key);
        if (!w || !w->isObject())
            continue;
        const Value *p = w->member("p");
        if (!leanValidPercent(p))
            continue;
        parts.push_back(std::string(row.label) + ' ' + leanInteger(std::int64_t(std::round(p->number))) + '%');
    }
    if (const Value *ctx = o->member("ctx"); leanValidPercent(ctx))
        parts.push_back("ctx " + leanInteger(std::int64_t(std::round(ctx->number))) + '%');
    std::string line;
    for (const std::string &part : parts) {
        if (!line.empty())
            line += " \xC2\xB7 ";
        line += part;
    }
    return line;
}

// --- Accounts ---

std::string sha256(std::string_view bytes)
{
    static constexpr std::uint32_t k[64] = { 0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1,
        0x923f82a4, 0xab1c5ed5, 0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7,
        0xc19bf174, 0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
        0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967, 0x27b70a85,
        0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85, 0xa2bfe8a1, 0xa81a664b,
        0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070, 0x19a4c116, 0x1e376c08, 0x2748774c,
        0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3, 0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208,
        0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2 };
    std::array<std::uint32_t, 8> h
        = { 0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a, 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19 };
    std::string message(bytes);
    const std::uint64_t bits = std::uint64_t(bytes.size()) * 8;
    message += char(0x80);
    while (message.size() % 64 != 56)
        message += char(0);
    for (int i = 7; i >= 0; --i)
        message += char((bits >> (i * 8)) & 0xFF);
    const auto rotr = [](std::uint32_t x, int n) { return (x >> n) | (x << (32 - n)); };
    for (std::size_t block = 0; block < message.size(); block += 64) {
        std::uint32_t w[64];
        for (int i = 0; i < 16; ++i) {
            const auto *b = reinterpret_cast<const unsigned char *>(message.data() + block + std::size_t(i) * 4);
            w[i] = std::uint32_t(b[0]) << 24 | std::uint32_t(b[1]) << 16 | std::uint32_t(b[2]) << 8 | b[3];
        }
        for (int i = 16; i < 64; ++i) {
            const std::uint32_t s0 = rotr(w[i - 15], 7) ^ rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
            const std::uint32_t s1 = rotr(w[i - 2], 17) ^ rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
            w[i] = w[i - 16] + s0 + w[i - 7] + s1;
        }
        std::uint32_t a = h[0], b = h[1], c = h[2], d = h[3], e = h[4], f = h[5], g = h[6], hh = h[7];
        for (int i = 0; i < 64; ++i) {
            const std::uint32_t t1 = hh + (rotr(e, 6) ^ rotr(e, 11) ^ rotr(e, 25)) + ((e & f) ^ (~e & g)) + k[i] + w[i];
            const std::uint32_t t2 = (rotr(a, 2) ^ rotr(a, 13) ^ rotr(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
            hh = g;
            g = f;
            f = e;
            e = d + t1;
            d = c;
            c = b;
            b = a;
            a = t1 + t2;
        }
        h[0] += a, h[1] += b, h[2] += c, h[3] += d, h[4] += e, h[5] += f, h[6] += g, h[7] += hh;
    }
    static const char hex[] = "0123456789abcdef";
    std::string out;
    for (std::uint32_t word : h) {
        for (int i = 28; i >= 0; i -= 4)
            out += hex[(word >> i) & 0xF];
    }
    return out;
}

std::string shortHash(std::string_view text)
{
    return sha256(text).substr(0, 10);
}

std::optional<Identity> identity(const std::optional<std::string> &config, Outcome &outcome)
{
    if (!config || config->size() > maxConfig)
        return std::nullopt;
    const auto root = LeanJson::parseObject(*config, { "oauthAccount", "emailAddress", "accountUuid", "displayName" });
    if (!root)
        return std::nullopt;
    const Value *account = root->member("oauthAccount");
    if (!account || !account->isObject())
        return std::nullopt;
    const auto email = leanAccountText(*account, "emailAddress", outcome);
    const auto uuid = leanAccountText(*account, "accountUuid", outcome);
    const auto name = leanAccountText(*account, "displayName", outcome);
    std::string identifying;
    if (uuid) {
        identifying = *uuid;
    } else if (email) {
        for (unsigned char c : *email) {
            if (c >= 0x80) {
                outcome.needsFull = true; // lower case beyond ASCII needs the tables
                return std::nullopt;
            }
            identifying += char(std::tolower(c));
        }
    } else {
        return std::nullopt;
    }
    return Identity { shortHash(identifying), email ? email : name };
}

std::optional<std::string> key(std::string_view name, Outcome &outcome)
{
    if (name.size() < 7 || name.substr(0, 7) != "claude." || name.size() < 5 || name.substr(name.size() - 5) != ".json")
        return std::nullopt;
    std::string_view middle = name.substr(7);
    middle.remove_suffix(std::min<std::size_t>(5, middle.size()));
    if (middle.empty())
        return std::nullopt;
    bool ascii = true;
    for (unsigned char c : middle) {
        if (c >= 0x80)
            ascii = false;
        else if (!std::isalnum(c))
            return std::nullopt;
    }
    if (ascii)
        return middle.size() > 16 ? std::nullopt : std::optional<std::string>(middle);
    if (!LeanJson::validUtf8(middle))
        return std::nullopt; // read as U+FFFD, which is no letter
    outcome.needsFull = true;
    return std::nullopt;
}

std::string fileName(std::string_view key)
{
    return "claude." + std::string(key) + ".json";
}

std::optional<std::string> storedLabel(std::string_view record, Outcome &outcome)
{
    if (record.size() > maxStatus)
        return std::nullopt;
    const auto o = leanParseRecord(record);
    if (!o)
        return std::nullopt;
    const Value *l = o->member("l");
    if (!l || !l->isString() || l->text.empty())
        return std::nullopt;
    return leanLabelPrefix(l->text, l->loneSurrogate, outcome);
}

Target resolve(const std::string &record, const std::optional<Identity> &login,
    const std::map<std::string, std::string> &accounts, Millis now, Outcome &outcome)
{
    const LeanResetMap fresh = leanResetMap(record, now);
    std::vector<std::string> candidates;
    for (const auto &[k, stored] : accounts) {
        if (leanRelation(leanResetMap(stored, now), fresh) == LeanRelation::same)
            candidates.push_back(k);
    }
    const auto labelOf = [&](const std::string &k) { return storedLabel(accounts.at(k), outcome); };
    if (login) {
        if (std::find(candidates.begin(), candidates.end(), login->key) != candidates.end())
            return Target { login->key, login->label, std::nullopt };
        if (!candidates.empty()) {
            const auto provisional = std::find_if(
                candidates.begin(), candidates.end(), [](const std::string &k) { return k.front() == 'x'; });
            if (provisional != candidates.end() && !accounts.count(login->key))
                return Target { login->key, login->label, *provisional };
            return Target { candidates.front(), labelOf(candidates.front()), std::nullopt };
        }
        const auto it = accounts.find(login->key);
        const LeanResetMap stored = it != accounts.end() ? leanResetMap(it->second, now) : LeanResetMap {};
        if (leanRelation(fresh, stored) == LeanRelation::conflict) {
            std::string text = "0";
            if (fresh.count("d7"))
                text = leanResetText(fresh.at("d7"));
            else if (fresh.count("h5"))
                text = leanResetText(fresh.at("h5"));
            return Target { "x" + shortHash(text).substr(0, 9), std::nullopt, std::nullopt };
        }
        return Target { login->key, login->label, std::nullopt };
    }
    if (!candidates.empty())
        return Target { candidates.front(), labelOf(candidates.front()), std::nullopt };
    return Target {};
}

std::string stamp(const std::string &record, const std::optional<std::string> &label, Outcome &outcome)
{
    const auto o = leanParseRecord(record);
    if (!o)
        return record;
    LeanRecord stamped = leanRecordOf(*o);
    stamped.label.reset();
    if (label) {
        const auto prefix = leanLabelPrefix(*label, false, outcome);
        if (!prefix)
            return record;
        stamped.label = *prefix;
    }
    return stamped.text();
}

// --- Places ---

std::optional<std::string> statusFile(const Places &places, Outcome &outcome)
{
    std::string base = places.home + "/.local/share";
    if (places.dataHome && !places.dataHome->empty() && places.dataHome->front() == '/') {
        const auto clean = leanCleanPath(*places.dataHome, outcome);
        if (!clean)
            return std::nullopt;
        base = *clean;
    }
    return base + '/' + leanDataFolder() + "/status/claude.json";
}

std::string configPath(const Places &places)
{
    std::string dir = places.claudeConfigDir.value_or(std::string());
    if (dir.empty())
        return places.home + "/.claude.json";
    if (dir.rfind("~/", 0) == 0)
        dir = places.home + dir.substr(1);
    while (dir.size() > 1 && dir.back() == '/')
        dir.pop_back();
    return dir == "/" ? "/.claude.json" : dir + "/.claude.json";
}

std::optional<std::string> run(std::string_view input, const Places &places, Millis now)
{
    const auto record = normalize(input, now);
    if (!record)
        return std::string();
    Outcome outcome;
    const auto single = statusFile(places, outcome);
    if (!single)
        return std::nullopt;
    const std::string folder = leanParent(*single);
    const auto login = identity(leanReadConfig(configPath(places)), outcome);

    std::map<std::string, std::string> stored;
    for (const std::string &name : leanNames(folder)) {
        if (stored.size() >= maxFiles)
            break;
        const auto k = key(name, outcome);
        if (!k)
            continue;
        if (auto bytes = leanReadStatus(folder + '/' + name))
            stored.emplace(*k, std::move(*bytes));
    }
    const Target target = resolve(*record, login, stored, now, outcome);
    if (outcome.needsFull)
        return std::nullopt;

    std::string content;
    if (target.key) {
        const auto legacy = leanReadStatus(*single);
        std::optional<std::string> previous;
        if (stored.count(*target.key))
            previous = stored.at(*target.key);
        else if (target.adopted && stored.count(*target.adopted))
            previous = stored.at(*target.adopted);
        else if (legacy
            && leanRelation(leanResetMap(*record, now), leanResetMap(*legacy, now)) != LeanRelation::conflict)
            previous = legacy;
        const std::string stamped = stamp(*record, target.label, outcome);
        if (outcome.needsFull)
            return std::nullopt;
        content = carryOver(stamped, previous, now);
        const std::string path = folder + '/' + fileName(*target.key);
        if (!leanExists(path) || !isUnchanged(content, previous, now))
            leanWrite(path, content);
        if (legacy)
            ::unlink(single->c_str());
        if (target.adopted)
            ::unlink((folder + '/' + fileName(*target.adopted)).c_str());
    } else {
        const auto previous = leanReadStatus(*single);
        content = carryOver(*record, previous, now);
        if (!leanExists(*single) || !isUnchanged(content, previous, now))
            leanWrite(*single, content);
    }
    const auto line = compactLine(content);
    return line && !line->empty() ? *line + '\n' : std::string();
}

} // namespace quendle::LeanStatus
