#include "WembrelCore/maintenance/Uninstall.h"

#include "WembrelCore/integrations/KnownPaths.h"
#include "WembrelCore/network/CloudflareDNS.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace quendle;
using namespace Qt::Literals::StringLiterals;
using Uninstall::DNSRestore;
using Uninstall::Item;

namespace {

QStringList itemTitles(const QList<Item> &items)
{
    QStringList out;
    for (const Item &item : items)
        out.append(item.title);
    return out;
}

// Local files with chosen operations failing.
class FailingFiles final : public Uninstall::Files {
public:
    QSet<QString> failMove;
    QSet<QString> failRemove;
    QSet<QString> failMakeFolder;

    std::optional<QStringList> list(const QString &folder) const override { return local().list(folder); }
    bool exists(const QString &path) const override { return local().exists(path); }
    bool makeFolder(const QString &path) override
    {
        return !failMakeFolder.contains(path) && local().makeFolder(path);
    }
    bool move(const QString &from, const QString &to) override
    {
        return !failMove.contains(from) && local().move(from, to);
    }
    bool remove(const QString &path) override { return !failRemove.contains(path) && local().remove(path); }

private:
    static Uninstall::Files &local() { return Uninstall::localFiles(); }
};

class UninstallFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        for (const char *name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
            qunsetenv(name);
        home = m_dir.path() + u"/home"_s;
        support = home + u"/.local/share/Quendle"_s;
        QDir().mkpath(support);
    }

    void touch(const QString &path)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
    }

    QStringList entries(const QString &folder) const
    {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }

    QString home;
    QString support;
    QStringList discarded;
    Uninstall::Discard discardOk = [this](const QString &folder) {
        discarded.append(folder);
        return QDir(folder).removeRecursively();
    };

private:
    QTemporaryDir m_dir;
};

} // namespace

TEST(UninstallTest, PlanWithNothingExtra)
{
    const auto plan = Uninstall::plan({}, false, false, u"1.2 GB"_s, false, {}, false, false, false);
    EXPECT_TRUE(plan.integrations.isEmpty());
    ASSERT_EQ(plan.onMac.size(), 1);
    EXPECT_EQ(plan.onMac[0].title, u"Permissions"_s);
    ASSERT_EQ(plan.data.size(), 2);
    EXPECT_EQ(plan.data[0], (Item{u"Settings"_s, u"Every preference, the menu bar and notch layout."_s}));
    EXPECT_EQ(plan.data[1].title, u"Clipboard history, notes, pet chat, inbox and caches"_s);
    EXPECT_EQ(plan.data[1].detail,
              u"Moved to the Trash: "_s + KnownPaths::appSupportDisplay() + u" \u00B7 1.2 GB"_s);
}

TEST(UninstallTest, PlanWithEverything)
{
    const QList<Item> integrations = {{u"Claude Code hooks"_s, u"~/.claude/settings.json"_s}};
    const QList<DNSRestore> dns = {{u"Wi-Fi"_s, {u"192.168.1.1"_s, u"1.0.0.2"_s}}, {u"Ethernet"_s, {}}};
    const auto plan = Uninstall::plan(integrations, true, true, u"3 MB"_s, true, dns, true, true, true);
    EXPECT_EQ(plan.integrations, integrations);
    EXPECT_EQ(itemTitles(plan.onMac), (QStringList{u"Closed-lid helper"_s, u"DNS on Wi-Fi"_s, u"DNS on Ethernet"_s,
                                               u"Desktop icons"_s, u"Login item"_s, u"Permissions"_s}));
    EXPECT_EQ(plan.onMac[1].detail, u"Back to 192.168.1.1, 1.0.0.2. Asks for your computer password."_s);
    EXPECT_EQ(plan.onMac[2].detail, u"Back to automatic, from your router. Asks for your computer password."_s);
    EXPECT_EQ(itemTitles(plan.data), (QStringList{u"Settings"_s, u"Pet chat, inbox and caches"_s, u"Telegram bot"_s,
                                              u"Old wEmbrel data"_s}));
    // Keeping notes never shows the size.
    EXPECT_EQ(plan.data[1].detail, u"Moved to the Trash. Your notes and clipboard history stay in "_s
                                       + KnownPaths::appSupportDisplay() + u"."_s);
    EXPECT_TRUE(plan.data[3].detail.startsWith(u"Moved to the Trash: "_s));
    EXPECT_TRUE(plan.data[3].detail.endsWith(u"/wEmbrel, and the wEmbrel settings."_s));
    EXPECT_EQ(plan.onMac[0].id(), u"Closed-lid helperAsks for your computer password once."_s);
}

TEST(UninstallTest, DnsRestoresOnlyWhileTheSwitchHolds)
{
    const QString resolver = CloudflareDNS::servers().first();
    const QMap<QString, QStringList> backups = {
        {u"Wi-Fi"_s, {u"8.8.8.8"_s}},  {u"Ethernet"_s, {}},          {u"Gone"_s, {u"9.9.9.9"_s}},
        {u"Empty"_s, {u"1.1.1.9"_s}}, {u"Changed"_s, {u"4.4.4.4"_s}}, {u"Missing"_s, {u"5.5.5.5"_s}},
    };
    const QStringList listed = {u"Wi-Fi"_s, u"Ethernet"_s, u"Empty"_s, u"Changed"_s, u"Missing"_s};
    const QMap<QString, QStringList> current = {
        {u"Wi-Fi"_s, {resolver, u"x"_s}}, {u"Ethernet"_s, {resolver}}, {u"Gone"_s, {resolver}},
        {u"Empty"_s, {}},                 {u"Changed"_s, {u"10.0.0.1"_s, resolver}},
    };
    EXPECT_EQ(Uninstall::dnsRestores(backups, listed, current),
              (QList<DNSRestore>{{u"Ethernet"_s, {}}, {u"Wi-Fi"_s, {u"8.8.8.8"_s}}}));
}

TEST(UninstallTest, DesktopIconsComeBackOnlyWhenQuendleHidThem)
{
    const struct {
        QVariant current;
        std::optional<QString> original;
        bool restores;
    } cases[] = {
        {QVariant(false), std::nullopt, false},
        {QVariant(false), u"false"_s, false},
        {QVariant(false), u"true"_s, true},
        {QVariant(0), u"1"_s, true},
        {QVariant(u"NO"_s), u"true"_s, true},
        {QVariant(), u"true"_s, false},
        {QVariant(true), u"true"_s, false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Uninstall::restoresDesktopIcons(c.current, c.original), c.restores) << c.current.toString().toStdString();
}

TEST(UninstallTest, MovesItselfOnlyFromApplicationsFolders)
{
    EXPECT_TRUE(Uninstall::movesItself(u"/Applications/Quendle.app"_s, u"/home/me"_s));
    EXPECT_TRUE(Uninstall::movesItself(u"/home/me/Applications/Quendle.app"_s, u"/home/me"_s));
    EXPECT_FALSE(Uninstall::movesItself(u"/usr/bin/quendle"_s, u"/home/me"_s));
    EXPECT_FALSE(Uninstall::movesItself(u"/home/me/ApplicationsX/Quendle.app"_s, u"/home/me"_s));
}

TEST_F(UninstallFilesTest, LeftoversMatchTheIdentifierOrItsDottedNames)
{
    const QString id = u"com.quendle.app"_s;
    touch(home + u"/.cache/com.quendle.app/a"_s);
    touch(home + u"/.cache/com.quendle.app.helper"_s);
    touch(home + u"/.cache/com.quendle.apple"_s);
    touch(home + u"/.cache/other"_s);
    touch(home + u"/.config/autostart/com.quendle.app.desktop"_s);
    touch(home + u"/.config/autostart/other.desktop"_s);
    touch(home + u"/.local/share/com.quendle.app/x"_s);
    touch(home + u"/.config/Quendle/com.quendle.app.json"_s);
    touch(home + u"/.config/Quendle/com.wembrel.app.json"_s);

    EXPECT_EQ(Uninstall::leftovers(home, id, Uninstall::localFiles()),
              (QStringList{home + u"/.cache/com.quendle.app"_s, home + u"/.cache/com.quendle.app.helper"_s,
                           home + u"/.config/Quendle/com.quendle.app.json"_s,
                           home + u"/.config/autostart/com.quendle.app.desktop"_s,
                           home + u"/.local/share/com.quendle.app"_s}));
}

TEST_F(UninstallFilesTest, BlankOrPathLikeIdentifiersSelectNothing)
{
    touch(home + u"/.cache/.hidden"_s);
    touch(home + u"/.cache/thing"_s);
    touch(home + u"/.config/autostart/x.desktop"_s);
    for (const QString &id : {u""_s, u"."_s, u".."_s, u"../.cache"_s, u"com/quendle"_s, u"com..app"_s, u"/"_s})
        EXPECT_TRUE(Uninstall::leftovers(home, id, Uninstall::localFiles()).isEmpty()) << id.toStdString();
}

TEST_F(UninstallFilesTest, RemoveDataMovesEverythingIntoOneFolderAndDiscardsIt)
{
    touch(support + u"/alerts.json"_s);
    touch(support + u"/notes/a.md"_s);
    touch(support + u"/clipboard/history.json"_s);
    touch(home + u"/.cache/com.quendle.app/c"_s);

    const QStringList failed =
        Uninstall::removeData(support, home, u"com.quendle.app"_s, false, discardOk, Uninstall::localFiles());
    EXPECT_TRUE(failed.isEmpty()) << failed.join(u", "_s).toStdString();
    EXPECT_EQ(discarded, QStringList{support + u"/Quendle data"_s});
    EXPECT_FALSE(QFileInfo::exists(support)); // emptied, so removed
    EXPECT_FALSE(QFileInfo::exists(home + u"/.cache/com.quendle.app"_s));
}

TEST_F(UninstallFilesTest, RemoveDataKeepsNotesAndTheFolder)
{
    touch(support + u"/alerts.json"_s);
    touch(support + u"/notes/a.md"_s);
    touch(support + u"/clipboard/history.json"_s);

    Uninstall::Discard keepBin = [this](const QString &folder) {
        discarded.append(folder);
        return true; // the bin stays where it is
    };
    const QStringList failed =
        Uninstall::removeData(support, home, u"com.quendle.app"_s, true, keepBin, Uninstall::localFiles());
    EXPECT_TRUE(failed.isEmpty());
    EXPECT_EQ(entries(support), (QStringList{u"Quendle data"_s, u"clipboard"_s, u"notes"_s}));
    EXPECT_EQ(entries(support + u"/Quendle data"_s), QStringList{u"alerts.json"_s});
}

TEST_F(UninstallFilesTest, RemoveDataWithOnlyTheBinMovesNothing)
{
    QDir().mkpath(support + u"/Quendle data"_s);
    const QStringList failed =
        Uninstall::removeData(support, home, u"com.quendle.app"_s, false, discardOk, Uninstall::localFiles());
    EXPECT_TRUE(failed.isEmpty());
    EXPECT_TRUE(discarded.isEmpty());
    EXPECT_TRUE(QFileInfo(support).isDir());
}

TEST_F(UninstallFilesTest, RemoveDataReportsFailuresAndGoesOn)
{
    touch(support + u"/a.json"_s);
    touch(support + u"/b.json"_s);
    touch(home + u"/.cache/com.quendle.app"_s);
    touch(home + u"/.cache/com.quendle.app.x"_s);

    FailingFiles fm;
    fm.failMove.insert(support + u"/a.json"_s);
    fm.failRemove.insert(home + u"/.cache/com.quendle.app"_s);
    Uninstall::Discard refuse = [](const QString &) { return false; };
    const QStringList failed = Uninstall::removeData(support, home, u"com.quendle.app"_s, false, refuse, fm);
    EXPECT_EQ(failed, (QStringList{support + u"/a.json"_s, support + u"/Quendle data"_s,
                                   home + u"/.cache/com.quendle.app"_s}));
    EXPECT_TRUE(QFileInfo::exists(support + u"/Quendle data/b.json"_s));
    EXPECT_FALSE(QFileInfo::exists(home + u"/.cache/com.quendle.app.x"_s));

    // A bin that cannot be made: nothing moves.
    FailingFiles noBin;
    noBin.failMakeFolder.insert(support + u"/Quendle data"_s);
    QDir(support + u"/Quendle data"_s).removeRecursively();
    EXPECT_EQ(Uninstall::removeData(support, home, u"com.quendle.app"_s, false, discardOk, noBin),
              QStringList{support + u"/Quendle data"_s});
    EXPECT_TRUE(QFileInfo::exists(support + u"/a.json"_s));
    EXPECT_TRUE(discarded.isEmpty());
}

TEST_F(UninstallFilesTest, LegacyDataIsDiscardedAndTheRestDeleted)
{
    const QString legacyData = home + u"/.local/share/wEmbrel"_s;
    const QString legacyPrefs = home + u"/.config/Quendle/com.wembrel.app.json"_s;
    touch(legacyData + u"/notes/n.md"_s);
    touch(legacyPrefs);
    touch(home + u"/.config/Quendle/com.quendle.app.json"_s);
    touch(home + u"/.cache/com.wembrel.app"_s);
    touch(home + u"/.cache/com.quendle.app"_s);

    EXPECT_EQ(Uninstall::legacyLeftovers(home, Uninstall::localFiles()),
              (QStringList{legacyData, legacyPrefs, home + u"/.cache/com.wembrel.app"_s}));

    FailingFiles fm;
    fm.failRemove.insert(legacyPrefs);
    EXPECT_EQ(Uninstall::removeLegacy(home, discardOk, fm), QStringList{legacyPrefs});
    EXPECT_EQ(discarded, QStringList{legacyData});
    EXPECT_FALSE(QFileInfo::exists(home + u"/.cache/com.wembrel.app"_s));
    EXPECT_TRUE(QFileInfo::exists(home + u"/.cache/com.quendle.app"_s));
    EXPECT_TRUE(QFileInfo::exists(home + u"/.config/Quendle/com.quendle.app.json"_s));
    EXPECT_TRUE(Uninstall::legacyLeftovers(home + u"/nobody"_s, Uninstall::localFiles()).isEmpty());
}
