#pragma once

#include "WembrelCore/process/ProcessInspector.h"
#include "WembrelCore/runtime/Framework.h"
#include "WembrelCore/runtime/ListenerScanner.h"
#include "WembrelCore/runtime/Runtime.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <variant>

namespace quendle {

// The servers this app started again, newest first.
struct RelaunchRegistry {
    struct Entry {
        qint32 pid = 0;
        quint64 startTime = 0;
        QString path;
        int port = 0;
        QString log;
        QString title;
        friend bool operator==(const Entry &, const Entry &) = default;
    };

    static constexpr int maxEntries = 20;
    static constexpr const char *fileName = "runtime-relaunched.json";

    // Newest first; replaces an entry of the same port or pid.
    void add(const Entry &entry);
    // Only the entries whose process still has exactly their identity.
    RelaunchRegistry validated(const std::function<std::optional<ProcessIdentity>(qint32)> &identityOf) const;
    // The first entry of this pid, or of this process group when pgid > 0.
    std::optional<Entry> entry(qint32 pid, qint32 pgid) const;

    QByteArray encoded() const;
    // None when the text is not the stored form, or any entry is incomplete.
    static std::optional<RelaunchRegistry> decoded(const QByteArray &bytes);
    // An empty registry when the file is missing or unreadable.
    static RelaunchRegistry load(const QString &path);
    // Atomic, the file 0600 from its creation; false when it could not be written.
    bool save(const QString &path) const;

    QList<Entry> entries;
    friend bool operator==(const RelaunchRegistry &, const RelaunchRegistry &) = default;
};

// What a listening port is used for.
enum class PortCategory { web, database, dev, system };

template <>
struct EnumNames<PortCategory> {
    static constexpr std::array<std::pair<PortCategory, std::string_view>, 4> items{{
        {PortCategory::web, "web"},
        {PortCategory::database, "database"},
        {PortCategory::dev, "dev"},
        {PortCategory::system, "system"},
    }};
};

// A development server that listens right now.
struct DevServer {
    Listener listener;
    ProcessIdentity identity;
    QString name;
    Runtime runtime = Runtime::other;
    Framework framework = Framework::other;
    std::optional<QString> project;
    std::optional<QString> cwd;
    QString command;
    PortCategory category = PortCategory::dev;
    qint32 pgid = 0;

    // "pid:port"
    QString id() const;
    // The framework's title; a server of no known framework goes by its name.
    QString title() const;
    friend bool operator==(const DevServer &, const DevServer &) = default;
};

// One process's CPU (percent) and memory (bytes) at a scan.
struct ProcessLoadSample {
    double cpu = 0;
    quint64 memory = 0;
    friend bool operator==(const ProcessLoadSample &, const ProcessLoadSample &) = default;
};

// One listening port of the ports list.
struct PortRow {
    Listener listener;
    QString name;
    QString path;
    std::optional<ProcessIdentity> identity;
    PortCategory category = PortCategory::dev;
    bool isDevServer = false;
    std::optional<QString> cwd;
    QString command;
    bool own = false;
    QString id() const;
    friend bool operator==(const PortRow &, const PortRow &) = default;
};

// What one scan found.
struct ScanResult {
    QList<DevServer> servers;
    QList<PortRow> ports;
    QHash<qint32, ProcessLoadSample> loads;
    friend bool operator==(const ScanResult &, const ScanResult &) = default;
};

// A server came up, went down, or its port is now served by another process.
struct DevServerEvent {
    enum class Kind { up, down, restarted };
    Kind kind = Kind::up;
    DevServer server;             // up: the new one; down: the last seen; restarted: the new one
    std::optional<DevServer> old; // restarted only
    friend bool operator==(const DevServerEvent &, const DevServerEvent &) = default;
};

// Follows dev servers across scans, calling one stopped only after a few misses.
struct DevServerTracker {
    int missesBeforeStopped = 1;
    QHash<int, DevServer> current;
    bool isFirstScan = true;
    QHash<int, int> misses;
    QSet<int> adopting;

    DevServerTracker() = default;
    explicit DevServerTracker(int missesBeforeStopped);
    // The servers of one scan; the first update only takes them in.
    QList<DevServerEvent> update(const QList<DevServer> &servers);
    // Stops tracking the port without an event.
    void forget(int port);
    // The port's next appearance raises no up event.
    void adopt(int port);
    friend bool operator==(const DevServerTracker &, const DevServerTracker &) = default;
};

// How to start a server again.
struct RestartPlan {
    // One process on the way from the port's owner up to the launching command.
    struct Hop {
        QString path;
        std::optional<QString> cwd;
        quint32 uid = 0;
        friend bool operator==(const Hop &, const Hop &) = default;
    };

    QString executable;
    QStringList arguments;
    QString directory;
    std::optional<QHash<QString, QString>> environment;
    friend bool operator==(const RestartPlan &, const RestartPlan &) = default;
};

// A code project as the runtime screens see it.
struct RuntimeProjectRef {
    QString path;
    QString name;
    std::optional<QString> logo;
    std::optional<QString> branch;
    QStringList scripts;
    QString codePath;
    friend bool operator==(const RuntimeProjectRef &, const RuntimeProjectRef &) = default;
};

// Per port, whether the server answers.
struct RuntimeHealth {
    struct Ok { int milliseconds = 0; friend bool operator==(const Ok &, const Ok &) = default; };
    struct Failing {
        QDateTime since;
        int count = 0;
        friend bool operator==(const Failing &, const Failing &) = default;
    };
    struct Unknown { friend bool operator==(const Unknown &, const Unknown &) = default; };
    using State = std::variant<Unknown, Ok, Failing>;

    QHash<int, State> states;
    friend bool operator==(const RuntimeHealth &, const RuntimeHealth &) = default;
};

// A port-forward or tunnel process.
struct Tunnel {
    enum class Kind { kubectl, cloudflared };
    static std::optional<Kind> kindFromRaw(const QString &raw);
    static QString raw(Kind kind);
    Kind kind = Kind::kubectl;
    qint32 pid = 0;
    std::optional<QString> target;
    QStringList ports;
    std::optional<QString> name;
    std::optional<QString> namespace_;
    std::optional<ProcessIdentity> identity;
    qint32 id() const { return pid; }
    friend bool operator==(const Tunnel &, const Tunnel &) = default;
};

// Why an engine reply could not be decoded.
struct DockerDecodeError {
    QString message;
    friend bool operator==(const DockerDecodeError &, const DockerDecodeError &) = default;
};

// One container of the engine's list.
struct DockerContainer {
    bool isRunning() const { return state == QLatin1String("running"); }
    // The exit code in parentheses of the status line, if it holds one.
    std::optional<qint64> exitCode() const;
    // The containers of a list reply, in its order; fails as a whole.
    static std::variant<QList<DockerContainer>, DockerDecodeError> list(const QByteArray &body);
    // Only such ids may go into a request path.
    static bool isValidID(const QString &id);

    QString id;
    QString name;
    QString image;
    QString state;
    QString status;
    QDateTime created;
    QList<int> ports; // published host ports, distinct, ascending
    std::optional<QString> project;
    std::optional<QString> service;
    std::optional<QString> workingDir;
    friend bool operator==(const DockerContainer &, const DockerContainer &) = default;
};

// One row of the runtime list: a dev server or a container.
using RuntimeItem = std::variant<DevServer, DockerContainer>;

// One group of the runtime list; the Other group has no project.
struct RuntimeGroup {
    std::optional<RuntimeProjectRef> project;
    QList<RuntimeItem> items;
    friend bool operator==(const RuntimeGroup &, const RuntimeGroup &) = default;
};

// One container event from the engine's event stream.
struct DockerEvent {
    // One line of the event stream; none for anything but a readable container event.
    static std::optional<DockerEvent> parse(const QByteArray &line);

    QString action;
    QString id;
    QString name;
    std::optional<int> exitCode;
    friend bool operator==(const DockerEvent &, const DockerEvent &) = default;
};

// One line of container output.
struct DockerLogLine {
    bool stderr = false;
    QString text;
    friend bool operator==(const DockerLogLine &, const DockerLogLine &) = default;
};

// Splits the engine's multiplexed log stream; holds the bytes not yet decoded.
struct DockerLogDemux {
    // The lines these bytes complete; an unfinished frame waits for more.
    QList<DockerLogLine> feed(const QByteArray &data);
    // Lines of a text: every line feed ends one (a CR LF does not), empty lines dropped.
    static QStringList splitLines(const QString &text);

    QByteArray buffer;
    friend bool operator==(const DockerLogDemux &, const DockerLogDemux &) = default;
};

// Whether an event raises an alert now, standing for `count` events, or is folded into the next.
struct ThrottleDecision {
    enum class Kind { alert, suppress };
    Kind kind = Kind::suppress;
    int count = 0;
    static ThrottleDecision alert(int count) { return { Kind::alert, count }; }
    static ThrottleDecision suppress() { return {}; }
    friend bool operator==(const ThrottleDecision &, const ThrottleDecision &) = default;
};

// Per container, the last exit alert and how many exits were kept quiet since.
struct ExitAlertThrottle {
    // At most one alert per key per window, counted from the last alert.
    ThrottleDecision shouldAlert(const QString &id, const QDateTime &at);

    struct Entry {
        QDateTime last;
        int suppressed = 0;
        friend bool operator==(const Entry &, const Entry &) = default;
    };

    double window = 0;
    QHash<QString, Entry> state;
    friend bool operator==(const ExitAlertThrottle &, const ExitAlertThrottle &) = default;
};

// Why a response could not be read.
enum class HTTPError { malformed, headersTooLarge, incomplete };

// Decodes a streamed HTTP/1.1 response: status line, headers, then plain or chunked body.
struct HTTPStreamDecoder {
    // The body pieces these bytes complete; a failure leaves the decoder as it was when found.
    std::variant<QList<QByteArray>, HTTPError> feed(const QByteArray &data);

    std::optional<int> status;
    bool finished = false;
    bool chunked = false;
    std::optional<qint64> needChunkBytes;
    QByteArray buffer;
    friend bool operator==(const HTTPStreamDecoder &, const HTTPStreamDecoder &) = default;
};

} // namespace quendle
