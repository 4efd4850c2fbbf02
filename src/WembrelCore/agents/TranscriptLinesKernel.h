#pragma once

// The body of one build of the transcript line readers, included once by each
// TranscriptLines<Kernel>.cpp after it names the build (QUENDLE_TRANSCRIPT_KERNEL)
// and, for the x86-64 builds, simdjson's kernel (SIMDJSON_BUILTIN_IMPLEMENTATION).
// Everything but the build's table is local to the file.

#include "WembrelCore/agents/SimdFields.h"
#include "WembrelCore/agents/TranscriptLines.h"

#define QUENDLE_TRANSCRIPT_TABLE_NAME(kernel) kernel##Kernel
#define QUENDLE_TRANSCRIPT_TABLE(kernel) QUENDLE_TRANSCRIPT_TABLE_NAME(kernel)

namespace quendle::TranscriptLines {

namespace {

namespace od = simdjson::SIMDJSON_BUILTIN_IMPLEMENTATION::ondemand;
namespace sl = SimdLine::SIMDJSON_BUILTIN_IMPLEMENTATION;

od::parser &kernelParser()
{
    thread_local od::parser parser;
    return parser;
}

bool kernelClaudeUsage(od::object object, ClaudeUsageFields &u)
{
    return sl::fields(object, [&](std::string_view key, od::value v) {
        if (const auto read = sl::ints(key, v,
                {{"input_tokens", u.input}, {"output_tokens", u.output},
                    {"cache_creation_input_tokens", u.cacheCreation}, {"cache_read_input_tokens", u.cacheRead}}))
            return *read;
        if (key == "cache_creation") {
            u.eph5m.reset();
            u.eph1h.reset();
            return sl::nested(v, u.hasCacheCreation, [&](od::object inner) {
                return sl::counts(
                    inner, {{"ephemeral_5m_input_tokens", u.eph5m}, {"ephemeral_1h_input_tokens", u.eph1h}});
            });
        }
        return true;
    });
}

bool kernelClaudeMessage(od::object object, ClaudeFields &line)
{
    return sl::fields(object, [&](std::string_view key, od::value v) {
        if (const auto read = sl::views(key, v, {{"id", line.id}, {"model", line.model}}))
            return *read;
        if (key == "usage") {
            line.usage = {};
            return sl::nested(v, line.hasUsage, [&](od::object inner) { return kernelClaudeUsage(inner, line.usage); });
        }
        return true;
    });
}

bool kernelClaude(const char *data, std::size_t length, std::size_t capacity, ClaudeFields &line)
{
    return sl::paddedLine(
        kernelParser(), simdjson::padded_string_view(data, length, capacity), [&](std::string_view key, od::value v) {
            if (const auto read = sl::views(key, v,
                    {{"type", line.type}, {"sessionId", line.sessionId}, {"cwd", line.cwd},
                        {"timestamp", line.timestamp}}))
                return *read;
            if (key == "message") {
                line.id.reset();
                line.model.reset();
                line.hasUsage = false;
                line.usage = {};
                return sl::nested(
                    v, line.hasMessage, [&](od::object inner) { return kernelClaudeMessage(inner, line); });
            }
            return true;
        });
}

bool kernelCodexWindow(od::object object, CodexWindowFields &w)
{
    w = {};
    w.present = true;
    return sl::fields(object, [&](std::string_view key, od::value v) {
        if (key == "used_percent")
            return sl::strict(sl::number(v, w.usedPercent));
        if (key == "window_minutes")
            return sl::strict(sl::int64(v, w.minutes));
        if (key == "resets_at")
            return sl::strict(sl::number(v, w.resetsAt));
        if (key == "resets_in_seconds")
            return sl::strict(sl::number(v, w.resetsIn));
        return true;
    });
}

bool kernelCodexRateLimitWindow(od::value v, CodexWindowFields &window)
{
    window = {};
    return sl::nested(v, window.present, [&](od::object inner) { return kernelCodexWindow(inner, window); });
}

bool kernelCodexRateLimits(od::object object, CodexFields &line)
{
    return sl::fields(object, [&](std::string_view key, od::value v) {
        if (key == "primary")
            return kernelCodexRateLimitWindow(v, line.primary);
        if (key == "secondary")
            return kernelCodexRateLimitWindow(v, line.secondary);
        return true;
    });
}

bool kernelCodexTotals(od::object object, CodexFields &line)
{
    line.input.reset();
    line.cached.reset();
    line.output.reset();
    line.reasoning.reset();
    return sl::counts(object,
        {{"input_tokens", line.input}, {"cached_input_tokens", line.cached}, {"output_tokens", line.output},
            {"reasoning_output_tokens", line.reasoning}});
}

bool kernelCodexInfo(od::object object, CodexFields &line)
{
    return sl::fields(object, [&](std::string_view key, od::value v) {
        if (key == "total_token_usage")
            return sl::nested(v, line.hasTotals, [&](od::object inner) { return kernelCodexTotals(inner, line); });
        return true;
    });
}

bool kernelCodexPayload(od::object object, CodexFields &line)
{
    return sl::fields(object, [&](std::string_view key, od::value v) {
        if (const auto read = sl::views(key, v,
                {{"type", line.payloadType}, {"id", line.id}, {"cwd", line.cwd}, {"model", line.model}}))
            return *read;
        if (key == "info") {
            line.hasTotals = false;
            bool hasInfo = false;
            return sl::nested(v, hasInfo, [&](od::object inner) { return kernelCodexInfo(inner, line); });
        }
        if (key == "rate_limits") {
            line.primary = {};
            line.secondary = {};
            return sl::nested(
                v, line.hasRateLimits, [&](od::object inner) { return kernelCodexRateLimits(inner, line); });
        }
        return true;
    });
}

bool kernelCodex(const char *data, std::size_t length, std::size_t capacity, CodexFields &line)
{
    return sl::paddedLine(
        kernelParser(), simdjson::padded_string_view(data, length, capacity), [&](std::string_view key, od::value v) {
            if (const auto read = sl::views(key, v, {{"timestamp", line.timestamp}, {"type", line.type}}))
                return *read;
            if (key == "payload") {
                CodexFields fresh;
                fresh.timestamp = line.timestamp;
                fresh.type = line.type;
                line = fresh;
                return sl::nested(
                    v, line.hasPayload, [&](od::object inner) { return kernelCodexPayload(inner, line); });
            }
            return true;
        });
}

} // namespace

#define QUENDLE_TRANSCRIPT_STRING_OF(text) #text
#define QUENDLE_TRANSCRIPT_STRING(text) QUENDLE_TRANSCRIPT_STRING_OF(text)

const Kernel QUENDLE_TRANSCRIPT_TABLE(QUENDLE_TRANSCRIPT_KERNEL)
    = { QUENDLE_TRANSCRIPT_STRING(SIMDJSON_BUILTIN_IMPLEMENTATION), kernelClaude, kernelCodex };

} // namespace quendle::TranscriptLines
