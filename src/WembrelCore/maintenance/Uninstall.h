#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>

namespace quendle {

// The pure side of uninstalling Quendle: the plan the user confirms, which DNS
// settings to put back, and which files go. The settings page gathers the
// facts and performs the system changes.
namespace Uninstall {

struct Item {
    QString title;
    QString detail;

    QString id() const { return title + detail; }
    friend bool operator==(const Item &, const Item &) = default;
};

struct Plan {
    QList<Item> integrations; // edits in other tools' files
    QList<Item> onMac;        // system changes
    QList<Item> data;         // what is deleted or moved to the Trash

    friend bool operator==(const Plan &, const Plan &) = default;
};

struct DNSRestore {
    QString service;
    QStringList servers; // empty: automatic DNS from the router

    friend bool operator==(const DNSRestore &, const DNSRestore &) = default;
};

// Data-folder entries that stay when the user keeps notes.
const QStringList &keepable();
// The folder inside the data folder that collects what goes to the Trash.
QString trashedFolder();
// The earlier product identity.
QString legacyBundleID();

// The file operations the removal routines need; the real one works on the
// local disk, tests substitute failures.
class Files {
public:
    virtual ~Files() = default;
    // Entry names of a folder; none when it cannot be read.
    virtual std::optional<QStringList> list(const QString &folder) const = 0;
    virtual bool exists(const QString &path) const = 0;
    // Creates a folder and any missing folders above it.
    virtual bool makeFolder(const QString &path) = 0;
    virtual bool move(const QString &from, const QString &to) = 0;
    // Deletes a file, or a folder with everything in it.
    virtual bool remove(const QString &path) = 0;
};

Files &localFiles();

// Hands a folder to the Trash (or wherever the caller disposes of it).
using Discard = std::function<bool(const QString &folder)>;

Plan plan(const QList<Item> &integrations, bool helper, bool loginItem, const std::optional<QString> &dataSize,
          bool keepNotes, const QList<DNSRestore> &dnsRestores, bool desktopIcons, bool legacyData, bool telegram);

// Services whose DNS the switch still holds, with the servers saved before.
QList<DNSRestore> dnsRestores(const QMap<QString, QStringList> &backups, const QStringList &listed,
                              const QMap<QString, QStringList> &current);

// Whether the desktop icons must be shown again; an invalid current value is absent.
bool restoresDesktopIcons(const QVariant &current, const std::optional<QString> &original);

// Files and folders named after a bundle identifier in the per-user cache,
// data and config folders, the preferences folder and the autostart folder. A blank or path-like identifier selects nothing.
QStringList leftovers(const QString &home, const QString &bundleID, const Files &fm);
// The earlier identity's data folder and preferences, then its leftovers.
QStringList legacyLeftovers(const QString &home, const Files &fm);

// Both return the paths that could not be removed; they never stop early.
QStringList removeLegacy(const QString &home, const Discard &discard, Files &fm);
QStringList removeData(const QString &support, const QString &home, const QString &bundleID, bool keepNotes,
                       const Discard &discard, Files &fm);

// Whether the application runs from one of the two Applications folders.
bool movesItself(const QString &bundlePath, const QString &home);

} // namespace Uninstall

} // namespace quendle
