#include "Wembrel/events/HookInbox.h"

#include "WembrelCore/events/ClaudeHookInbox.h"

#include <QDir>
#include <QFile>
#include <QFileSystemWatcher>

#include <chrono>

namespace quendle {

HookInbox::HookInbox(Options options, QObject *parent)
    : QObject(parent)
    , m_options(std::move(options))
{
    if (!m_options.queue) {
        m_options.queue = [](std::function<void()> work) {
            SerialQueue::named(QStringLiteral("com.quendle.inbox")).async(std::move(work));
        };
    }
    if (!m_options.uptime) {
        m_options.uptime
            = [] { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); };
    }
    if (!m_options.now)
        m_options.now = [] { return QDateTime::currentDateTimeUtc(); };
}

HookInbox::~HookInbox() = default;

void HookInbox::add(QObject *owner, Handler handler)
{
    m_handlers.append({ owner, std::move(handler) });
}

void HookInbox::removeAll(QObject *owner)
{
    m_handlers.removeIf([owner](const Registration &r) { return !r.owner || r.owner == owner; });
}

QList<HookInbox::Registration> HookInbox::live() const
{
    QList<Registration> out;
    for (const Registration &r : m_handlers) {
        if (r.owner)
            out.append(r);
    }
    return out;
}

QStringList HookInbox::prefixes() const
{
    QStringList out;
    for (const Registration &r : live())
        out.append(r.handler.prefix);
    return out;
}

void HookInbox::sync()
{
    bool wanted = false;
    for (const Registration &r : live())
        wanted = wanted || (r.handler.wanted && r.handler.wanted());
    if (!wanted || m_options.folder.isEmpty()) {
        delete m_watcher;
        m_watcher = nullptr;
        return;
    }
    if (m_watcher)
        return;
    const QString folder = m_options.folder;
    QDir().mkpath(folder);
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Files left from a time when nobody watched are dropped unread.
    m_options.queue([folder, prefixes = prefixes()] { ClaudeHookInbox::discardAll(folder, prefixes); });
    m_watcher = new QFileSystemWatcher(this);
    m_watcher->addPath(folder);
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, [this] { changed(); });
}

void HookInbox::changed()
{
    const QStringList kinds = prefixes();
    if (kinds.isEmpty() || m_options.folder.isEmpty())
        return;
    m_options.queue(SerialQueue::delivering(
        this, nullptr,
        [folder = m_options.folder, kinds, now = m_options.now()] {
            return ClaudeHookInbox::readPass(folder, kinds, now);
        },
        [this](const QList<InboxFile> &files) { dispatch(files); }));
}

void HookInbox::dispatch(const QList<InboxFile> &files)
{
    for (const InboxFile &file : files) {
        // Looked up per file: a handler may remove itself or another one.
        for (const Registration &r : live()) {
            if (r.handler.prefix == file.prefix && r.handler.handle) {
                r.handler.handle(file.bytes);
                break;
            }
        }
    }
}

bool HookInbox::allowAlert(const QString &key)
{
    return m_limiter.allow(key, m_options.uptime());
}

} // namespace quendle
