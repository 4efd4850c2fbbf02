#include "WembrelCore/runtime/RuntimeGrouping.h"

#include <QHash>

#include <algorithm>

namespace quendle {

namespace runtimegrouping {

QString normalisedName(const QString &name)
{
    QString out;
    for (char32_t c : name.toLower().toUcs4()) {
        if (QChar::isLetterOrNumber(c))
            out += QString::fromUcs4(&c, 1);
    }
    return out;
}

QString displayName(const DockerContainer &container)
{
    return container.service.value_or(container.name).normalized(QString::NormalizationForm_C);
}

} // namespace runtimegrouping

QString RuntimeFilters::rawValue(RuntimeFilter filter)
{
    switch (filter) {
    case RuntimeFilter::all:
        return QStringLiteral("all");
    case RuntimeFilter::servers:
        return QStringLiteral("servers");
    case RuntimeFilter::containers:
        return QStringLiteral("containers");
    case RuntimeFilter::problems:
        return QStringLiteral("problems");
    }
    return {};
}

std::optional<RuntimeFilter> RuntimeFilters::fromRawValue(const QString &raw)
{
    for (RuntimeFilter f :
        { RuntimeFilter::all, RuntimeFilter::servers, RuntimeFilter::containers, RuntimeFilter::problems }) {
        if (rawValue(f) == raw)
            return f;
    }
    return std::nullopt;
}

QString runtimeItemID(const RuntimeItem &item)
{
    if (const auto *server = std::get_if<DevServer>(&item))
        return QStringLiteral("srv.%1.%2").arg(server->listener.pid).arg(server->listener.port);
    return QStringLiteral("ctr.") + std::get<DockerContainer>(item).id;
}

bool runtimeItemIsRunning(const RuntimeItem &item)
{
    if (const auto *container = std::get_if<DockerContainer>(&item))
        return container->isRunning();
    return true;
}

QString RuntimeGroups::id(const RuntimeGroup &group)
{
    return group.project ? group.project->path : QString::fromLatin1(otherID);
}

QString RuntimeGroups::title(const RuntimeGroup &group)
{
    return group.project ? group.project->name : QStringLiteral("Other");
}

int RuntimeGroups::running(const RuntimeGroup &group)
{
    return int(std::count_if(group.items.cbegin(), group.items.cend(), runtimeItemIsRunning));
}

std::optional<RuntimeProjectRef> RuntimeGrouping::project(
    const std::optional<QString> &path, const QList<RuntimeProjectRef> &projects)
{
    if (!path || !path->startsWith(u'/'))
        return std::nullopt;
    const RuntimeProjectRef *best = nullptr;
    for (const RuntimeProjectRef &p : projects) {
        const bool inside = *path == p.path
            || (path->startsWith(p.path) && path->size() > p.path.size() && path->at(p.path.size()) == u'/');
        if (inside && (!best || p.path.size() > best->path.size()))
            best = &p;
    }
    return best ? std::optional(*best) : std::nullopt;
}

std::optional<RuntimeProjectRef> RuntimeGrouping::project(
    const DockerContainer &container, const QList<RuntimeProjectRef> &projects)
{
    if (auto byFolder = project(container.workingDir, projects))
        return byFolder;
    if (!container.project)
        return std::nullopt;
    const QString wanted = runtimegrouping::normalisedName(*container.project);
    if (wanted.isEmpty())
        return std::nullopt;
    for (const RuntimeProjectRef &p : projects) {
        if (runtimegrouping::normalisedName(p.name) == wanted)
            return p;
    }
    return std::nullopt;
}

QList<RuntimeProjectRef> RuntimeGrouping::canonical(
    const QList<RuntimeProjectRef> &projects, const std::function<std::optional<QString>(const QString &)> &realpath)
{
    QList<RuntimeProjectRef> out = projects;
    for (RuntimeProjectRef &p : out) {
        if (const auto resolved = realpath(p.path))
            p.path = *resolved;
    }
    return out;
}

QList<RuntimeGroup> RuntimeGrouping::groups(const QList<DevServer> &servers, const QList<DockerContainer> &containers,
    const QList<RuntimeProjectRef> &projects, RuntimeFilter filter)
{
    QList<DevServer> rowsOfServers = filter == RuntimeFilter::containers ? QList<DevServer> {} : servers;
    QList<DockerContainer> rowsOfContainers = filter == RuntimeFilter::servers ? QList<DockerContainer> {} : containers;
    std::stable_sort(rowsOfServers.begin(), rowsOfServers.end(),
        [](const DevServer &a, const DevServer &b) { return a.listener.port < b.listener.port; });
    std::stable_sort(
        rowsOfContainers.begin(), rowsOfContainers.end(), [](const DockerContainer &a, const DockerContainer &b) {
            if (a.isRunning() != b.isRunning())
                return a.isRunning();
            return runtimegrouping::displayName(a) < runtimegrouping::displayName(b);
        });

    const QString other = QString::fromLatin1(RuntimeGroups::otherID);
    QHash<QString, QList<RuntimeItem>> buckets;
    for (const DevServer &server : rowsOfServers) {
        const auto p = project(server.cwd, projects);
        buckets[p ? p->path : other].append(server);
    }
    for (const DockerContainer &container : rowsOfContainers) {
        const auto p = project(container, projects);
        buckets[p ? p->path : other].append(container);
    }

    QList<RuntimeGroup> out;
    for (const RuntimeProjectRef &p : projects) {
        // A project listed twice gets one group.
        if (auto it = buckets.find(p.path); it != buckets.end()) {
            out.append({ p, *it });
            buckets.erase(it);
        }
    }
    if (auto it = buckets.constFind(other); it != buckets.constEnd())
        out.append({ std::nullopt, *it });
    return out;
}

RuntimeGrouping::Counts RuntimeGrouping::counts(
    const QList<DevServer> &servers, const QList<DockerContainer> &containers)
{
    return { int(servers.size() + containers.size()), int(servers.size()), int(containers.size()) };
}

} // namespace quendle
