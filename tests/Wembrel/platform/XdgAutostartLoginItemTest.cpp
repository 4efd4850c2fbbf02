#include "Wembrel/platform/linux/XdgAutostartLoginItem.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

using namespace quendle;
using namespace Qt::Literals::StringLiterals;

TEST(XdgAutostartLoginItemTest, EntryMarksTheLaunchAndQuotesThePath)
{
    // Quoting escapes " ` $ \ with a backslash; the string value then doubles
    // every backslash, and a line break is written as an escape.
    const struct {
        QString path;
        QString exec;
    } cases[] = {
        {u"/opt/My \"Apps\"/quendle"_s, u"\"/opt/My \\\\\"Apps\\\\\"/quendle\""_s},
        {u"/opt/a\\b/quendle"_s, u"\"/opt/a\\\\\\\\b/quendle\""_s},
        {u"/opt/$x/q\nExec=evil"_s, u"\"/opt/\\\\$x/q\\nExec=evil\""_s},
    };
    for (const auto &c : cases) {
        const QString text = XdgAutostartLoginItem::entry(c.path);
        EXPECT_TRUE(text.contains(u"\nExec=env QUENDLE_LOGIN_LAUNCH=1 "_s + c.exec + u"\n"_s)) << text.toStdString();
        EXPECT_EQ(text.count(u'\n'), 7) << text.toStdString();
    }
    const QString text = XdgAutostartLoginItem::entry(u"/opt/quendle"_s);
    EXPECT_TRUE(text.startsWith(u"[Desktop Entry]\nType=Application\n"_s));
    EXPECT_FALSE(XdgAutostartLoginItem::entry(u"/x/50%/q"_s).contains(u"50%/"_s));
}

TEST(XdgAutostartLoginItemTest, RegisterAndUnregister)
{
    QTemporaryDir config;
    XdgAutostartLoginItem item(config.path(), u"/usr/bin/quendle"_s);
    EXPECT_EQ(item.status(), LoginItemService::Status::notRegistered);
    EXPECT_EQ(item.registerItem(), std::nullopt);
    EXPECT_EQ(item.status(), LoginItemService::Status::enabled);
    EXPECT_TRUE(QFile::exists(config.filePath(u"autostart/com.quendle.app.desktop"_s)));

    // A user who switched the entry off in the desktop's own settings.
    QFile f(item.entryPath());
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write("Hidden=true\n");
    f.close();
    EXPECT_EQ(item.status(), LoginItemService::Status::notRegistered);

    EXPECT_EQ(item.unregisterItem(), std::nullopt);
    EXPECT_EQ(item.unregisterItem(), std::nullopt) << "removing twice is fine";
    EXPECT_FALSE(QFile::exists(item.entryPath()));
}
