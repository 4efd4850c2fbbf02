#include "WembrelClosedLidHelper/PeerCheck.h"

#include "TestFiles.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace quendle {
namespace {

using PeerCheck::Verdict;

TEST(PeerCheck, NeedsTheConsoleUserRunningAKnownExecutable)
{
    QTemporaryDir proc;
    writeFile(proc.filePath(QStringLiteral("42/exe")), "abc");
    const QByteArray abc = "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";
    PeerCheck::Policy policy{[] { return std::optional<uid_t>(1000); }, {abc}, proc.path()};

    EXPECT_EQ(PeerCheck::check(policy, PeerCheck::Peer{42, 1000}), Verdict::accepted);
    EXPECT_EQ(PeerCheck::check(policy, PeerCheck::Peer{42, 1001}), Verdict::notConsoleUser);
    EXPECT_EQ(PeerCheck::check(policy, PeerCheck::Peer{43, 1000}), Verdict::unknownExecutable);
    EXPECT_EQ(PeerCheck::check(policy, std::nullopt), Verdict::noCredentials);

    PeerCheck::Policy nobodyAtTheConsole = policy;
    nobodyAtTheConsole.consoleUid = [] { return std::optional<uid_t>(); };
    EXPECT_EQ(PeerCheck::check(nobodyAtTheConsole, PeerCheck::Peer{42, 1000}), Verdict::notConsoleUser);

    PeerCheck::Policy otherBuild = policy;
    otherBuild.allowedDigests = {QByteArray(64, '0')};
    EXPECT_EQ(PeerCheck::check(otherBuild, PeerCheck::Peer{42, 1000}), Verdict::unknownExecutable);

    PeerCheck::Policy noDigests = policy;
    noDigests.allowedDigests.clear();
    EXPECT_EQ(PeerCheck::check(noDigests, PeerCheck::Peer{42, 1000}), Verdict::noDigests);
    EXPECT_EQ(PeerCheck::describe(Verdict::noDigests), QStringLiteral("unsigned helper: refusing connections"));
}

} // namespace
} // namespace quendle
