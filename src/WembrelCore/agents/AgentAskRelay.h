#pragma once

#include "WembrelCore/agents/ClaudeAskHook.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <optional>

namespace quendle {

// The status-line tool's end of an approval: sends the hook's request to the
// app and prints the decision of whichever answer comes first, the app's or
// the one given in the agent's own terminal.
namespace AgentAskRelay {

enum class Agent { claude, codex };

inline constexpr double pollSeconds = 0.5;
inline constexpr qint64 maxTranscriptRead = 8388608;
inline constexpr double stdinSeconds = 5;

struct Input {
    QByteArray stdinBytes;
    QHash<QString, QString> env;
    std::optional<QString> tty;
    QString socketPath;
    QString home;
    double wait = ClaudeAskHook::helperWait;
};

double waitFor(Agent agent);
// The decision to print; absent for every case that prints nothing.
std::optional<QByteArray> run(Agent agent, const Input &input);

// Whether a transcript the hook names may be read: a ".jsonl" file under the
// agent's own configuration folder (CLAUDE_CONFIG_DIR, else ~/.claude or ~/.config/claude).
bool transcriptAllowed(const QString &path, const QString &home, const QHash<QString, QString> &env);
// Up to `max` bytes from a descriptor within `seconds`; what arrived when time runs out.
QByteArray readBounded(int fd, qint64 max, double seconds);
// "pts/N" or "ttyN" of the parent process's controlling terminal, from /proc.
std::optional<QString> parentTTY();
// The kernel's terminal number as a name, for the two kinds of terminals agents run in.
std::optional<QString> ttyName(qint64 ttyNumber);

} // namespace AgentAskRelay

} // namespace quendle
