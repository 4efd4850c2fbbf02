#include "WembrelCore/calendar/BrewTool.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quendle;

namespace {
QString makePrefix(const QTemporaryDir &root, const QString &name, bool withBrew)
{
    const QString prefix = root.filePath(name);
    QDir().mkpath(prefix + "/bin");
    if (withBrew) {
        QFile brew(prefix + "/bin/brew");
        brew.open(QIODevice::WriteOnly);
    }
    return prefix;
}
} // namespace

TEST(BrewTool, FindPrefixPrefersTheEnvironmentAndElseTheDefaults)
{
    QTemporaryDir root;
    const QString first = makePrefix(root, "first", false);
    const QString second = makePrefix(root, "second", true);
    const QString third = makePrefix(root, "third", true);
    const QString given = makePrefix(root, "given", true);
    const QStringList defaults{first, second, third};
    const QString key = QStringLiteral("HOMEBREW_PREFIX");

    EXPECT_EQ(BrewTool::findPrefix({}, defaults), second);
    EXPECT_EQ(BrewTool::findPrefix({{key, QString()}}, defaults), second);
    EXPECT_EQ(BrewTool::findPrefix({{key, given}}, defaults), given);
    // A set prefix without brew gives nothing; the defaults are not tried.
    EXPECT_EQ(BrewTool::findPrefix({{key, first}}, defaults), std::nullopt);
    EXPECT_EQ(BrewTool::findPrefix({}, {first}), std::nullopt);
}
