#include "platform/linux/XdgAutostartLoginItem.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace quendle;

namespace {
unsigned modeOf(const QString &path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return 0;
    return info.st_mode & 07777;
}
} // namespace

TEST(XdgAutostartLoginItem, WritesAndRemovesAPrivateEntryUnderTheConfigHome)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QByteArray previous = qgetenv("XDG_CONFIG_HOME");
    const QString config = home.path() + QStringLiteral("/config");
    qputenv("XDG_CONFIG_HOME", config.toUtf8());

    XdgAutostartLoginItem item(QStringLiteral("/usr/bin/quendle"));
    EXPECT_EQ(XdgAutostartLoginItem::entryPath(), config + QStringLiteral("/autostart/quendle.desktop"));
    EXPECT_EQ(item.status(), LoginItemStatus::notRegistered);
    EXPECT_EQ(item.unregisterItem(), std::nullopt);

    EXPECT_EQ(item.registerItem(), std::nullopt);
    EXPECT_EQ(item.status(), LoginItemStatus::enabled);
    const QFileInfo file(XdgAutostartLoginItem::entryPath());
    EXPECT_EQ(modeOf(file.absoluteFilePath()), 0600);
    EXPECT_EQ(modeOf(file.absolutePath()), 0700);

    EXPECT_EQ(item.unregisterItem(), std::nullopt);
    EXPECT_FALSE(file.exists());
    EXPECT_EQ(item.status(), LoginItemStatus::notRegistered);

    // A path that cannot go into an Exec line is refused, and nothing is written.
    XdgAutostartLoginItem odd(QStringLiteral("/opt/a=b/quendle"));
    EXPECT_TRUE(odd.registerItem().has_value());
    EXPECT_FALSE(QFileInfo::exists(XdgAutostartLoginItem::entryPath()));

    qputenv("XDG_CONFIG_HOME", previous);
}
