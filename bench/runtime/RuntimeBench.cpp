// The runtime scan against `ss -ltnp`: 200 listeners of its own (IPv4 and
// IPv6, loopback and any), a warm scan timed as the median of 20 runs, and
// whether both report the same (port, pid) set for the machine. Prints one
// JSON line.
#include "WembrelCore/runtime/DevServerScanner.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>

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

    // Fields in print order; other halves of the bench append theirs.
    QList<std::pair<QString, QJsonValue>> fields {
        { "scan_ms", scanMs },
        { "ss_ms", haveSs ? QJsonValue(ssMs) : QJsonValue(QJsonValue::Null) },
        { "listeners", int(sockets.size()) },
        { "same_answer", same },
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
    return same ? 0 : 1;
}
