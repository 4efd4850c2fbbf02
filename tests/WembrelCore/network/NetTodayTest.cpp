#include "WembrelCore/network/CloudflareDNS.h"
#include "WembrelCore/network/NetToday.h"

#include <gtest/gtest.h>

using namespace quendle;

TEST(NetToday, BootTimeFromProcStat)
{
    EXPECT_EQ(NetToday::bootTimeFromProcStat("cpu  1 2 3\nintr 5\nbtime 1765432100\nprocesses 9\n"), 1765432100);
    EXPECT_EQ(NetToday::bootTimeFromProcStat("cpu  1 2 3\n"), 0);
    EXPECT_EQ(NetToday::bootTimeFromProcStat("btime soon\n"), 0);
    // The real file of this machine has one.
    EXPECT_GT(NetToday::bootTime(), 1'000'000'000);
}

TEST(CloudflareDNS, SafeServiceNames)
{
    const QStringList listed{"Wi-Fi", "USB 10/100 LAN", "Bad'Name", ""};
    EXPECT_TRUE(CloudflareDNS::safeService("Wi-Fi", listed));
    EXPECT_TRUE(CloudflareDNS::safeService("USB 10/100 LAN", listed));
    EXPECT_FALSE(CloudflareDNS::safeService("wi-fi", listed));
    EXPECT_FALSE(CloudflareDNS::safeService("Ethernet", listed));
    EXPECT_FALSE(CloudflareDNS::safeService("Bad'Name", listed));
    EXPECT_FALSE(CloudflareDNS::safeService("", listed));
    for (const QString &name : {QString(65, u'x'), QStringLiteral("a\"b"), QStringLiteral("a\\b"),
                                QStringLiteral("a\nb"), QString("a") + QChar(0x7f)}) {
        EXPECT_FALSE(CloudflareDNS::safeService(name, QStringList{name})) << name.toStdString();
    }
    EXPECT_TRUE(CloudflareDNS::safeService(QString(64, u'x'), QStringList{QString(64, u'x')}));
    EXPECT_EQ(CloudflareDNS::servers().size(), 4);
}
