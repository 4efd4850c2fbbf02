#include "WembrelCore/settings/SettingsListEdits.h"

#include <gtest/gtest.h>

using namespace quendle;
using namespace Qt::Literals::StringLiterals;

namespace {

QList<ClockZone> zones(const QStringList &ids)
{
    QList<ClockZone> out;
    for (const QString &id : ids)
        out.append(ClockZone(WorldClock::cityName(id), id));
    return out;
}

QStringList ids(const QList<ClockZone> &list)
{
    QStringList out;
    for (const ClockZone &z : list)
        out.append(z.tzID);
    return out;
}

} // namespace

TEST(SettingsListEditsTest, CityNames)
{
    EXPECT_EQ(WorldClock::cityName(u"America/Los_Angeles"_s), u"Los Angeles"_s);
    EXPECT_EQ(WorldClock::cityName(u"America/Argentina/Buenos_Aires"_s), u"Buenos Aires"_s);
    EXPECT_EQ(WorldClock::cityName(u"UTC"_s), u"UTC"_s);
    EXPECT_EQ(WorldClock::cityName(u"Europe/Paris/"_s), u"Paris"_s);
}

TEST(SettingsListEditsTest, SearchZonesPrefersCityPrefixes)
{
    const QStringList all = {u"Europe/London"_s, u"America/Los_Angeles"_s, u"Europe/Andorra"_s, u"Asia/Tokyo"_s};
    EXPECT_EQ(WorldClock::searchZones(u"  an "_s, {}, 3, all),
              (QStringList{u"Europe/Andorra"_s, u"America/Los_Angeles"_s}));
    EXPECT_EQ(WorldClock::searchZones(u"AN"_s, {u"Europe/Andorra"_s}, 3, all), QStringList{u"America/Los_Angeles"_s});
    EXPECT_TRUE(WorldClock::searchZones(u"   "_s, {}, 3, all).isEmpty());
    // The region is never searched.
    EXPECT_TRUE(WorldClock::searchZones(u"europe"_s, {}, 3, all).isEmpty());

    const QStringList many = {u"A/Bo"_s, u"A/Ba"_s, u"A/Xb"_s, u"A/Bb"_s, u"A/Cb"_s};
    EXPECT_EQ(WorldClock::searchZones(u"b"_s, {}, 3, many), (QStringList{u"A/Ba"_s, u"A/Bb"_s, u"A/Bo"_s}));
    EXPECT_EQ(WorldClock::searchZones(u"b"_s, {}, 10, many).size(), 5);
}

TEST(SettingsListEditsTest, AddingZones)
{
    const QList<ClockZone> two = zones({u"Europe/London"_s, u"Asia/Tokyo"_s});
    const auto added = WorldClock::adding(two, u"America/Los_Angeles"_s);
    ASSERT_EQ(added.size(), 3);
    EXPECT_EQ(added.last().label, u"Los Angeles"_s);
    EXPECT_EQ(WorldClock::adding(two, u"Asia/Tokyo"_s), two);
    EXPECT_EQ(WorldClock::adding(two, u"Mars/Olympus_Mons"_s), two);
    EXPECT_EQ(WorldClock::adding(two, u""_s), two);

    QList<ClockZone> full;
    for (int i = 0; i < WorldClock::maxZones; ++i)
        full.append(ClockZone(QString::number(i), u"Etc/GMT+1"_s + QString::number(i)));
    EXPECT_EQ(WorldClock::adding(full, u"Europe/Paris"_s), full);
}

TEST(SettingsListEditsTest, RenamingTrimsAndFallsBackToTheCity)
{
    const QList<ClockZone> list = zones({u"Europe/London"_s, u"Asia/Tokyo"_s});
    EXPECT_EQ(WorldClock::renaming(list, u"Asia/Tokyo"_s, u"\t Office \t"_s).last().label, u"Office"_s);
    EXPECT_EQ(WorldClock::renaming(list, u"Asia/Tokyo"_s, u"   "_s).last().label, u"Tokyo"_s);
    EXPECT_EQ(WorldClock::renaming(list, u"Asia/Tokyo"_s, u"Two\nlines "_s).last().label, u"Two\nlines"_s);
    const QString fifty = QString(50, u'x');
    EXPECT_EQ(WorldClock::renaming(list, u"Asia/Tokyo"_s, fifty).last().label, QString(40, u'x'));
    EXPECT_EQ(WorldClock::renaming(list, u"Asia/Tokyo"_s, u"Office"_s).first(), list.first());
    EXPECT_EQ(WorldClock::renaming(list, u"Nowhere/City"_s, u"x"_s), list);
}

TEST(SettingsListEditsTest, MovingSwapsWithinBounds)
{
    const QList<ClockZone> list = zones({u"A/One"_s, u"A/Two"_s, u"A/Three"_s, u"A/Four"_s});
    EXPECT_EQ(WorldClock::moving(list, u"A/One"_s, -1), list);
    EXPECT_EQ(WorldClock::moving(list, u"A/Four"_s, 1), list);
    EXPECT_EQ(WorldClock::moving(list, u"A/Zero"_s, 1), list);
    EXPECT_EQ(ids(WorldClock::moving(list, u"A/Two"_s, 1)),
              (QStringList{u"A/One"_s, u"A/Three"_s, u"A/Two"_s, u"A/Four"_s}));
    // A larger offset swaps with the distant zone.
    EXPECT_EQ(ids(WorldClock::moving(list, u"A/One"_s, 3)),
              (QStringList{u"A/Four"_s, u"A/Two"_s, u"A/Three"_s, u"A/One"_s}));
}

TEST(SettingsListEditsTest, ToggledPorts)
{
    EXPECT_EQ(PortRules::toggled(3000, {3000, 8080, 3000}), QList<qint64>{8080});
    EXPECT_EQ(PortRules::toggled(5173, {8080}), (QList<qint64>{8080, 5173}));
    EXPECT_EQ(PortRules::toggled(0, {8080}), QList<qint64>{8080});
    EXPECT_EQ(PortRules::toggled(65536, {8080}), QList<qint64>{8080});
    EXPECT_EQ(PortRules::toggled(65535, {}), QList<qint64>{65535});

    QList<qint64> full;
    for (int p = 1; p <= PortRules::maxPorts; ++p)
        full.append(p);
    EXPECT_EQ(PortRules::toggled(9999, full), full);
    EXPECT_EQ(PortRules::toggled(1, full).size(), PortRules::maxPorts - 1);
}

TEST(SettingsListEditsTest, ClipboardExclusions)
{
    const QStringList list = {u"com.one"_s};
    EXPECT_EQ(ClipExclusion::adding(u"com.two"_s, list), (QStringList{u"com.one"_s, u"com.two"_s}));
    EXPECT_EQ(ClipExclusion::adding(u""_s, list), list);
    EXPECT_EQ(ClipExclusion::adding(u"com.one"_s, list), list);
    EXPECT_EQ(ClipExclusion::adding(QString(200, u'a'), list), list);
    EXPECT_EQ(ClipExclusion::adding(QString(199, u'a'), list).size(), 2);

    QStringList full;
    for (int i = 0; i < ClipExclusion::maxApps; ++i)
        full.append(u"com.app"_s + QString::number(i));
    EXPECT_EQ(ClipExclusion::adding(u"com.more"_s, full), full);
}
