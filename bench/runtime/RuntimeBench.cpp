// The runtime benchmark: the scan against `ss -ltnp` over 200 listeners of its
// own (IPv4 and IPv6, loopback and any; a warm scan as the median of 20 runs,
// and whether both report the same (port, pid) set), then a fake engine on a
// Unix socket listing 500 containers: our request and decode against curl
// fetching the same bytes and, where installed, the docker CLI against the
// same fake. Prints one JSON line.
#include "FakeUnixEngine.h"

#include "WembrelCore/runtime/DevServerScanner.h"
#include "WembrelCore/runtime/DockerRecords.h"
#include "WembrelCore/runtime/UnixHTTPClient.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <arpa/inet.h>
#include <chrono>
#include <cstdio>
#include <functional>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>
#include <vector>

using namespace quendle;

namespace {

using PortPid = std::pair<int, qint32>;

int listenOn(int family, bool loopback)
{
    const int fd = ::socket(family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    int ok = 0;
    if (family == AF_INET) {
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(loopback ? INADDR_LOOPBACK : INADDR_ANY);
        ok = ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address);
    } else {
        sockaddr_in6 address {};
        address.sin6_family = AF_INET6;
        address.sin6_addr = loopback ? in6addr_loopback : in6addr_any;
        const int only = 1;
        ::setsockopt(fd, IPPROTO_IPV6, IPV6_V6ONLY, &only, sizeof only);
        ok = ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address);
    }
    if (ok != 0 || ::listen(fd, 16) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

double medianMs(int runs, const std::function<void()> &work)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        work();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

QByteArray runSs()
{
    QProcess ss;
    ss.start(QStringLiteral("ss"), { "-ltnpH" });
    ss.waitForFinished(30000);
    return ss.readAllStandardOutput();
}

QSet<PortPid> ssPairs(const QByteArray &output)
{
    static const QRegularExpression pidPattern(QStringLiteral("pid=(\\d+)"));
    QSet<PortPid> out;
    for (const QByteArray &line : output.split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 6)
            continue;
        const QByteArray &local = fields.at(3);
        const int port = local.mid(local.lastIndexOf(':') + 1).toInt();
        auto matches = pidPattern.globalMatch(QString::fromUtf8(line));
        while (matches.hasNext())
            out.insert({ port, matches.next().captured(1).toInt() });
    }
    return out;
}

QSet<PortPid> scanPairs(DevServerScanner &scanner)
{
    QSet<PortPid> out;
    for (const PortRow &row : scanner.scan().ports)
        out.insert({ row.listener.port, row.listener.pid });
    return out;
}

} // namespace

namespace containers {
QByteArray containerList(int count)
{
    QJsonArray list;
    for (int i = 0; i < count; ++i) {
        const QString id = QStringLiteral("%1").arg(i, 64, 16, QLatin1Char('0'));
        list.append(QJsonObject {
            { "Id", id },
            { "Names", QJsonArray { QStringLiteral("/app-%1").arg(i) } },
            { "Image", "registry.local/team/app:1.2.3" },
            { "ImageID", "sha256:" + id },
            { "Command", "docker-entrypoint.sh node server.js" },
            { "Created", 1700000000 + i },
            { "State", i % 3 ? "running" : "exited" },
            { "Status", i % 3 ? "Up 2 hours" : "Exited (137) 5 minutes ago" },
            { "Ports",
                QJsonArray { QJsonObject { { "IP", "0.0.0.0" }, { "PrivatePort", 3000 }, { "PublicPort", 10000 + i },
                                 { "Type", "tcp" } },
                    QJsonObject {
                        { "IP", "::" }, { "PrivatePort", 3000 }, { "PublicPort", 10000 + i }, { "Type", "tcp" } } } },
            { "Labels",
                QJsonObject { { "com.docker.compose.project", QStringLiteral("shop%1").arg(i % 20) },
                    { "com.docker.compose.service", "web" },
                    { "com.docker.compose.project.working_dir", "/home/dev/shop" } } },
            { "SizeRw", 0 },
            { "HostConfig", QJsonObject { { "NetworkMode", "default" } } },
            { "NetworkSettings", QJsonObject { { "Networks", QJsonObject {} } } },
            { "Mounts", QJsonArray {} },
        });
    }
    return QJsonDocument(list).toJson(QJsonDocument::Compact);
}

double medianMs(int runs, const std::function<bool()> &run)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        if (!run())
            return -1;
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

bool runTool(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment = {})
{
    QProcess process;
    if (!environment.isEmpty())
        process.setProcessEnvironment(environment);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(program, arguments);
    return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}


} // namespace containers

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    std::vector<int> sockets;
    for (int i = 0; i < 200; ++i) {
        const int fd = listenOn(i % 2 == 0 ? AF_INET : AF_INET6, i % 4 < 2);
        if (fd >= 0)
            sockets.push_back(fd);
    }

    DevServerScanner scanner;
    scanner.scan(); // warm the cache
    const double scanMs = medianMs(20, [&] { scanner.scan(); });
    const bool haveSs = !runSs().isEmpty();
    const double ssMs = haveSs ? medianMs(20, [] { runSs(); }) : -1;

    // Other programs may open or close listeners meanwhile: a few tries.
    bool same = false;
    for (int attempt = 0; attempt < 5 && haveSs && !same; ++attempt)
        same = scanPairs(scanner) == ssPairs(runSs());

    QTemporaryDir dir;
    const QString socket = dir.filePath("engine.sock");
    const QByteArray body = containers::containerList(500);
    FakeUnixEngine engine(socket, [&](int fd, const QByteArray &head) {
        QByteArray reply;
        if (head.contains("/_ping")) {
            reply = "HTTP/1.1 200 OK\r\nApi-Version: 1.43\r\nContent-Type: text/plain\r\nContent-Length: 2\r\n"
                    "Connection: close\r\n\r\n";
            if (!head.startsWith("HEAD"))
                reply += "OK";
        } else if (head.contains("/containers/json")) {
            reply = "HTTP/1.1 200 OK\r\nApi-Version: 1.43\r\nContent-Type: application/json\r\nContent-Length: "
                + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
        } else {
            reply = "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
        }
        FakeUnixEngine::writeAll(fd, reply);
    });
    if (!engine.ok()) {
        std::fprintf(stderr, "could not start the fake engine\n");
        return 1;
    }

    const double listMs = containers::medianMs(20, [&] {
        const auto response = UnixHTTPClient::request(socket, "GET", "/containers/json?all=1", 10);
        if (!std::holds_alternative<HTTPResponse>(response))
            return false;
        const auto list = DockerContainer::list(std::get<HTTPResponse>(response).body);
        return std::holds_alternative<QList<DockerContainer>>(list)
            && std::get<QList<DockerContainer>>(list).size() == 500;
    });

    double curlMs = -1;
    if (const QString curl = QStandardPaths::findExecutable("curl"); !curl.isEmpty())
        curlMs = containers::medianMs(20, [&] {
            return containers::runTool(curl, { "-sf", "--unix-socket", socket, "http://docker/containers/json?all=1" });
        });

    double dockerMs = -1;
    if (const QString docker = QStandardPaths::findExecutable("docker"); !docker.isEmpty()) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DOCKER_HOST", "unix://" + socket);
        environment.insert("DOCKER_CONFIG", dir.filePath("docker-config"));
        dockerMs = containers::medianMs(5, [&] { return containers::runTool(docker, { "ps", "-a" }, environment); });
    }

    // Fields in print order.
    QList<std::pair<QString, QJsonValue>> fields {
        { "scan_ms", scanMs },
        { "ss_ms", haveSs ? QJsonValue(ssMs) : QJsonValue(QJsonValue::Null) },
        { "listeners", int(sockets.size()) },
        { "same_answer", same },
        { "list_ms", listMs < 0 ? QJsonValue(QJsonValue::Null) : QJsonValue(listMs) },
        { "curl_ms", curlMs < 0 ? QJsonValue(QJsonValue::Null) : QJsonValue(curlMs) },
        { "docker_cli_ms", dockerMs < 0 ? QJsonValue(QJsonValue::Null) : QJsonValue(dockerMs) },
        { "containers", 500 },
        { "body_bytes", double(body.size()) },
    };
    QByteArray line = "{";
    for (qsizetype i = 0; i < fields.size(); ++i) {
        const QByteArray value = QJsonDocument(QJsonArray { fields[i].second }).toJson(QJsonDocument::Compact);
        line += (i ? "," : "")
            + QJsonDocument(QJsonArray { fields[i].first }).toJson(QJsonDocument::Compact).mid(1).chopped(1) + ':'
            + value.mid(1).chopped(1);
    }
    std::printf("%s}\n", line.constData());
    for (const int fd : sockets)
        ::close(fd);
    return same && listMs >= 0 ? 0 : 1;
}
