#pragma once

#include "WembrelCore/runtime/RuntimeRecords.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace quendle {

// Which rows the runtime list shows.
enum class RuntimeFilter { all, servers, containers, problems };

namespace RuntimeFilters {
QString rawValue(RuntimeFilter filter);
std::optional<RuntimeFilter> fromRawValue(const QString &raw);
} // namespace RuntimeFilters

// "srv.<pid>.<port>" or "ctr.<container id>".
QString runtimeItemID(const RuntimeItem &item);
bool runtimeItemIsRunning(const RuntimeItem &item);

namespace RuntimeGroups {
inline constexpr const char *otherID = "runtime.other";
QString id(const RuntimeGroup &group);
QString title(const RuntimeGroup &group);
int running(const RuntimeGroup &group);
} // namespace RuntimeGroups

// Matches servers and containers to the user's projects and builds the grouped list.
namespace RuntimeGrouping {

// The innermost project holding the folder, on whole folder names.
std::optional<RuntimeProjectRef> project(const std::optional<QString> &path, const QList<RuntimeProjectRef> &projects);
// By the compose folder, else by the compose project's name (letters and digits, lower case).
std::optional<RuntimeProjectRef> project(const DockerContainer &container, const QList<RuntimeProjectRef> &projects);
// The references with their paths resolved; the code path stays as given.
QList<RuntimeProjectRef> canonical(
    const QList<RuntimeProjectRef> &projects, const std::function<std::optional<QString>(const QString &)> &realpath);
QList<RuntimeGroup> groups(const QList<DevServer> &servers, const QList<DockerContainer> &containers,
    const QList<RuntimeProjectRef> &projects, RuntimeFilter filter);

struct Counts {
    int all = 0;
    int servers = 0;
    int containers = 0;
    friend bool operator==(const Counts &, const Counts &) = default;
};
Counts counts(const QList<DevServer> &servers, const QList<DockerContainer> &containers);

} // namespace RuntimeGrouping

} // namespace quendle
