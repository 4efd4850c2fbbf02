#include "WembrelCore/agents/AgentAskRelay.h"

#include "WembrelCore/agents/AgentAskSocket.h"
#include "WembrelCore/agents/ClaudeTranscriptWatch.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <chrono>
#include <poll.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace quendle::AgentAskRelay {

namespace {

double relaySeconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::optional<qint64> relayFileSize(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return std::nullopt;
    return info.size();
}

// Whether the transcript's new tail shows the request answered in the terminal.
bool relayAnsweredInTerminal(const QString &path, qint64 size, qint64 windowStart, qint64 since,
                             const ClaudeAskHook::Parsed &parsed)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    file.seek(windowStart);
    const qint64 length = size < windowStart ? 0 : std::min(size - windowStart, maxTranscriptRead);
    const QByteArray bytes = length > 0 ? file.read(length) : QByteArray();
    return ClaudeTranscriptWatch::answered(bytes, windowStart, since, parsed.request.tool, parsed.toolInput);
}

} // namespace

bool transcriptAllowed(const QString &path, const QString &home, const QHash<QString, QString> &env)
{
    if (!path.endsWith(QStringLiteral(".jsonl")))
        return false;
    const QString file = QFileInfo(path).canonicalFilePath();
    if (file.isEmpty())
        return false;
    QStringList roots;
    const QString configured = env.value(QStringLiteral("CLAUDE_CONFIG_DIR"));
    if (!configured.isEmpty())
        roots.append(configured.split(QLatin1Char(','), Qt::SkipEmptyParts));
    else if (!home.isEmpty())
        roots = {home + QStringLiteral("/.claude"), home + QStringLiteral("/.config/claude")};
    for (const QString &root : roots) {
        const QString canonical = QFileInfo(root.trimmed()).canonicalFilePath();
        if (!canonical.isEmpty() && file.startsWith(canonical + QLatin1Char('/')))
            return true;
    }
    return false;
}

double waitFor(Agent agent)
{
    return agent == Agent::codex ? ClaudeAskHook::codexWait : ClaudeAskHook::helperWait;
}

QByteArray readBounded(int fd, qint64 max, double seconds)
{
    QByteArray out;
    const double deadline = relaySeconds() + seconds;
    char buffer[65536];
    while (out.size() < max) {
        const double left = deadline - relaySeconds();
        if (left <= 0)
            break;
        pollfd p{fd, POLLIN, 0};
        const int ready = ::poll(&p, 1, int(left * 1000) + 1);
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            break;
        const ssize_t n = ::read(fd, buffer, size_t(std::min<qint64>(sizeof buffer, max - out.size())));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        out.append(buffer, qsizetype(n));
    }
    return out;
}

std::optional<QString> ttyName(qint64 ttyNumber)
{
    if (ttyNumber <= 0)
        return std::nullopt;
    const unsigned major = ::major(dev_t(ttyNumber));
    const unsigned minor = ::minor(dev_t(ttyNumber));
    if (major >= 136 && major <= 143)
        return QStringLiteral("pts/%1").arg((major - 136) * 256 + minor);
    if (major == 4 && minor < 64)
        return QStringLiteral("tty%1").arg(minor);
    return std::nullopt;
}

std::optional<QString> parentTTY()
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(::getppid()));
    if (!stat.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray line = stat.read(4096);
    // The command name may hold spaces and parentheses: the fields start after the last ")".
    const qsizetype close = line.lastIndexOf(')');
    if (close < 0)
        return std::nullopt;
    const QList<QByteArray> fields = line.mid(close + 2).split(' ');
    // state ppid pgrp session tty_nr
    if (fields.size() < 5)
        return std::nullopt;
    bool ok = false;
    const qint64 number = fields[4].toLongLong(&ok);
    return ok ? ttyName(number) : std::nullopt;
}

std::optional<QByteArray> run(Agent agent, const Input &input)
{
    std::optional<ClaudeAskHook::Parsed> parsed = ClaudeAskHook::parse(input.stdinBytes, input.env, input.tty);
    if (!parsed)
        return std::nullopt;
    if (agent == Agent::codex) {
        parsed->request.agent = AgentAskRequest::codex;
        // An allow from the notch never carries permission updates into Codex.
        parsed->suggestions = QJsonArray();
        parsed->transcript.reset();
    }
    // The hook names the transcript; only the agent's own transcripts are read.
    if (parsed->transcript && !transcriptAllowed(*parsed->transcript, input.home, input.env))
        parsed->transcript.reset();
    const QByteArray line = parsed->request.encoded();
    if (line.isEmpty())
        return std::nullopt;
    const std::optional<int> fd = AgentAskSocket::connect(input.socketPath, input.wait);
    if (!fd)
        return std::nullopt;
    const auto finish = [&](std::optional<QByteArray> result) {
        ::close(*fd);
        return result;
    };
    if (!AgentAskSocket::writeLine(*fd, line))
        return finish(std::nullopt);

    const double start = relaySeconds();
    const std::optional<QString> &transcript = parsed->transcript;
    const qint64 startSize = transcript ? relayFileSize(*transcript).value_or(0) : 0;
    qint64 lastSize = startSize;
    const qint64 windowStart = std::max<qint64>(0, startSize - ClaudeTranscriptWatch::window);
    if (input.wait <= 0)
        return finish(std::nullopt);

    for (;;) {
        pollfd p{*fd, POLLIN, 0};
        const int ready = ::poll(&p, 1, int(pollSeconds * 1000));
        if (ready > 0)
            break;
        if (ready < 0 && errno != EINTR)
            return finish(std::nullopt);
        if (transcript) {
            const std::optional<qint64> size = relayFileSize(*transcript);
            if (size && *size != lastSize) {
                if (relayAnsweredInTerminal(*transcript, *size, windowStart, startSize, *parsed))
                    return finish(std::nullopt);
                lastSize = *size;
            }
        }
        if (relaySeconds() - start >= input.wait)
            return finish(std::nullopt);
    }

    const std::optional<QByteArray> replyLine = AgentAskSocket::readLine(*fd, AgentAskSocket::maxLine);
    const std::optional<AgentAskReply> reply = replyLine ? AgentAskReply::decode(*replyLine) : std::nullopt;
    ::close(*fd);
    if (!reply)
        return std::nullopt;
    return ClaudeAskHook::output(*reply, *parsed);
}

} // namespace quendle::AgentAskRelay
