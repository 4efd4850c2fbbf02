#include "WembrelCore/runtime/ListenerScanner.h"

#include "WembrelCore/process/DescriptorRead.h"

#include "WembrelCore/process/ProcessInspector.h"

#include <QFile>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quendle::ListenerScanner {

namespace {

constexpr char tcpListenState[] = "0A";

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// The table prints each 32-bit word of the address as the host sees it;
// copying the words back gives the bytes in network order.
bool decodeAddress(const QByteArray &hex, unsigned char *bytes, int words)
{
    if (hex.size() != words * 8)
        return false;
    for (int w = 0; w < words; ++w) {
        quint32 value = 0;
        for (int i = 0; i < 8; ++i) {
            const int d = hexDigit(hex.at(w * 8 + i));
            if (d < 0)
                return false;
            value = value << 4 | quint32(d);
        }
        std::memcpy(bytes + w * 4, &value, 4);
    }
    return true;
}

ListenAddress classify(const unsigned char *bytes, IPFamily family)
{
    if (family == IPFamily::ipv4) {
        if (bytes[0] == 0 && bytes[1] == 0 && bytes[2] == 0 && bytes[3] == 0)
            return ListenAddress::any;
        return bytes[0] == 127 ? ListenAddress::loopback : ListenAddress::other;
    }
    bool zeroHead = true;
    for (int i = 0; i < 15; ++i)
        zeroHead = zeroHead && bytes[i] == 0;
    if (zeroHead && bytes[15] == 0)
        return ListenAddress::any;
    return zeroHead && bytes[15] == 1 ? ListenAddress::loopback : ListenAddress::other;
}

QByteArray readTable(const QByteArray &path)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {};
    // Large tables are read whole; the cap only stops a runaway file.
    QByteArray out = readDescriptor(fd, 64 << 20);
    ::close(fd);
    return out;
}

QHash<quint64, TableEntry> listeningInodes(const QString &root)
{
    QHash<quint64, TableEntry> byInode;
    const QByteArray base = QFile::encodeName(root);
    for (const auto &[leaf, family] :
        { std::pair { "/net/tcp", IPFamily::ipv4 }, std::pair { "/net/tcp6", IPFamily::ipv6 } }) {
        for (const TableEntry &entry : parseTable(readTable(base + leaf), family))
            byInode.insert(entry.inode, entry);
    }
    return byInode;
}

// Socket inodes of the process's descriptors, in descriptor order.
QList<quint64> socketInodes(qint32 pid, const QByteArray &base, uid_t self)
{
    QList<quint64> out;
    const QByteArray folder = base + '/' + QByteArray::number(pid);
    // Another user's descriptors are closed to us: skip before trying.
    struct stat info { };
    if (::stat(folder.constData(), &info) != 0 || (self != 0 && info.st_uid != self))
        return out;
    const int dirfd = ::open((folder + "/fd").constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirfd < 0)
        return out;
    DIR *dir = ::fdopendir(dirfd);
    if (!dir) {
        ::close(dirfd);
        return out;
    }
    QList<std::pair<int, quint64>> found;
    char link[64];
    while (const dirent *entry = ::readdir(dir)) {
        if (entry->d_name[0] < '0' || entry->d_name[0] > '9')
            continue;
        const ssize_t n = ::readlinkat(dirfd, entry->d_name, link, sizeof link - 1);
        if (n < 9 || std::memcmp(link, "socket:[", 8) != 0 || link[n - 1] != ']')
            continue;
        link[n - 1] = '\0';
        char *end = nullptr;
        const quint64 inode = std::strtoull(link + 8, &end, 10);
        if (*end == '\0' && inode != 0)
            found.append({ std::atoi(entry->d_name), inode });
    }
    ::closedir(dir);
    std::sort(found.begin(), found.end());
    for (const auto &pair : found)
        out.append(pair.second);
    return out;
}

QList<Listener> joined(qint32 pid, const QByteArray &base, uid_t self, const QHash<quint64, TableEntry> &byInode)
{
    QList<Listener> out;
    if (byInode.isEmpty())
        return out;
    for (const quint64 inode : socketInodes(pid, base, self)) {
        if (const auto found = byInode.constFind(inode); found != byInode.cend())
            out.append({ pid, found->port, found->address, found->family });
    }
    return out;
}

} // namespace

QList<TableEntry> parseTable(const QByteArray &table, IPFamily family)
{
    QList<TableEntry> out;
    const int words = family == IPFamily::ipv4 ? 1 : 4;
    qsizetype start = table.indexOf('\n'); // the heading
    while (start >= 0 && start < table.size()) {
        qsizetype end = table.indexOf('\n', start + 1);
        if (end < 0)
            end = table.size();
        const QList<QByteArray> fields = table.mid(start + 1, end - start - 1).simplified().split(' ');
        start = end;
        // sl local remote st tx:rx tr:when retrnsmt uid timeout inode
        if (fields.size() < 10 || fields.at(3) != tcpListenState)
            continue;
        const QByteArray &local = fields.at(1);
        const qsizetype colon = local.indexOf(':');
        if (colon < 0)
            continue;
        unsigned char bytes[16] = {};
        bool portOk = false, inodeOk = false;
        const int port = local.mid(colon + 1).toInt(&portOk, 16);
        const quint64 inode = fields.at(9).toULongLong(&inodeOk);
        if (!portOk || !inodeOk || port <= 0 || port > 65535 || inode == 0
            || !decodeAddress(local.left(colon), bytes, words))
            continue;
        out.append({ inode, port, classify(bytes, family), family });
    }
    return out;
}

QList<Listener> listeners(qint32 pid, const QString &root)
{
    return joined(pid, QFile::encodeName(root), ::geteuid(), listeningInodes(root));
}

QList<Listener> scan(const QString &root)
{
    QList<Listener> out;
    const QHash<quint64, TableEntry> byInode = listeningInodes(root);
    if (byInode.isEmpty())
        return out;
    const QByteArray base = QFile::encodeName(root);
    const uid_t self = ::geteuid();
    QSet<quint64> seen;
    for (const qint32 pid : ProcessInspector::readAllPIDs(root)) {
        for (const Listener &listener : joined(pid, base, self, byInode)) {
            const quint64 key = quint64(quint32(listener.pid)) << 32 | quint32(listener.port);
            if (seen.contains(key))
                continue;
            seen.insert(key);
            out.append(listener);
        }
    }
    std::sort(out.begin(), out.end(),
        [](const Listener &a, const Listener &b) { return a.port != b.port ? a.port < b.port : a.pid < b.pid; });
    return out;
}

} // namespace quendle::ListenerScanner
