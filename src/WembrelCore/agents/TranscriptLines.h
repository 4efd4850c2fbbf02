#pragma once

// The hot transcript line readers: the fields the usage parsers need, read with
// simdjson's on-demand front end. That front end takes its instruction set from
// the compiler flags, so the readers are compiled once per simdjson kernel (each
// in a file of its own, with that kernel's flags) and the fastest one the
// processor runs is picked at run time; the program itself keeps the baseline.
// Free of Qt: the per-kernel files must not share inline code with the rest.

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace quendle::TranscriptLines {

// Texts point into the reading thread's parser and stay valid until its next line.
using Text = std::optional<std::string_view>;
using Count = std::optional<long long>;

// The token counts of a Claude Code reply.
struct ClaudeUsageFields {
    Count input, output, cacheCreation, cacheRead;
    bool hasCacheCreation = false;
    Count eph5m, eph1h;
};

// A Claude Code line: the keys the usage record needs.
struct ClaudeFields {
    Text type, sessionId, cwd, timestamp;
    bool hasMessage = false;
    Text id, model;
    bool hasUsage = false;
    ClaudeUsageFields usage;
};

// One rate-limit window of a Codex token count.
struct CodexWindowFields {
    bool present = false;
    std::optional<double> usedPercent, resetsAt, resetsIn;
    Count minutes;
};

// A Codex line: its type, the payload's texts, the running totals and the limits.
struct CodexFields {
    Text timestamp, type;
    bool hasPayload = false;
    Text payloadType, id, cwd, model;
    bool hasTotals = false;
    Count input, cached, output, reasoning;
    bool hasRateLimits = false;
    CodexWindowFields primary, secondary;
};

// One build of the readers. `data` holds `length` bytes of one line and may be
// read up to `capacity` (at least length + 64 bytes).
struct Kernel {
    const char *name;
    bool (*claude)(const char *data, std::size_t length, std::size_t capacity, ClaudeFields &out);
    bool (*codex)(const char *data, std::size_t length, std::size_t capacity, CodexFields &out);
};

// The builds: the baseline one (the compiler's own flags) everywhere, the others on x86-64.
extern const Kernel baselineKernel;
extern const Kernel westmereKernel;
extern const Kernel haswellKernel;
extern const Kernel icelakeKernel;

// The readers for the processor this runs on, chosen once.
const Kernel &active();
// Every build this processor can run, the fastest first (for tests and benchmarks).
std::vector<const Kernel *> runnable();

// False unless the line is one well-typed JSON object; `out` holds what was read.
bool claude(std::string_view line, ClaudeFields &out, const Kernel &kernel = active());
bool codex(std::string_view line, CodexFields &out, const Kernel &kernel = active());

} // namespace quendle::TranscriptLines
