#include "WembrelCore/runtime/DevServerClassifier.h"

#include <QDir>

#include <gtest/gtest.h>
#include <unistd.h>

using namespace quendle;

TEST(DevServerClassifier, PortCategories)
{
    for (const int port : { 3000, 4200, 5173, 5999, 6006, 8080, 19006, 1313 })
        EXPECT_EQ(DevServerClassifier::category(port, "x"), PortCategory::web) << port;
    for (const int port : { 5037, 19007, 2999, 6000, 9000, 80, 49151, 9229 })
        EXPECT_EQ(DevServerClassifier::category(port, "x"), PortCategory::dev) << port;
    for (const int port : { 5432, 3306, 8086, 8123 })
        EXPECT_EQ(DevServerClassifier::category(port, "x"), PortCategory::database) << port;
    for (const int port : { 49152, 65535 })
        EXPECT_EQ(DevServerClassifier::category(port, "x"), PortCategory::system) << port;
    EXPECT_EQ(DevServerClassifier::category(3000, "PostGres"), PortCategory::database);
    EXPECT_FALSE(DevServerClassifier::isDevServer("PostGres", "/usr/bin/node", { "node" }, ::getuid(), 3000));
}

TEST(DevServerClassifier, RuntimeOfAProcess)
{
    const QString home = QDir::homePath();
    struct Case {
        QString name;
        QStringList argv;
        std::optional<Runtime> runtime;
    };
    const QList<Case> cases {
        { "python3", { "/usr/bin/python3" }, Runtime::python },
        { "node", { "/usr/libexec/node" }, std::nullopt },
        { "node", { "/Applications/Some.app/Contents/MacOS/node" }, std::nullopt },
        { "swift", { "/Applications/Xcode.app/Contents/Developer/usr/bin/swift" }, std::nullopt },
        { "ruby", { "/Applications/Xcode.app/Contents/Developer/usr/bin/ruby" }, Runtime::ruby },
        { "node", { "/usr/local/bin/ruby" }, Runtime::ruby },
        { "mytool", { home + "/src/app/target/mytool" }, Runtime::other },
        { "mytool", { home + "/Library/x/mytool" }, std::nullopt },
        { "mytool", { home + "/Applications/mytool" }, std::nullopt },
        { "mytool", { home + "/Tools/X.app/mytool" }, std::nullopt },
        { "mytool", { "/opt/mytool" }, std::nullopt },
        { "Deno", {}, Runtime::deno },
        { "beam.smp", { "/opt/erl/beam.smp" }, Runtime::elixir },
    };
    for (const Case &c : cases)
        EXPECT_EQ(DevServerClassifier::runtime(c.name, c.argv), c.runtime) << c.argv.join(' ').toStdString();
    // With no arguments the executable path stands in for them.
    EXPECT_TRUE(DevServerClassifier::isDevServer("x", "/usr/bin/node", {}, ::getuid(), 3000));
    EXPECT_FALSE(DevServerClassifier::isDevServer("node", "/usr/bin/node", { "node" }, ::getuid() + 1, 3000));
    EXPECT_FALSE(
        DevServerClassifier::isDevServer("x", "/usr/lib/systemd/systemd-resolved", { "node" }, ::getuid(), 3000));
}

TEST(DevServerClassifier, FrameworkOfACommand)
{
    struct Case {
        QStringList argv;
        QSet<QString> dependencies;
        QSet<QString> files;
        Framework framework;
    };
    const QList<Case> cases {
        { { "node", "/p/node_modules/.bin/next", "dev" }, {}, {}, Framework::nextjs },
        { { "ng", "serve" }, {}, {}, Framework::angular },
        { { "ng", "build" }, {}, {}, Framework::other },
        { { "node", "/p/ng", "build" }, {}, {}, Framework::node },
        { { "python", "manage.py", "runserver" }, {}, {}, Framework::django },
        { { "python", "manage.py", "migrate" }, {}, {}, Framework::python },
        { { "python", "manage.py", "migrate" }, {}, { "manage.py" }, Framework::django },
        { { "node", "storybook", "vite" }, {}, {}, Framework::storybook },
        { {}, {}, {}, Framework::other },
        { { "ruby", "server.rb" }, {}, { "Gemfile" }, Framework::other },
        { { "ruby", "server.rb" }, {}, { "Gemfile", "config.ru" }, Framework::rails },
        { { "node", "/p/node_modules/express/lib/x.js" }, {}, {}, Framework::express },
        { { "node", "/p/node_modules/Express/lib/x.js" }, {}, {}, Framework::node },
        { { "node", "server.js" }, { "express", "vite" }, {}, Framework::vite },
        { { "/usr/bin/Jupyter-lab" }, {}, {}, Framework::jupyter },
    };
    for (const Case &c : cases) {
        EXPECT_EQ(DevServerClassifier::framework(c.argv, c.dependencies, c.files), c.framework)
            << c.argv.join(' ').toStdString();
    }
}

TEST(DevServerClassifier, ServerTitles)
{
    DevServer server;
    server.name = "myserver";
    server.listener = { 12, 3000, ListenAddress::any, IPFamily::ipv4 };
    EXPECT_EQ(server.title(), "myserver");
    EXPECT_EQ(server.id(), "12:3000");
    server.framework = Framework::nest;
    EXPECT_EQ(server.title(), "NestJS");
}
