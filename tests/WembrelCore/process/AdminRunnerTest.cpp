#include "WembrelCore/process/AdminRunner.h"

#include <gtest/gtest.h>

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
