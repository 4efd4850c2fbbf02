// Runtime benchmark, container half: a fake engine on a Unix socket lists 500
// containers; our request and decode against curl fetching the same bytes and,
// where installed, the docker CLI against the same fake. Prints one JSON line.
#include "FakeUnixEngine.h"

#include "WembrelCore/runtime/DockerRecords.h"
#include "WembrelCore/runtime/UnixHTTPClient.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>

using namespace quendle;

namespace {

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

QString number(double ms)
{
    return ms < 0 ? QStringLiteral("null") : QString::number(ms, 'f', 3);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString socket = dir.filePath("engine.sock");
    const QByteArray body = containerList(500);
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

    const double listMs = medianMs(20, [&] {
        const auto response = UnixHTTPClient::request(socket, "GET", "/containers/json?all=1", 10);
        if (!std::holds_alternative<HTTPResponse>(response))
            return false;
        const auto list = DockerContainer::list(std::get<HTTPResponse>(response).body);
        return std::holds_alternative<QList<DockerContainer>>(list)
            && std::get<QList<DockerContainer>>(list).size() == 500;
    });

    double curlMs = -1;
    if (const QString curl = QStandardPaths::findExecutable("curl"); !curl.isEmpty())
        curlMs = medianMs(20, [&] {
            return runTool(curl, { "-sf", "--unix-socket", socket, "http://docker/containers/json?all=1" });
        });

    double dockerMs = -1;
    if (const QString docker = QStandardPaths::findExecutable("docker"); !docker.isEmpty()) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DOCKER_HOST", "unix://" + socket);
        environment.insert("DOCKER_CONFIG", dir.filePath("docker-config"));
        dockerMs = medianMs(5, [&] { return runTool(docker, { "ps", "-a" }, environment); });
    }

    std::printf(
        "{\"list_ms\": %s, \"curl_ms\": %s, \"docker_cli_ms\": %s, \"containers\": 500, \"body_bytes\": %lld}\n",
        qPrintable(number(listMs)), qPrintable(number(curlMs)), qPrintable(number(dockerMs)),
        static_cast<long long>(body.size()));
    return listMs < 0 ? 1 : 0;
}
