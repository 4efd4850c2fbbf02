#include "WembrelCore/runtime/DevServerClassifier.h"

#include <QDir>

#include <unistd.h>

namespace quendle {

namespace {

QString lastPathComponent(const QString &text)
{
    QString trimmed = text;
    while (trimmed.size() > 1 && trimmed.endsWith(QLatin1Char('/')))
        trimmed.chop(1);
    return trimmed.mid(trimmed.lastIndexOf(QLatin1Char('/')) + 1);
}

std::optional<Runtime> runtimeOfCandidate(const QString &c)
{
    if (c == u"node" || c == u"nodejs")
        return Runtime::node;
    if (c == u"bun")
        return Runtime::bun;
    if (c == u"deno")
        return Runtime::deno;
    if (c == u"ruby")
        return Runtime::ruby;
    if (c == u"php" || c == u"php-fpm")
        return Runtime::php;
    if (c == u"java")
        return Runtime::java;
    if (c == u"dotnet")
        return Runtime::dotnet;
    if (c == u"beam.smp" || c == u"elixir" || c == u"mix")
        return Runtime::elixir;
    if (c == u"cargo")
        return Runtime::rust;
    if (c.startsWith(u"python"))
        return Runtime::python;
    return std::nullopt;
}

struct CommandRule {
    Framework framework;
    std::initializer_list<const char16_t *> bases;
};

bool equalsAny(const QString &base, std::initializer_list<const char16_t *> names)
{
    for (const char16_t *name : names) {
        if (base == QStringView(name))
            return true;
    }
    return false;
}

const std::pair<const char *, Framework> packageTable[] = {
    { "next", Framework::nextjs },
    { "nuxt", Framework::nuxt },
    { "@remix-run/dev", Framework::remix },
    { "@sveltejs/kit", Framework::sveltekit },
    { "astro", Framework::astro },
    { "@angular/core", Framework::angular },
    { "expo", Framework::expo },
    { "@storybook/react", Framework::storybook },
    { "vite", Framework::vite },
    { "@nestjs/core", Framework::nest },
    { "express", Framework::express },
};

} // namespace

QString DevServer::id() const
{
    return QStringLiteral("%1:%2").arg(listener.pid).arg(listener.port);
}

QString DevServer::title() const
{
    return framework == Framework::other ? name : DevServerClassifier::frameworkTitle(framework);
}

QString PortRow::id() const
{
    return QStringLiteral("%1:%2").arg(listener.pid).arg(listener.port);
}

namespace DevServerClassifier {

QString frameworkTitle(Framework framework)
{
    switch (framework) {
    case Framework::nextjs:
        return QStringLiteral("Next.js");
    case Framework::vite:
        return QStringLiteral("Vite");
    case Framework::nuxt:
        return QStringLiteral("Nuxt");
    case Framework::remix:
        return QStringLiteral("Remix");
    case Framework::sveltekit:
        return QStringLiteral("SvelteKit");
    case Framework::astro:
        return QStringLiteral("Astro");
    case Framework::angular:
        return QStringLiteral("Angular");
    case Framework::webpack:
        return QStringLiteral("Webpack");
    case Framework::parcel:
        return QStringLiteral("Parcel");
    case Framework::expo:
        return QStringLiteral("Expo");
    case Framework::storybook:
        return QStringLiteral("Storybook");
    case Framework::express:
        return QStringLiteral("Express");
    case Framework::nest:
        return QStringLiteral("NestJS");
    case Framework::rails:
        return QStringLiteral("Rails");
    case Framework::laravel:
        return QStringLiteral("Laravel");
    case Framework::django:
        return QStringLiteral("Django");
    case Framework::fastapi:
        return QStringLiteral("FastAPI");
    case Framework::flask:
        return QStringLiteral("Flask");
    case Framework::streamlit:
        return QStringLiteral("Streamlit");
    case Framework::jupyter:
        return QStringLiteral("Jupyter");
    case Framework::hugo:
        return QStringLiteral("Hugo");
    case Framework::node:
        return QStringLiteral("Node");
    case Framework::python:
        return QStringLiteral("Python");
    case Framework::other:
        break;
    }
    return QStringLiteral("Server");
}

bool isSystemPath(const QString &path)
{
    for (const char *prefix :
        { "/System/", "/usr/libexec/", "/usr/sbin/", "/sbin/", "/Library/Apple/", "/usr/lib/systemd/" }) {
        if (path.startsWith(QLatin1String(prefix)))
            return true;
    }
    return false;
}

std::optional<Runtime> runtime(const QString &name, const QStringList &argv)
{
    const QString executable = argv.isEmpty() ? name : argv.constFirst();
    if (executable.startsWith(u"/System/") || executable.startsWith(u"/usr/libexec/"))
        return std::nullopt;
    if (executable.contains(u".app/Contents/") && !executable.contains(u"/Xcode.app/Contents/Developer/")
        && !executable.contains(u"/Xcode-beta.app/Contents/Developer/") && !executable.contains(u"/CommandLineTools/"))
        return std::nullopt;
    for (const QString &candidate : { lastPathComponent(executable).toLower(), name.toLower() }) {
        if (const auto found = runtimeOfCandidate(candidate))
            return found;
    }
    const QString home = QDir::homePath();
    if (executable.startsWith(home + u'/') && !executable.startsWith(home + QStringLiteral("/Library/"))
        && !executable.startsWith(home + QStringLiteral("/Applications/")) && !executable.contains(u".app/"))
        return Runtime::other;
    return std::nullopt;
}

Framework framework(const QStringList &argv, const QSet<QString> &packageDependencies, const QSet<QString> &files)
{
    QStringList bases, lowered;
    for (const QString &argument : argv) {
        bases.append(lastPathComponent(argument).toLower());
        lowered.append(argument.toLower());
    }
    const bool serve = lowered.contains(u"serve");
    const bool runserver = lowered.contains(u"runserver");
    static const CommandRule rules[] = {
        { Framework::nextjs, { u"next" } },
        { Framework::nuxt, { u"nuxt", u"nuxi" } },
        { Framework::remix, { u"remix" } },
        { Framework::sveltekit, { u"svelte-kit" } },
        { Framework::astro, { u"astro", u"astro.js" } },
        { Framework::angular, { u"ng" } },
        { Framework::storybook, { u"storybook", u"start-storybook" } },
        { Framework::expo, { u"expo", u"metro" } },
        { Framework::vite, { u"vite", u"vite.js" } },
        { Framework::webpack, { u"webpack", u"webpack-dev-server", u"webpack.js" } },
        { Framework::parcel, { u"parcel" } },
        { Framework::nest, { u"nest" } },
        { Framework::rails, { u"rails", u"puma" } },
        { Framework::laravel, { u"artisan" } },
        { Framework::django, { u"manage.py", u"django-admin" } },
        { Framework::fastapi, { u"uvicorn", u"fastapi", u"hypercorn" } },
        { Framework::flask, { u"flask" } },
        { Framework::streamlit, { u"streamlit" } },
        { Framework::jupyter, {} },
        { Framework::hugo, { u"hugo" } },
    };
    for (const CommandRule &rule : rules) {
        for (const QString &base : bases) {
            bool accepted = equalsAny(base, rule.bases);
            if (rule.framework == Framework::angular)
                accepted = accepted && serve;
            else if (rule.framework == Framework::django)
                accepted = (base == u"manage.py" && runserver) || base == u"django-admin";
            else if (rule.framework == Framework::jupyter)
                accepted = base.startsWith(u"jupyter");
            if (accepted)
                return rule.framework;
        }
    }
    for (const auto &[package, result] : packageTable) {
        const QString needle = QStringLiteral("/node_modules/") + QLatin1String(package) + QLatin1Char('/');
        for (const QString &argument : argv) {
            if (argument.contains(needle))
                return result;
        }
    }
    for (const auto &[package, result] : packageTable) {
        if (packageDependencies.contains(QLatin1String(package)))
            return result;
    }
    if (files.contains(QStringLiteral("manage.py")))
        return Framework::django;
    if (files.contains(QStringLiteral("artisan")))
        return Framework::laravel;
    if (files.contains(QStringLiteral("Gemfile")) && files.contains(QStringLiteral("config.ru")))
        return Framework::rails;
    const QString first = bases.isEmpty() ? QString() : bases.constFirst();
    if (first == u"node" || first == u"nodejs" || first == u"bun" || first == u"deno")
        return Framework::node;
    return first.startsWith(u"python") ? Framework::python : Framework::other;
}

PortCategory category(int port, const QString &name)
{
    static const QSet<QString> databaseNames { "postgres", "postgresql", "mysqld", "mariadbd", "redis-server", "mongod",
        "mongos", "memcached", "clickhouse", "clickhouse-server", "cockroach", "influxd", "elasticsearch",
        "cassandra" };
    static const QSet<int> databasePorts { 5432, 3306, 6379, 27017, 11211, 9200, 9300, 5984, 1433, 1521, 26257, 8086,
        9042, 8123 };
    static const QSet<int> debuggerPorts { 9229, 9230, 9222, 5037 };
    if (databaseNames.contains(name.toLower()) || databasePorts.contains(port))
        return PortCategory::database;
    if (debuggerPorts.contains(port))
        return PortCategory::dev;
    if (port == 1313 || (port >= 3000 && port <= 5999) || port == 6006 || (port >= 8000 && port <= 8999)
        || (port >= 19000 && port <= 19006))
        return PortCategory::web;
    return port >= 49152 ? PortCategory::system : PortCategory::dev;
}

bool isDevServer(const QString &name, const QString &path, const QStringList &argv, quint32 uid, int port)
{
    if (uid != ::getuid() || isSystemPath(path) || category(port, name) == PortCategory::database)
        return false;
    return runtime(name, argv.isEmpty() ? QStringList { path } : argv).has_value();
}

} // namespace DevServerClassifier

} // namespace quendle
