#include "WembrelCore/integrations/KnownPaths.h"

#include <gtest/gtest.h>

using namespace quendle;
using namespace Qt::Literals::StringLiterals;

TEST(KnownPathsTest, DataFolderKeepsDevelopmentBuildsApart)
{
    const struct {
        std::optional<QString> id;
        QString folder;
    } cases[] = {
        {std::nullopt, u"Quendle"_s},
        {u"com.quendle.app"_s, u"Quendle"_s},
        {u"com.quendle.app."_s, u"Quendle"_s},
        {u"com.quendle.app.dev"_s, u"Quendle-dev"_s},
        {u"com.quendle.app.dev-2"_s, u"Quendle-dev-2"_s},
        {u"com.quendle.app.\u00E9t\u00E9"_s, u"Quendle-\u00E9t\u00E9"_s},
        {u"com.quendle.app.a.b"_s, u"Quendle"_s},
        {u"com.quendle.app.../x"_s, u"Quendle"_s},
        {u"org.other.app.dev"_s, u"Quendle"_s},
    };
    for (const auto &c : cases)
        EXPECT_EQ(KnownPaths::dataFolder(c.id), c.folder) << c.id.value_or(u"<none>"_s).toStdString();
}

TEST(KnownPathsTest, BaseFoldersFollowTheirVariablesWhenAbsolute)
{
    qunsetenv("XDG_DATA_HOME");
    EXPECT_EQ(KnownPaths::dataHome(u"/home/me"_s), u"/home/me/.local/share"_s);
    qputenv("XDG_DATA_HOME", "relative/path");
    EXPECT_EQ(KnownPaths::dataHome(u"/home/me"_s), u"/home/me/.local/share"_s);
    qputenv("XDG_CACHE_HOME", "/var/cache/me/");
    EXPECT_EQ(KnownPaths::cacheHome(u"/home/me"_s), u"/var/cache/me"_s);
    qunsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(KnownPaths::configHome(u"/home/me"_s), u"/home/me/.config"_s);
}

TEST(KnownPathsTest, DisplayShortensOnlyTheHomeFolder)
{
    EXPECT_EQ(KnownPaths::display(u"/home/me/.local/share/Quendle"_s, u"/home/me"_s), u"~/.local/share/Quendle"_s);
    EXPECT_EQ(KnownPaths::display(u"/home/me"_s, u"/home/me"_s), u"~"_s);
    EXPECT_EQ(KnownPaths::display(u"/home/meta/x"_s, u"/home/me"_s), u"/home/meta/x"_s);
    EXPECT_TRUE(KnownPaths::appSupportDisplay().endsWith(u"/"_s + KnownPaths::dataFolder()));
}
