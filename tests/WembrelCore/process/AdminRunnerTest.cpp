#include "WembrelCore/process/AdminRunner.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace quendle;
using namespace Qt::Literals::StringLiterals;
namespace AR = AdminRunner;

namespace {

const QString digest(64, u'a');

ProcessResult exited(int status, const QString &out = {}, const QString &err = {}, bool timedOut = false)
{
    ProcessResult r;
    r.status = status;
    r.stdout = out;
    r.stderr = err;
    r.timedOut = timedOut;
    return r;
}

} // namespace

TEST(AdminRunnerTest, FixedCommandsRunAFixedArgumentList)
{
    EXPECT_EQ(AR::invocation(AR::FlushDNS{}),
              (AR::Invocation{u"/usr/bin/pkexec"_s, {u"/usr/bin/resolvectl"_s, u"flush-caches"_s}}));
    EXPECT_EQ(AR::invocation(AR::SetDNS{u"wlp2s0"_s, {u"1.1.1.1"_s, u"2606:4700:4700:0000::1111"_s}}),
              (AR::Invocation{u"/usr/bin/pkexec"_s,
                              {u"/usr/bin/resolvectl"_s, u"dns"_s, u"wlp2s0"_s, u"1.1.1.1"_s, u"2606:4700:4700::1111"_s}}));
    EXPECT_EQ(AR::invocation(AR::SetDNS{u"eth0"_s, {}})->arguments,
              (QStringList{u"/usr/bin/resolvectl"_s, u"revert"_s, u"eth0"_s}));
    EXPECT_EQ(AR::prompt(AR::FlushDNS{}), u"Quendle wants to flush the DNS cache."_s);
}

TEST(AdminRunnerTest, UserTextOnlyEverArrivesAsPositionalArguments)
{
    const auto call = AR::invocation(AR::MaintenanceRemoval{{u"/opt/Some App"_s, u"/etc/xdg/autostart/x.desktop"_s}});
    ASSERT_TRUE(call);
    ASSERT_GE(call->arguments.size(), 6);
    EXPECT_EQ(call->arguments.mid(0, 2), (QStringList{u"/bin/sh"_s, u"-c"_s}));
    EXPECT_FALSE(call->arguments[2].contains(u"Some App"_s)) << "the script itself is constant";
    EXPECT_EQ(call->arguments.mid(4), (QStringList{u"/opt/Some App"_s, u"/etc/xdg/autostart/x.desktop"_s}));

    const auto install = AR::invocation(AR::InstallHelper{u"/opt/quendle/helper"_s, u"/opt/quendle/helper.service"_s,
                                                          u"/opt/quendle/helper.socket"_s, digest, digest, digest});
    ASSERT_TRUE(install);
    EXPECT_EQ(install->arguments.mid(4), (QStringList{u"/opt/quendle/helper"_s, u"/opt/quendle/helper.service"_s,
                                                      u"/opt/quendle/helper.socket"_s, digest, digest, digest}));
}

TEST(AdminRunnerTest, BadArgumentsAreRefusedBeforeAnythingStarts)
{
    const QList<AR::Command> bad{
        AR::SetDNS{u"-rf"_s, {u"1.1.1.1"_s}},
        AR::SetDNS{u"eth0; reboot"_s, {u"1.1.1.1"_s}},
        AR::SetDNS{u"eth0"_s, {u"1.1.1.1; reboot"_s}},
        AR::SetDNS{u"eth0"_s, {u"one.one.one.one"_s}},
        AR::MaintenanceRemoval{{}},
        AR::MaintenanceRemoval{{u"/home/ada/.ssh"_s}},
        AR::MaintenanceRemoval{{u"/opt/"_s}},
        AR::MaintenanceRemoval{{u"/opt/../etc/shadow"_s}},
        AR::MaintenanceRemoval{{u"/opt/app\"x"_s}},
        AR::MaintenanceRemoval{{u"/opt/app\nrm -rf /"_s}},
        AR::MaintenanceRemoval{{u"opt/relative"_s}},
        AR::InstallHelper{u"relative/helper"_s, u"/opt/u"_s, u"/opt/s"_s, digest, digest, digest},
        AR::InstallHelper{u"/opt/helper"_s, u"/opt/u"_s, u"/opt/s"_s, u"ABC"_s, digest, digest},
        AR::InstallHelper{u"/opt/helper"_s, u"/opt/u"_s, u"/opt/s"_s, digest, digest, digest.toUpper()},
        AR::InstallHelper{u"/opt/helper"_s, u"/opt/u"_s, u"/opt/s\""_s, digest, digest, digest},
    };
    int ran = 0;
    const AR::SyncRunner runner = [&](const QString &, const QStringList &, double) {
        ++ran;
        return exited(0);
    };
    for (const AR::Command &c : bad) {
        EXPECT_FALSE(AR::invocation(c));
        EXPECT_EQ(AR::runSync(c, runner), AR::refused());
    }
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(AR::refused().result.text, u"Refused an unexpected command."_s);
}

TEST(AdminRunnerTest, ResultMapping)
{
    using O = AR::Outcome;
    const QString longErr = QString(340, u'x') + QString(160, u'y');
    const QList<std::pair<ProcessResult, AR::Answer>> cases{
        {exited(0, u"moved /opt/a\n"_s), {{O::ok, {}}, u"moved /opt/a\n"_s}},
        {exited(126, u"out"_s), {{O::cancelled, {}}, {}}},
        {exited(126, {}, {}, true), {{O::cancelled, {}}, {}}},
        {exited(-2, u"partial"_s, {}, true), {{O::failed, u"The request timed out."_s}, {}}},
        {exited(1, u"out"_s, longErr), {{O::failed, QString(160, u'y')}, u"out"_s}},
        {exited(1, u"out"_s, u" \n\t "_s), {{O::failed, u"The command failed."_s}, u"out"_s}},
    };
    for (const auto &[result, expected] : cases)
        EXPECT_EQ(AR::answer(result), expected) << result.status;
}

namespace {

// Runs the root removal script here, as this user, with its Trash in `trash`.
QString runRemoval(const QStringList &paths, const QString &trash)
{
    QString script = AR::invocation(AR::MaintenanceRemoval{{u"/opt/x"_s}})->arguments.at(2);
    script.replace(u"trash=/root/.local/share/Trash"_s, u"trash="_s + trash);
    QProcess sh;
    sh.start(u"/bin/sh"_s, QStringList{u"-c"_s, script, u"quendle-admin"_s} + paths);
    sh.waitForFinished(30000);
    return QString::fromUtf8(sh.readAllStandardOutput());
}

// Every folder from the path up to / is root's and writable by root alone.
bool rootOnlyChain(QString path)
{
    while (true) {
        struct stat st {};
        if (::lstat(QFile::encodeName(path).constData(), &st) != 0 || S_ISLNK(st.st_mode) || st.st_uid != 0
            || (st.st_mode & 022) != 0)
            return false;
        if (path == u"/"_s)
            return true;
        path = QFileInfo(path).absolutePath();
    }
}

} // namespace

TEST(AdminRunnerTest, RemovalSkipsPathsThroughLinksAndFoldersOthersMayWrite)
{
    QTemporaryDir dir;
    QTemporaryDir trash;
    const QString real = dir.filePath(u"real"_s);
    ASSERT_TRUE(QDir().mkpath(real));
    ::chmod(QFile::encodeName(dir.path()).constData(), 0755);
    QFile(real + u"/victim"_s).open(QIODevice::WriteOnly);
    ASSERT_TRUE(QFile::link(real, dir.filePath(u"link"_s)));

    // The last component is no link, but a parent is.
    const QString viaLink = dir.filePath(u"link/victim"_s);
    const QString underTmp = real + u"/victim"_s;
    const QString out = runRemoval({viaLink, underTmp}, trash.path());
    EXPECT_TRUE(out.contains(u"skipped "_s + viaLink + u"\n"_s)) << out.toStdString();
    // The temporary folder is everyone's: a parent could be swapped for a link.
    EXPECT_TRUE(out.contains(u"skipped "_s + underTmp + u"\n"_s)) << out.toStdString();
    EXPECT_TRUE(QFile::exists(underTmp));

    // A path under folders only root may change is moved (checkable only as root).
    const QString here = QCoreApplication::applicationDirPath();
    if (::getuid() == 0 && rootOnlyChain(here)) {
        QTemporaryDir safe(here + u"/removal-XXXXXX"_s);
        ::chmod(QFile::encodeName(safe.path()).constData(), 0755);
        const QString target = safe.path() + u"/leftover"_s;
        QFile(target).open(QIODevice::WriteOnly);
        const QString moved = runRemoval({target}, trash.path());
        EXPECT_EQ(moved, u"moved "_s + target + u"\n"_s);
        EXPECT_FALSE(QFile::exists(target));
    }
}
