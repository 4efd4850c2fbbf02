#include "WembrelCore/agents/TranscriptLines.h"

#include <cstring>
#include <string>

namespace quendle::TranscriptLines {

namespace {

// simdjson reads up to this many bytes past a line's end.
constexpr std::size_t kLinePadding = 64;

#if defined(__x86_64__) && defined(__GNUC__)
bool linesCanRun(const Kernel &kernel)
{
    __builtin_cpu_init();
    if (&kernel == &icelakeKernel)
        return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512dq")
            && __builtin_cpu_supports("avx512cd") && __builtin_cpu_supports("avx512bw")
            && __builtin_cpu_supports("avx512vl") && __builtin_cpu_supports("avx512vbmi")
            && __builtin_cpu_supports("avx512vbmi2") && linesCanRun(haswellKernel);
    if (&kernel == &haswellKernel)
        return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi") && __builtin_cpu_supports("popcnt")
            && linesCanRun(westmereKernel);
    if (&kernel == &westmereKernel)
        return __builtin_cpu_supports("sse4.2") && __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("popcnt");
    return true;
}

const Kernel *const kLineKernels[] = { &icelakeKernel, &haswellKernel, &westmereKernel, &baselineKernel };
#else
bool linesCanRun(const Kernel &)
{
    return true;
}

const Kernel *const kLineKernels[] = { &baselineKernel };
#endif

// The line with the padding the readers may read, in a buffer of the calling thread.
template <typename Fields>
bool linesRead(std::string_view line, Fields &out, bool (*read)(const char *, std::size_t, std::size_t, Fields &))
{
    thread_local std::string buffer;
    if (buffer.size() < line.size() + kLinePadding)
        buffer.resize(line.size() + kLinePadding);
    std::memcpy(buffer.data(), line.data(), line.size());
    std::memset(buffer.data() + line.size(), 0, kLinePadding);
    return read(buffer.data(), line.size(), buffer.size(), out);
}

} // namespace

std::vector<const Kernel *> runnable()
{
    std::vector<const Kernel *> out;
    for (const Kernel *kernel : kLineKernels) {
        if (linesCanRun(*kernel))
            out.push_back(kernel);
    }
    return out;
}

const Kernel &active()
{
    static const Kernel &chosen = *runnable().front();
    return chosen;
}

bool claude(std::string_view line, ClaudeFields &out, const Kernel &kernel)
{
    return linesRead(line, out, kernel.claude);
}

bool codex(std::string_view line, CodexFields &out, const Kernel &kernel)
{
    return linesRead(line, out, kernel.codex);
}

} // namespace quendle::TranscriptLines
