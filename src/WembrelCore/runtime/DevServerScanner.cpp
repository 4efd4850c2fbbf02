#include "WembrelCore/runtime/DevServerScanner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <unistd.h>

namespace quendle::DevServerScanner {

namespace {

QByteArray readFile(const QString &path, qint64 limit = 1 << 20)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.read(limit);
}

bool any(const QString &text, std::initializer_list<const char *> needles)
{
    for (const char *needle : needles) {
        if (text.contains(QLatin1String(needle)))
            return true;
    }
    return false;
}

// The link's own text: /proc's fd links name sockets as "socket:[inode]".
QString linkText(const QString &path)
{
    char buffer[4096];
    const ssize_t length = ::readlink(QFile::encodeName(path).constData(), buffer, sizeof buffer - 1);
    return length > 0 ? QFile::decodeName(QByteArray(buffer, length)) : QString();
}

} // namespace

QList<Listener> parseListeners(const QByteArray &table)
{
    QList<Listener> listeners;
    const QList<QByteArray> lines = table.split('\n');
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QList<QByteArray> fields = lines.at(i).simplified().split(' ');
        // sl local remote st tx:rx tr:when retrnsmt uid timeout inode
        if (fields.size() < 10 || fields.at(3) != "0A")
            continue;
        const QByteArray local = fields.at(1);
        const qsizetype colon = local.lastIndexOf(':');
        bool portOk = false;
        bool inodeOk = false;
        const int port = local.mid(colon + 1).toInt(&portOk, 16);
        const quint64 inode = fields.at(9).toULongLong(&inodeOk);
        if (colon < 0 || !portOk || !inodeOk || inode == 0 || port <= 0)
            continue;
        listeners.append({port, inode});
    }
    return listeners;
}

std::optional<Framework> classify(const QStringList &arguments)
{
    if (arguments.isEmpty())
        return std::nullopt;
    const QString line = arguments.join(QLatin1Char(' ')).toLower();
    const QString program = QFileInfo(arguments.constFirst()).fileName().toLower();
    if (any(line, {"next dev", "next-server", "/next/dist", "next start"}))
        return Framework::nextjs;
    if (any(line, {"nuxt"}))
        return Framework::nuxt;
    if (any(line, {"remix"}))
        return Framework::remix;
    if (any(line, {"svelte-kit", "sveltekit"}))
        return Framework::sveltekit;
    if (any(line, {"astro"}))
        return Framework::astro;
    if (any(line, {"vite"}))
        return Framework::vite;
    if (any(line, {"ng serve", "@angular"}))
        return Framework::angular;
    if (any(line, {"storybook"}))
        return Framework::storybook;
    if (any(line, {"webpack"}))
        return Framework::webpack;
    if (any(line, {"parcel"}))
        return Framework::parcel;
    if (any(line, {"expo"}))
        return Framework::expo;
    if (any(line, {"nest start", "@nestjs"}))
        return Framework::nest;
    if (any(line, {"rails server", "rails s", "puma"}))
        return Framework::rails;
    if (any(line, {"artisan serve"}))
        return Framework::laravel;
    if (any(line, {"manage.py runserver", "django"}))
        return Framework::django;
    if (any(line, {"uvicorn", "fastapi"}))
        return Framework::fastapi;
    if (any(line, {"flask"}))
        return Framework::flask;
    if (any(line, {"streamlit"}))
        return Framework::streamlit;
    if (any(line, {"jupyter"}))
        return Framework::jupyter;
    if (any(line, {"hugo server"}))
        return Framework::hugo;
    if (program == u"node" || program == u"bun" || program == u"deno")
        return Framework::node;
    if (program.startsWith(u"python"))
        return Framework::python;
    return std::nullopt;
}

QString title(Framework framework)
{
    static const QHash<Framework, QString> titles{
        {Framework::nextjs, "Next.js"},   {Framework::vite, "Vite"},         {Framework::nuxt, "Nuxt"},
        {Framework::remix, "Remix"},      {Framework::sveltekit, "SvelteKit"}, {Framework::astro, "Astro"},
        {Framework::angular, "Angular"},  {Framework::webpack, "webpack"},   {Framework::parcel, "Parcel"},
        {Framework::expo, "Expo"},        {Framework::storybook, "Storybook"}, {Framework::express, "Express"},
        {Framework::nest, "NestJS"},      {Framework::rails, "Rails"},       {Framework::laravel, "Laravel"},
        {Framework::django, "Django"},    {Framework::fastapi, "FastAPI"},   {Framework::flask, "Flask"},
        {Framework::streamlit, "Streamlit"}, {Framework::jupyter, "Jupyter"}, {Framework::hugo, "Hugo"},
        {Framework::node, "Node"},        {Framework::python, "Python"},     {Framework::other, "Server"},
    };
    return titles.value(framework, QStringLiteral("Server"));
}

QList<DevServer> scan(const QSet<int> &ignoredPorts, const QString &procRoot)
{
    QHash<quint64, int> portOfInode;
    for (const char *table : {"/net/tcp", "/net/tcp6"}) {
        for (const Listener &listener : parseListeners(readFile(procRoot + QLatin1String(table))))
            portOfInode.insert(listener.inode, listener.port);
    }
    QList<DevServer> servers;
    if (portOfInode.isEmpty())
        return servers;
    QSet<int> seenPorts;
    const uint uid = ::getuid();
    const QStringList pids = QDir(procRoot).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &name : pids) {
        bool ok = false;
        const qint32 pid = name.toInt(&ok);
        const QString folder = procRoot + QLatin1Char('/') + name;
        if (!ok || QFileInfo(folder).ownerId() != uid)
            continue;
        const QStringList fds = QDir(folder + QStringLiteral("/fd")).entryList(QDir::Files | QDir::System);
        QList<int> ports;
        for (const QString &fd : fds) {
            const QString target = linkText(folder + QStringLiteral("/fd/") + fd);
            if (!target.startsWith(u"socket:["))
                continue;
            const quint64 inode = target.mid(8).chopped(1).toULongLong();
            if (const auto found = portOfInode.constFind(inode); found != portOfInode.cend())
                ports.append(*found);
        }
        if (ports.isEmpty())
            continue;
        QStringList arguments;
        for (const QByteArray &part : readFile(folder + QStringLiteral("/cmdline"), 64 * 1024).split('\0')) {
            if (!part.isEmpty())
                arguments.append(QString::fromLocal8Bit(part));
        }
        const auto framework = classify(arguments);
        if (!framework)
            continue;
        const QString cwd = linkText(folder + QStringLiteral("/cwd"));
        const QString project = QFileInfo(cwd).fileName();
        for (const int port : ports) {
            if (ignoredPorts.contains(port) || seenPorts.contains(port))
                continue;
            seenPorts.insert(port);
            servers.append({pid, port, *framework,
                            project.isEmpty() || cwd == QDir::homePath() ? std::nullopt : std::optional<QString>(project),
                            cwd});
        }
    }
    std::sort(servers.begin(), servers.end(), [](const DevServer &a, const DevServer &b) { return a.port < b.port; });
    return servers;
}

} // namespace quendle::DevServerScanner
