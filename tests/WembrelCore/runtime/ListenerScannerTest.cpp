#include "WembrelCore/runtime/ListenerScanner.h"

#include "ListeningChild.h"

#include <cstring>

#include <gtest/gtest.h>

using namespace quendle;

namespace {

// A table row as the kernel prints it: each 32-bit word of the address in
// host order.
QByteArray tableRow(const QList<quint8> &address, int port, const char *state, int inode)
{
    QByteArray hex;
    for (qsizetype w = 0; w < address.size(); w += 4) {
        quint32 word = 0;
        std::memcpy(&word, address.constData() + w, 4);
        hex += QByteArray::number(word, 16).rightJustified(8, '0').toUpper();
    }
    return " 0: " + hex + ':' + QByteArray::number(port, 16).rightJustified(4, '0').toUpper() + ' '
        + QByteArray(address.size() / 4 == 1 ? "00000000:0000" : "00000000000000000000000000000000:0000") + ' ' + state
        + " 00000000:00000000 00:00000000 00000000  1000        0 " + QByteArray::number(inode) + " 1 0\n";
}

const QByteArray heading
    = "  sl  local_address rem_address   st tx_queue rx_queue tr tm->when retrnsmt   uid  timeout inode\n";

} // namespace

TEST(ListenerScanner, ClassifiesTheAddressesOfBothTables)
{
    QList<quint8> v6Loopback(16, 0), v6Any(16, 0), v6Mapped(16, 0);
    v6Loopback[15] = 1;
    v6Mapped[10] = v6Mapped[11] = 0xFF;
    v6Mapped[12] = 127;
    v6Mapped[15] = 1;
    const QByteArray v4 = heading + tableRow({ 127, 0, 0, 2 }, 3000, "0A", 11)
        + tableRow({ 0, 0, 0, 0 }, 3001, "0A", 12) + tableRow({ 192, 168, 1, 5 }, 3002, "0A", 13)
        + tableRow({ 127, 0, 0, 1 }, 3003, "01", 14) + tableRow({ 127, 0, 0, 1 }, 0, "0A", 15)
        + " 9: zz:0BB8 00000000:0000 0A 0 0 0 0 0 16\n" + "garbage\n\n";
    using E = ListenerScanner::TableEntry;
    EXPECT_EQ(ListenerScanner::parseTable(v4, IPFamily::ipv4),
        (QList<E> { { 11, 3000, ListenAddress::loopback, IPFamily::ipv4 },
            { 12, 3001, ListenAddress::any, IPFamily::ipv4 }, { 13, 3002, ListenAddress::other, IPFamily::ipv4 } }));
    const QByteArray v6 = heading + tableRow(v6Loopback, 80, "0A", 21) + tableRow(v6Any, 81, "0A", 22)
        + tableRow(v6Mapped, 82, "0A", 23) + tableRow({ 127, 0, 0, 1 }, 83, "0A", 24);
    EXPECT_EQ(ListenerScanner::parseTable(v6, IPFamily::ipv6),
        (QList<E> { { 21, 80, ListenAddress::loopback, IPFamily::ipv6 }, { 22, 81, ListenAddress::any, IPFamily::ipv6 },
            { 23, 82, ListenAddress::other, IPFamily::ipv6 } }));
    EXPECT_TRUE(ListenerScanner::parseTable(heading, IPFamily::ipv4).isEmpty());
    EXPECT_EQ(enumFromName<ListenAddress>(u"loopback"), ListenAddress::loopback);
    EXPECT_FALSE(enumFromName<ListenAddress>(u"public"));
}

TEST(ListenerScanner, FindsTheListenersOfARealChild)
{
    const ListeningChild child({ "127.0.0.1", "::1", "0.0.0.0", "::" });
    ASSERT_TRUE(child.ok());
    const QList<int> &ports = child.ports();
    ASSERT_EQ(ports.size(), 4);
    EXPECT_EQ(ListenerScanner::listeners(child.pid()),
        (QList<Listener> { { child.pid(), ports[0], ListenAddress::loopback, IPFamily::ipv4 },
            { child.pid(), ports[1], ListenAddress::loopback, IPFamily::ipv6 },
            { child.pid(), ports[2], ListenAddress::any, IPFamily::ipv4 },
            { child.pid(), ports[3], ListenAddress::any, IPFamily::ipv6 } }));
    const QList<Listener> all = ListenerScanner::scan();
    for (const int port : ports) {
        EXPECT_TRUE(std::any_of(
            all.cbegin(), all.cend(), [&](const Listener &l) { return l.pid == child.pid() && l.port == port; }));
    }
    EXPECT_TRUE(std::is_sorted(all.cbegin(), all.cend(),
        [](const Listener &a, const Listener &b) { return a.port != b.port ? a.port < b.port : a.pid < b.pid; }));
}
