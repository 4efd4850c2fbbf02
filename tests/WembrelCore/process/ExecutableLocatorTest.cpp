#include "WembrelCore/process/ExecutableLocator.h"
#include "WembrelCore/process/SystemTool.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quendle;

namespace {

const QStringList systemFolders{"/usr/bin", "/bin", "/usr/sbin", "/sbin"};

void makeFile(const QString &path, bool executable)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n");
    file.close();
    file.setPermissions(executable ? (QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)
                                   : (QFile::ReadOwner | QFile::WriteOwner));
}

} // namespace

TEST(ExecutableLocator, SearchPathsOrderPrefixAndCandidates)
{
    const auto none = [](const QString &) { return false; };
    const auto all = [](const QString &) { return true; };

    EXPECT_EQ(ExecutableLocator::computeSearchPaths("/home/u", std::nullopt, none), systemFolders);
    EXPECT_EQ(ExecutableLocator::computeSearchPaths("/home/u", QStringLiteral("/usr/local"), none),
              (systemFolders + QStringList{"/usr/local/bin", "/usr/local/sbin"}));

    const QStringList expectedAll = systemFolders + QStringList{
        "/opt/homebrew/bin", "/opt/homebrew/sbin",
        "/opt/local/bin", "/home/u/.nix-profile/bin", "/nix/var/nix/profiles/default/bin",
        "/run/current-system/sw/bin", "/home/u/.local/share/mise/shims", "/home/u/.asdf/shims",
        "/home/u/.volta/bin", "/home/u/.orbstack/bin", "/Applications/Docker.app/Contents/Resources/bin",
        "/home/u/.docker/bin", "/home/u/.rd/bin", "/home/u/.local/bin", "/home/u/.bun/bin",
        "/home/u/.cargo/bin", "/home/u/go/bin"};
    EXPECT_EQ(ExecutableLocator::computeSearchPaths("/home/u", QStringLiteral("/opt/homebrew"), all), expectedAll);

    // A prefix that is also a candidate keeps only its first place.
    const QStringList withLocal =
        ExecutableLocator::computeSearchPaths("/home/u", QStringLiteral("/opt/local"), all);
    EXPECT_EQ(withLocal.count("/opt/local/bin"), 1);
    EXPECT_EQ(withLocal.indexOf("/opt/local/bin"), 4);
    EXPECT_EQ(withLocal.at(6), QStringLiteral("/home/u/.nix-profile/bin"));
}

TEST(ExecutableLocator, FindTakesTheFirstExecutableFile)
{
    QTemporaryDir first;
    QTemporaryDir second;
    makeFile(first.filePath("tool"), true);
    makeFile(second.filePath("tool"), true);
    makeFile(first.filePath("plain"), false);
    makeFile(second.filePath("plain"), true);
    QDir(first.path()).mkdir("folder");
    makeFile(second.filePath("folder"), true);
    const QStringList folders{first.path(), second.path()};

    EXPECT_EQ(ExecutableLocator::find("tool", folders), first.filePath("tool"));
    EXPECT_EQ(ExecutableLocator::find("plain", folders), second.filePath("plain"));
    EXPECT_EQ(ExecutableLocator::find("folder", folders), second.filePath("folder"));
    for (const QString &name : {QString(), QStringLiteral("missing"), QStringLiteral("./tool"),
                                first.filePath("tool")})
        EXPECT_EQ(ExecutableLocator::find(name, folders), std::nullopt) << name.toStdString();
}

TEST(ExecutableLocator, RealSearchPathsStartWithTheSystemFolders)
{
    const QStringList &paths = ExecutableLocator::searchPaths();
    EXPECT_EQ(paths.mid(0, 4), systemFolders);
    EXPECT_EQ(ExecutableLocator::searchPathVariable(), paths.join(':').toUtf8());
    EXPECT_EQ(ExecutableLocator::find("sh"), QStringLiteral("/usr/bin/sh"));
}

TEST(SystemTool, RawValuesAndPaths)
{
    const auto cases = SystemTools::allCases();
    ASSERT_EQ(cases.size(), 9u);
    EXPECT_EQ(cases.front(), SystemTool::lsof);
    EXPECT_EQ(cases.back(), SystemTool::open);
    for (SystemTool tool : cases) {
        EXPECT_EQ(SystemTools::fromRawValue(SystemTools::rawValue(tool)), tool);
        EXPECT_TRUE(SystemTools::path(tool).startsWith(QLatin1String("/usr/bin/")));
    }
    EXPECT_EQ(SystemTools::fromRawValue("sw_vers"), SystemTool::sw_vers);
    EXPECT_EQ(SystemTools::path(SystemTool::sw_vers), QStringLiteral("/usr/bin/sw_vers"));
    EXPECT_EQ(SystemTools::fromRawValue("SW_VERS"), std::nullopt);
    EXPECT_EQ(SystemTools::fromRawValue(""), std::nullopt);
}
