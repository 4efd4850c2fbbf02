// wembrel-statusline: the status line the coding agent runs on every refresh,
// with no Qt to load. The other jobs (permission hooks, Codex's notify, the
// user's own line through --wrap) are handed to wembrel-statusline-core,
// installed beside this program.
#include "LeanJson.h"
#include "LeanStatus.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <poll.h>
#include <pwd.h>
#include <string>
#include <string_view>
#include <sys/mman.h>
#include <unistd.h>

extern char **environ;

namespace {

using namespace quendle;

constexpr const char *leanCoreName = "wembrel-statusline-core";
// The agent's input is read for at most this long; whatever arrived is used.
constexpr int leanStdinMillis = 5000;
// Read and dropped past the record's own limit, so a long writer is not cut off early.
constexpr std::size_t leanDrainLimit = 8 * 1024 * 1024;

constexpr const char leanUsage[]
    = "Usage: wembrel-statusline [--wrap COMMAND]\n"
      "       wembrel-statusline claude-ask\n"
      "       wembrel-statusline codex-ask\n"
      "       wembrel-statusline codex-notify [PREVIOUS-COMMAND...] JSON\n"
      "\n"
      "Run by coding agents, not by hand.\n"
      "\n"
      "With no word, reads Claude Code's status-line JSON on standard input, keeps\n"
      "its usage limits for Quendle and prints them as one line\n"
      "(\"5h 42% \xC2\xB7 7d 10% \xC2\xB7 ctx 37%\"). With --wrap, keeps the limits the same way\n"
      "and prints what COMMAND prints for the same input instead.\n"
      "\n"
      "  claude-ask     Claude Code's permission hook: asks Quendle, prints the answer.\n"
      "  codex-ask      The same for Codex.\n"
      "  codex-notify   Codex's notify command: tells Quendle, then runs the previous one.\n"
      "  --help         Shows this text.\n";

void leanWriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        bytes.remove_prefix(std::size_t(n));
    }
}

std::int64_t leanMonotonicMillis()
{
    timespec now {};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

LeanStatus::Millis leanNow()
{
    timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return std::int64_t(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

// Standard input up to the record's limit plus one byte (more is read and
// dropped); stops at the end, on an error or when the time is up.
std::string leanReadInput()
{
    std::string data;
    std::size_t total = 0;
    char drain[4096];
    const std::int64_t deadline = leanMonotonicMillis() + leanStdinMillis;
    for (;;) {
        const std::int64_t left = deadline - leanMonotonicMillis();
        if (left <= 0)
            break;
        pollfd in { STDIN_FILENO, POLLIN, 0 };
        const int ready = ::poll(&in, 1, int(left));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0 || (in.revents & POLLNVAL))
            break;
        ssize_t n = 0;
        if (data.size() <= LeanStatus::maxStdin) {
            const std::size_t used = data.size();
            data.resize(std::min(LeanStatus::maxStdin + 1, std::max<std::size_t>(used * 2, 16384)));
            n = ::read(STDIN_FILENO, data.data() + used, data.size() - used);
            data.resize(used + std::size_t(n > 0 ? n : 0));
        } else {
            n = ::read(STDIN_FILENO, drain, sizeof drain);
        }
        if (n < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (n <= 0)
            break;
        total += std::size_t(n);
        if (total > leanDrainLimit)
            break;
    }
    return data;
}

std::string leanCorePath()
{
    char self[4096];
    const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0)
        return leanCoreName;
    const std::string_view path(self, std::size_t(n));
    const std::size_t slash = path.rfind('/');
    return std::string(path.substr(0, slash == std::string_view::npos ? 0 : slash + 1)) + leanCoreName;
}

// Replaces this process with the full tool, same words; returns only when it cannot start.
void leanHandOver(char **argv)
{
    const std::string core = leanCorePath();
    argv[0] = const_cast<char *>(core.c_str());
    ::execv(core.c_str(), argv);
    std::fprintf(stderr, "wembrel-statusline: cannot start %s: %s\n", core.c_str(), std::strerror(errno));
}

// The same, with `input` in place of the standard input already read.
void leanHandOverWithInput(char **argv, std::string_view input)
{
    const int fd = ::memfd_create("wembrel-statusline-input", 0);
    if (fd < 0)
        return;
    leanWriteAll(fd, input);
    if (::lseek(fd, 0, SEEK_SET) != 0 || ::dup2(fd, STDIN_FILENO) < 0) {
        ::close(fd);
        return;
    }
    ::close(fd);
    leanHandOver(argv);
}

std::optional<std::string> leanEnvironment(const char *name, bool last)
{
    const std::size_t length = std::strlen(name);
    std::optional<std::string> found;
    for (char **entry = environ; entry && *entry; ++entry) {
        if (std::strncmp(*entry, name, length) == 0 && (*entry)[length] == '=') {
            found = std::string(*entry + length + 1);
            if (!last)
                break;
        }
    }
    return found;
}

std::string leanHome()
{
    if (const char *home = std::getenv("HOME"); home && *home)
        return home;
    if (const passwd *entry = ::getpwuid(::getuid()); entry && entry->pw_dir)
        return entry->pw_dir;
    return {};
}

int leanStatusLine(char **argv)
{
    const std::string input = leanReadInput();
    LeanStatus::Places places;
    places.home = leanHome();
    places.dataHome = leanEnvironment("XDG_DATA_HOME", false);
    // The app's environment table keeps the last of repeated names.
    places.claudeConfigDir = leanEnvironment("CLAUDE_CONFIG_DIR", true);
    bool plain = LeanJson::validUtf8(places.home);
    for (const auto &value : { places.dataHome, places.claudeConfigDir })
        plain = plain && (!value || LeanJson::validUtf8(*value));
    const std::optional<std::string> line
        = plain ? LeanStatus::run(input, places, leanNow()) : std::optional<std::string>();
    if (!line) {
        leanHandOverWithInput(argv, input);
        return 0;
    }
    leanWriteAll(STDOUT_FILENO, *line);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc >= 2 && std::strcmp(argv[1], "--help") == 0) {
        leanWriteAll(STDOUT_FILENO, leanUsage);
        return 0;
    }
    bool full = false;
    if (argc >= 2) {
        for (const char *word : { "claude-ask", "codex-ask", "codex-notify" })
            full = full || std::strcmp(argv[1], word) == 0;
    }
    for (int i = 1; i < argc; ++i)
        full = full || std::strcmp(argv[i], "--wrap") == 0;
    if (full) {
        leanHandOver(argv);
        // The agent waits on the hooks: they answer with status 0 whatever happens.
        return std::strcmp(argv[1], "claude-ask") == 0 || std::strcmp(argv[1], "codex-ask") == 0 ? 0 : 127;
    }
    return leanStatusLine(argv);
}
