// wembrel-statusline: one job per run, chosen by the first word.
#include "CodexNotifyMode.h"

#include "WembrelCore/agents/AgentAskRelay.h"
#include "WembrelCore/agents/AgentAskSocket.h"
#include "WembrelCore/agents/BoundedRead.h"
#include "WembrelCore/agents/StatuslineHelper.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <pwd.h>
#include <unistd.h>

extern char **environ;

namespace {

using namespace quendle;

QString statuslineHome()
{
    if (const char *home = std::getenv("HOME"); home && *home)
        return QString::fromLocal8Bit(home);
    if (const passwd *entry = ::getpwuid(::getuid()); entry && entry->pw_dir)
        return QString::fromLocal8Bit(entry->pw_dir);
    return QString();
}

QHash<QString, QString> statuslineEnvironment()
{
    QHash<QString, QString> env;
    for (char **entry = environ; entry && *entry; ++entry) {
        const QString text = QString::fromLocal8Bit(*entry);
        const qsizetype eq = text.indexOf(QLatin1Char('='));
        if (eq > 0)
            env.insert(text.left(eq), text.mid(eq + 1));
    }
    return env;
}

void statuslineWrite(const QByteArray &bytes)
{
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(STDOUT_FILENO, bytes.constData() + written, size_t(bytes.size() - written));
        if (n <= 0)
            return;
        written += n;
    }
}

// Relays one permission request; whatever happens, the agent gets status 0.
int statuslineAsk(AgentAskRelay::Agent agent, const QString &home)
{
    AgentAskRelay::Input input;
    input.stdinBytes = AgentAskRelay::readBounded(STDIN_FILENO, ClaudeAskHook::maxStdin, AgentAskRelay::stdinSeconds);
    input.env = statuslineEnvironment();
    input.tty = AgentAskRelay::parentTTY();
    input.socketPath = AgentAskSocket::path(home);
    input.home = home;
    input.wait = AgentAskRelay::waitFor(agent);
    if (const std::optional<QByteArray> decision = AgentAskRelay::run(agent, input))
        statuslineWrite(*decision);
    return 0;
}

int statuslineClaudeAsk(const QStringList &, const QString &home)
{
    return statuslineAsk(AgentAskRelay::Agent::claude, home);
}

int statuslineCodexAsk(const QStringList &, const QString &home)
{
    return statuslineAsk(AgentAskRelay::Agent::codex, home);
}

// The agent's status JSON in, the limits line (or the user's own line) out.
int statuslineLine(const QStringList &words, const QString &home)
{
    constexpr std::int64_t statuslineMaxStdin = 8 * 1024 * 1024;
    constexpr double statuslineStdinSeconds = 5;
    // A time-out is no error: whatever arrived is used.
    const QByteArray input = BoundedRead::readAll(STDIN_FILENO, statuslineMaxStdin, statuslineStdinSeconds).data;
    const StatuslineHelper::Result result =
        StatuslineHelper::run(input, words, home, QDateTime::currentDateTimeUtc(), statuslineEnvironment());
    statuslineWrite(result.stdoutBytes);
    return result.exitCode;
}

struct StatuslineMode {
    const char *word;
    int (*run)(const QStringList &words, const QString &home);
};

// First words and their jobs; any other words run the status line.
const StatuslineMode statuslineModes[] = {
    {"claude-ask", statuslineClaudeAsk},
    {"codex-ask", statuslineCodexAsk},
};

} // namespace

int main(int argc, char **argv)
{
    // Codex's notify hands its words on as they came: no text round trip.
    if (argc >= 2 && std::strcmp(argv[1], "codex-notify") == 0)
        return StatuslineCodexNotify::run(argc - 2, argv + 2, statuslineHome());
    QStringList words;
    for (int i = 1; i < argc; ++i)
        words.append(QString::fromLocal8Bit(argv[i]));
    const QString home = statuslineHome();
    if (!words.isEmpty()) {
        for (const StatuslineMode &mode : statuslineModes) {
            if (words.first() == QLatin1String(mode.word))
                return mode.run(words, home);
        }
    }
    return statuslineLine(words, home);
}
