#include "WembrelCore/runtime/DockerSocketLocator.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace quendle;

namespace {

// The real file system under a temporary home, with variables of the test's choosing.
class TestDockerEnv final : public DockerEnv {
public:
    QString homePath;
    QHash<QString, QString> variables;

    QString home() const override { return homePath; }
    std::optional<QString> env(const QString &name) const override
    {
        return variables.contains(name) ? std::optional(variables.value(name)) : std::nullopt;
    }
    std::optional<QByteArray> read(const QString &path) const override
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? std::optional(file.readAll()) : std::nullopt;
    }
    QStringList list(const QString &path) const override
    {
        return QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }
    bool exists(const QString &path) const override { return QFileInfo::exists(path); }
};

// A listening socket at the path, open until the returned descriptor is closed.
int makeSocket(const QString &path)
{
    QDir().mkpath(QFileInfo(path).path());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    const QByteArray bytes = QFile::encodeName(path);
    std::memcpy(address.sun_path, bytes.constData(), size_t(bytes.size()));
    EXPECT_EQ(::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address), 0) << path.toStdString();
    ::listen(fd, 1);
    return fd;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

class DockerSocketLocatorTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    TestDockerEnv env;
    QList<int> sockets;

    void SetUp() override { env.homePath = dir.filePath("home"); }
    void TearDown() override
    {
        for (int fd : sockets)
            ::close(fd);
    }
    QString home(const QString &relative) const { return env.homePath + "/" + relative; }
};

} // namespace

TEST_F(DockerSocketLocatorTest, KnownSocketsPutLinuxEnginesBeforeTheSystemOne)
{
    env.variables["XDG_RUNTIME_DIR"] = dir.filePath("run");
    QDir().mkpath(home(".colima/work"));
    QDir().mkpath(home(".colima/_lima"));
    QDir().mkpath(home(".colima/default"));
    QStringList paths;
    for (const auto &pair : DockerEngine::knownSockets(env))
        paths.append(pair.first);
    EXPECT_EQ(paths,
        (QStringList {
            home(".docker/run/docker.sock"),
            home(".orbstack/run/docker.sock"),
            home(".rd/docker.sock"),
            home(".colima/default/docker.sock"),
            home(".colima/work/docker.sock"),
            home(".local/share/containers/podman/machine/podman.sock"),
            dir.filePath("run/docker.sock"),
            home(".docker/desktop/docker.sock"),
            dir.filePath("run/podman/podman.sock"),
            "/var/run/docker.sock",
        }));

    env.variables.remove("XDG_RUNTIME_DIR");
    EXPECT_FALSE(DockerEngine::knownSockets(env).contains(
        std::pair<QString, QString> { dir.filePath("run/docker.sock"), "rootless Docker" }));
}

TEST_F(DockerSocketLocatorTest, TheUsersChoiceComesFirst)
{
    const QString chosen = dir.filePath("chosen.sock");
    sockets << makeSocket(chosen);
    const QString desktop = home(".docker/desktop/docker.sock");
    sockets << makeSocket(desktop);

    env.variables["DOCKER_HOST"] = "unix://" + chosen;
    EXPECT_EQ(DockerSocketLocator::candidates(env).first(), chosen);
    EXPECT_EQ(DockerSocketLocator::locate(env).socket, chosen);

    // A TCP address gives no endpoint, yet the known sockets are still tried.
    env.variables["DOCKER_HOST"] = "tcp://127.0.0.1:2375";
    EXPECT_EQ(DockerEngine::resolve(env), std::nullopt);
    EXPECT_EQ(DockerSocketLocator::locate(env).socket, desktop);

    // Empty means unset: the first existing known socket is the endpoint and stays listed twice.
    env.variables["DOCKER_HOST"] = "";
    EXPECT_EQ(DockerEngine::resolve(env), (DockerEndpoint { desktop, "Docker Desktop" }));
    EXPECT_EQ(DockerSocketLocator::candidates(env).count(desktop), 2);

    // The docker tool's current context, when not "default".
    writeFile(home(".docker/config.json"), R"({"currentContext": "work"})");
    writeFile(home(".docker/contexts/meta/aa/meta.json"),
        R"({"Name": "other", "Endpoints": {"docker": {"Host": "unix:///x"}}})");
    writeFile(home(".docker/contexts/meta/bb/meta.json"),
        QByteArray(R"({"Name": "work", "Endpoints": {"docker": {"Host": "unix://)") + chosen.toUtf8() + "\"}}}");
    EXPECT_EQ(DockerEngine::resolve(env), (DockerEndpoint { chosen, "context work" }));
    writeFile(home(".docker/config.json"), R"({"currentContext": "default"})");
    EXPECT_EQ(DockerEngine::resolve(env), (DockerEndpoint { desktop, "Docker Desktop" }));
    writeFile(home(".docker/config.json"), "not json");
    EXPECT_EQ(DockerEngine::resolve(env), (DockerEndpoint { desktop, "Docker Desktop" }));
}

TEST_F(DockerSocketLocatorTest, OnlySocketsThisUserMayOpenAreUsed)
{
    const uid_t me = 1000;
    using Access = DockerSocketLocator::Access;
    EXPECT_EQ(DockerSocketLocator::access(S_IFSOCK | 0600, me, me, true), Access::usable);
    EXPECT_EQ(DockerSocketLocator::access(S_IFSOCK | 0660, 0, me, true), Access::usable);
    EXPECT_EQ(DockerSocketLocator::access(S_IFSOCK | 0660, 0, me, false), Access::notAllowed);
    EXPECT_EQ(DockerSocketLocator::access(S_IFSOCK | 0666, 1001, me, true), Access::unusable);
    EXPECT_EQ(DockerSocketLocator::access(S_IFREG | 0600, me, me, true), Access::unusable);
    EXPECT_EQ(DockerSocketLocator::access(S_IFDIR | 0700, me, me, true), Access::unusable);

    writeFile(dir.filePath("plain"), "x");
    QFile::link(dir.filePath("gone.sock"), dir.filePath("dangling"));
    for (const char *name : { "plain", "dangling", "missing" })
        EXPECT_FALSE(DockerSocketLocator::isUsableSocket(dir.filePath(name))) << name;
    if (!QFileInfo::exists("/var/run/docker.sock")) {
        EXPECT_EQ(DockerSocketLocator::locate(env), DockerSocketLocator::Found {});
    }
    EXPECT_TRUE(DockerSocketLocator::notAllowedMessage("/var/run/docker.sock").contains("not allowed"));
}
