#pragma once

#include "WembrelCore/events/HookRateLimiter.h"
#include "WembrelCore/foundation/SerialQueue.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QFileSystemWatcher;

namespace quendle {

struct InboxFile;

// The one owner of the inbox folder that agent hooks, notify helpers and shell
// hooks drop small files into: watches it while a feature waits for files,
// reads each pass with the core reader off the main thread and hands every
// file to the feature that registered its name prefix. Main thread.
class HookInbox : public QObject {
    Q_OBJECT
public:
    struct Options {
        QString folder;
        // Runs passes off the main thread; none: the serial queue "com.quendle.inbox".
        std::function<void(std::function<void()>)> queue;
        // Monotonic seconds of the alert rate limit; none: the steady clock.
        std::function<double()> uptime;
        // Wall clock that ages leftovers; none: the current time.
        std::function<QDateTime()> now;
    };

    struct Handler {
        // The file name prefix, "claude-" for "claude-PID-TIME.json".
        QString prefix;
        // Whether the feature waits for its files now; none: it only takes
        // what arrives while another feature has the folder watched.
        std::function<bool()> wanted;
        // One file's bytes (at most 1 KB, unparsed), on the main thread.
        std::function<void(const QByteArray &bytes)> handle;
    };

    explicit HookInbox(Options options, QObject *parent = nullptr);
    ~HookInbox() override;

    // The handler goes when `owner` is destroyed or removes its handlers.
    void add(QObject *owner, Handler handler);
    void removeAll(QObject *owner);
    // Watches the folder while a handler wants files; starting drops the
    // files left from a time when nobody watched, unread.
    void sync();
    bool watching() const { return m_watcher != nullptr; }
    QString folder() const { return m_options.folder; }
    // Runs one pass now, as a change in the folder does.
    void changed();
    // One rate limit for every alert the inbox's files raise, across features
    // (a global gap and one per key).
    bool allowAlert(const QString &key);

private:
    struct Registration {
        QPointer<QObject> owner;
        Handler handler;
    };
    QList<Registration> live() const;
    QStringList prefixes() const;
    void dispatch(const QList<InboxFile> &files);

    Options m_options;
    QList<Registration> m_handlers;
    QFileSystemWatcher *m_watcher = nullptr;
    HookRateLimiter m_limiter;
};

} // namespace quendle
