#include "WembrelCore/runtime/DockerSocketLocator.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcessEnvironment>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quendle {

namespace dockerlocate {

constexpr qint64 maxConfigBytes = 4194304;

class SystemDockerEnv final : public DockerEnv {
public:
    SystemDockerEnv()
        : m_environment(QProcessEnvironment::systemEnvironment())
    {
        passwd entry {};
        passwd *found = nullptr;
        QByteArray buffer(16384, '\0');
        if (::getpwuid_r(::getuid(), &entry, buffer.data(), size_t(buffer.size()), &found) == 0 && found
            && found->pw_dir && found->pw_dir[0])
            m_home = QFile::decodeName(found->pw_dir);
        else
            m_home = QDir::homePath();
    }

    QString home() const override { return m_home; }

    std::optional<QString> env(const QString &name) const override
    {
        if (!m_environment.contains(name))
            return std::nullopt;
        return m_environment.value(name);
    }

    std::optional<QByteArray> read(const QString &path) const override
    {
        QFile file(path);
        const QFileInfo info(path);
        if (!info.exists() || info.size() > maxConfigBytes || !file.open(QIODevice::ReadOnly))
            return std::nullopt;
        QByteArray bytes = file.read(maxConfigBytes + 1);
        if (bytes.size() > maxConfigBytes)
            return std::nullopt;
        return bytes;
    }

    QStringList list(const QString &path) const override
    {
        return QDir(path).entryList(
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    }

    bool exists(const QString &path) const override
    {
        struct stat info { };
        return ::stat(QFile::encodeName(path).constData(), &info) == 0;
    }

private:
    QProcessEnvironment m_environment;
    QString m_home;
};

QString joinHome(const QString &home, const QString &relative)
{
    return home.endsWith(u'/') ? home + relative : home + u'/' + relative;
}

// The docker tool's current context other than "default": its name and host.
std::optional<std::pair<QString, QString>> currentContext(const DockerEnv &env)
{
    const auto config = env.read(joinHome(env.home(), QStringLiteral(".docker/config.json")));
    if (!config)
        return std::nullopt;
    const QJsonDocument document = QJsonDocument::fromJson(*config);
    if (!document.isObject())
        return std::nullopt;
    const QJsonValue current = document.object().value(QStringLiteral("currentContext"));
    if (!current.isString() || current.toString() == QLatin1String("default"))
        return std::nullopt;
    const QString name = current.toString();
    const QString meta = joinHome(env.home(), QStringLiteral(".docker/contexts/meta"));
    for (const QString &entry : env.list(meta)) {
        const auto bytes = env.read(meta + u'/' + entry + QStringLiteral("/meta.json"));
        if (!bytes)
            continue;
        const QJsonDocument context = QJsonDocument::fromJson(*bytes);
        if (!context.isObject())
            continue;
        const QJsonObject object = context.object();
        const QJsonValue contextName = object.value(QStringLiteral("Name"));
        if (!contextName.isString() || contextName.toString() != name)
            continue;
        const QJsonValue docker = object.value(QStringLiteral("Endpoints")).toObject().value(QStringLiteral("docker"));
        const QJsonValue host = docker.toObject().value(QStringLiteral("Host"));
        if (object.value(QStringLiteral("Endpoints")).isObject() && docker.isObject() && host.isString())
            return std::pair { name, host.toString() };
    }
    return std::nullopt;
}

const QLatin1String unixScheme("unix://");

} // namespace dockerlocate

std::unique_ptr<DockerEnv> DockerEnv::system()
{
    return std::make_unique<dockerlocate::SystemDockerEnv>();
}

QList<std::pair<QString, QString>> DockerEngine::knownSockets(const DockerEnv &env)
{
    const QString home = env.home();
    QList<std::pair<QString, QString>> sockets {
        { dockerlocate::joinHome(home, QStringLiteral(".docker/run/docker.sock")), QStringLiteral("Docker Desktop") },
        { dockerlocate::joinHome(home, QStringLiteral(".orbstack/run/docker.sock")), QStringLiteral("OrbStack") },
        { dockerlocate::joinHome(home, QStringLiteral(".rd/docker.sock")), QStringLiteral("Rancher Desktop") },
    };
    const QString colima = dockerlocate::joinHome(home, QStringLiteral(".colima"));
    for (const QString &name : env.list(colima)) {
        if (name != QLatin1String("_lima"))
            sockets.append(
                { colima + u'/' + name + QStringLiteral("/docker.sock"), QStringLiteral("Colima (%1)").arg(name) });
    }
    const QString colimaDefault = colima + QStringLiteral("/default/docker.sock");
    if (std::none_of(sockets.cbegin(), sockets.cend(), [&](const auto &pair) { return pair.first == colimaDefault; }))
        sockets.append({ colimaDefault, QStringLiteral("Colima") });
    sockets.append({ dockerlocate::joinHome(home, QStringLiteral(".local/share/containers/podman/machine/podman.sock")),
        QStringLiteral("Podman") });

    // Where Linux engines put theirs: rootless Docker, Docker Desktop, rootless Podman.
    const auto runtimeDir = env.env(QStringLiteral("XDG_RUNTIME_DIR"));
    const bool hasRuntimeDir = runtimeDir && runtimeDir->startsWith(u'/');
    if (hasRuntimeDir)
        sockets.append(
            { dockerlocate::joinHome(*runtimeDir, QStringLiteral("docker.sock")), QStringLiteral("rootless Docker") });
    sockets.append({ dockerlocate::joinHome(home, QStringLiteral(".docker/desktop/docker.sock")),
        QStringLiteral("Docker Desktop") });
    if (hasRuntimeDir)
        sockets.append(
            { dockerlocate::joinHome(*runtimeDir, QStringLiteral("podman/podman.sock")), QStringLiteral("Podman") });

    sockets.append({ QStringLiteral("/var/run/docker.sock"), QStringLiteral("system") });
    return sockets;
}

std::optional<DockerEndpoint> DockerEngine::resolve(const DockerEnv &env)
{
    if (const auto host = env.env(QStringLiteral("DOCKER_HOST")); host && !host->isEmpty()) {
        if (host->startsWith(dockerlocate::unixScheme))
            return DockerEndpoint { host->mid(dockerlocate::unixScheme.size()), QStringLiteral("DOCKER_HOST") };
        return std::nullopt;
    }
    if (const auto context = dockerlocate::currentContext(env)) {
        if (context->second.startsWith(dockerlocate::unixScheme))
            return DockerEndpoint { context->second.mid(dockerlocate::unixScheme.size()),
                QStringLiteral("context ") + context->first };
        return std::nullopt;
    }
    for (const auto &[path, label] : knownSockets(env)) {
        if (env.exists(path))
            return DockerEndpoint { path, label };
    }
    return std::nullopt;
}

QStringList DockerSocketLocator::candidates(const DockerEnv &env)
{
    QStringList paths;
    if (const auto endpoint = DockerEngine::resolve(env))
        paths.append(endpoint->socket);
    for (const auto &pair : DockerEngine::knownSockets(env))
        paths.append(pair.first);
    return paths;
}

QStringList DockerSocketLocator::candidates()
{
    return candidates(*DockerEnv::system());
}

DockerSocketLocator::Access DockerSocketLocator::access(mode_t mode, uid_t owner, uid_t user, bool writable)
{
    if (!S_ISSOCK(mode) || (owner != user && owner != 0))
        return Access::unusable;
    return writable ? Access::usable : Access::notAllowed;
}

DockerSocketLocator::Access DockerSocketLocator::access(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat info { };
    if (path.isEmpty() || ::stat(native.constData(), &info) != 0)
        return Access::unusable;
    // Connecting to a socket needs write permission on it.
    return access(info.st_mode, info.st_uid, ::getuid(), ::access(native.constData(), R_OK | W_OK) == 0);
}

bool DockerSocketLocator::isUsableSocket(const QString &path)
{
    return access(path) == Access::usable;
}

DockerSocketLocator::Found DockerSocketLocator::locate(const DockerEnv &env)
{
    Found found;
    for (const QString &path : candidates(env)) {
        const Access result = access(path);
        if (result == Access::usable) {
            found.socket = path;
            return found;
        }
        if (result == Access::notAllowed && !found.notAllowed)
            found.notAllowed = path;
    }
    return found;
}

std::optional<QString> DockerSocketLocator::find()
{
    return locate(*DockerEnv::system()).socket;
}

QString DockerSocketLocator::notAllowedMessage(const QString &path)
{
    return QStringLiteral("Docker is running, but this user is not allowed to open its socket at %1. "
                          "Add the user to the group that owns it, or use a rootless engine.")
        .arg(path);
}

} // namespace quendle
