#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <sys/types.h>
#include <utility>

namespace quendle {

// What the engine rules read of the system: home folder, variables, files and folders.
class DockerEnv {
public:
    virtual ~DockerEnv() = default;
    virtual QString home() const = 0;
    virtual std::optional<QString> env(const QString &name) const = 0;
    // Nothing when unreadable or above 4 MiB.
    virtual std::optional<QByteArray> read(const QString &path) const = 0;
    virtual QStringList list(const QString &path) const = 0;
    virtual bool exists(const QString &path) const = 0;

    // The real system, captured now.
    static std::unique_ptr<DockerEnv> system();
};

// The engine socket the user's setup chooses, and where it was found.
struct DockerEndpoint {
    QString socket;
    QString source;
    friend bool operator==(const DockerEndpoint &, const DockerEndpoint &) = default;
};

namespace DockerEngine {

// Known engine sockets with their labels, in the order they are tried.
QList<std::pair<QString, QString>> knownSockets(const DockerEnv &env);
// DOCKER_HOST, else the docker tool's current context, else the first known socket that exists.
std::optional<DockerEndpoint> resolve(const DockerEnv &env);

} // namespace DockerEngine

// Finds the engine's socket that this user can talk to; looks afresh on every call.
namespace DockerSocketLocator {

enum class Access { usable, notAllowed, unusable };

struct Found {
    std::optional<QString> socket; // the first usable candidate
    std::optional<QString> notAllowed; // else the first socket this user may not open
    friend bool operator==(const Found &, const Found &) = default;
};

QStringList candidates(const DockerEnv &env);
QStringList candidates();

// A socket of this user or root that this user may write to is usable; one it may not
// open is not allowed; anything else (no file, not a socket, another user's) is skipped.
Access access(mode_t mode, uid_t owner, uid_t user, bool writable);
Access access(const QString &path);
bool isUsableSocket(const QString &path);

Found locate(const DockerEnv &env);
std::optional<QString> find();

// The error shown when the engine's socket exists but this user may not open it.
QString notAllowedMessage(const QString &path);

} // namespace DockerSocketLocator

} // namespace quendle
