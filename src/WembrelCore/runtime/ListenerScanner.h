#pragma once

#include "WembrelCore/foundation/EnumNames.h"

#include <QByteArray>
#include <QHashFunctions>
#include <QList>
#include <QString>

namespace quendle {

// The kind of local address a socket listens on.
enum class ListenAddress { loopback, any, other };
enum class IPFamily { ipv4, ipv6 };

template <> struct EnumNames<ListenAddress> {
    static constexpr std::array<std::pair<ListenAddress, std::string_view>, 3> items { {
        { ListenAddress::loopback, "loopback" },
        { ListenAddress::any, "any" },
        { ListenAddress::other, "other" },
    } };
};

template <> struct EnumNames<IPFamily> {
    static constexpr std::array<std::pair<IPFamily, std::string_view>, 2> items { {
        { IPFamily::ipv4, "ipv4" },
        { IPFamily::ipv6, "ipv6" },
    } };
};

// One listening TCP socket and the process that owns it.
struct Listener {
    qint32 pid = 0;
    int port = 0;
    ListenAddress address = ListenAddress::any;
    IPFamily family = IPFamily::ipv4;
    friend bool operator==(const Listener &, const Listener &) = default;
};

inline size_t qHash(const Listener &listener, size_t seed = 0)
{
    return qHashMulti(seed, listener.pid, listener.port, int(listener.address), int(listener.family));
}

// Lists listening TCP sockets from the kernel's socket tables (/proc/net/tcp
// and tcp6), joined to their processes through the socket inodes in
// /proc/PID/fd. No tool is started.
namespace ListenerScanner {

// One listening row of a socket table, before it is joined to a process.
struct TableEntry {
    quint64 inode = 0;
    int port = 0;
    ListenAddress address = ListenAddress::any;
    IPFamily family = IPFamily::ipv4;
    friend bool operator==(const TableEntry &, const TableEntry &) = default;
};

// The listening sockets of one /proc/net/tcp or tcp6 table; lines that do not
// parse are skipped.
QList<TableEntry> parseTable(const QByteArray &table, IPFamily family);

// The whole machine, one listener per (pid, port), sorted by port then pid.
// Processes whose descriptors this user may not read are passed over.
QList<Listener> scan(const QString &root = QStringLiteral("/proc"));
// The listeners of one process in the order of its descriptor table.
QList<Listener> listeners(qint32 pid, const QString &root = QStringLiteral("/proc"));

} // namespace ListenerScanner

} // namespace quendle
