#include "WembrelCore/maintenance/Uninstall.h"

#include "WembrelCore/foundation/PlatformWords.h"
#include "WembrelCore/home/QuickToggles.h"
#include "WembrelCore/integrations/KnownPaths.h"
#include "WembrelCore/network/CloudflareDNS.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace quendle::Uninstall {

namespace {

const QString middleDot = u" \u00B7 "_s;
const QString legacyFolderName = u"wEmbrel"_s;

class LocalFiles final : public Files {
public:
    std::optional<QStringList> list(const QString &folder) const override
    {
        const QFileInfo info(folder);
        if (!info.isDir() || !info.isReadable())
            return std::nullopt;
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                      QDir::Name);
    }

    bool exists(const QString &path) const override
    {
        const QFileInfo info(path);
        return info.exists() || info.isSymLink();
    }

    bool makeFolder(const QString &path) override
    {
        const QFileInfo info(path);
        if (info.exists() || info.isSymLink())
            return info.isDir();
        return QDir().mkpath(path);
    }

    bool move(const QString &from, const QString &to) override
    {
        if (exists(to) || !exists(from))
            return false;
        return QDir().rename(from, to);
    }

    bool remove(const QString &path) override
    {
        const QFileInfo info(path);
        // A link is removed itself, never what it points to.
        if (info.isSymLink() || !info.isDir())
            return QFile::remove(path);
        return QDir(path).removeRecursively();
    }
};

// An identifier that is empty or could step out of a folder would select
// whole folders or other programs' files; it selects nothing.
bool usableBundleID(const QString &bundleID)
{
    return !bundleID.isEmpty() && bundleID != u"."_s && !bundleID.contains(u'/') && !bundleID.contains(u"..")
           && !bundleID.contains(QChar(0));
}

QString legacyDataFolder(const QString &home) { return KnownPaths::dataHome(home) + u'/' + legacyFolderName; }

// Preferences of every identity sit side by side, one file per identifier.
QString preferencesFolder(const QString &home) { return KnownPaths::configHome(home) + u"/Quendle"_s; }

QString legacyPreferences(const QString &home)
{
    return preferencesFolder(home) + u'/' + legacyBundleID() + u".json"_s;
}

const QString &legacyDataDisplay()
{
    static const QString text = KnownPaths::display(legacyDataFolder(QDir::homePath()), QDir::homePath());
    return text;
}

} // namespace

const QStringList &keepable()
{
    static const QStringList names = {u"notes"_s, u"clipboard"_s};
    return names;
}

QString trashedFolder() { return u"Quendle data"_s; }

QString legacyBundleID() { return u"com.wembrel.app"_s; }

Files &localFiles()
{
    static LocalFiles files;
    return files;
}

Plan plan(const QList<Item> &integrations, bool helper, bool loginItem, const std::optional<QString> &dataSize,
          bool keepNotes, const QList<DNSRestore> &dnsRestores, bool desktopIcons, bool legacyData, bool telegram)
{
    Plan out;
    out.integrations = integrations;

    if (helper)
        out.onMac.append({u"Closed-lid helper"_s, u"Asks for your "_s + PlatformWords::computer + u" password once."_s});
    for (const DNSRestore &restore : dnsRestores) {
        const QString servers =
            restore.servers.isEmpty() ? u"automatic, from your router"_s : restore.servers.join(u", "_s);
        out.onMac.append({u"DNS on "_s + restore.service, u"Back to "_s + servers + u". Asks for your "_s + PlatformWords::computer + u" password."_s});
    }
    if (desktopIcons)
        out.onMac.append({u"Desktop icons"_s, u"Shown again, as they were before Quendle hid them."_s});
    if (loginItem)
        out.onMac.append({u"Login item"_s, u"Quendle no longer opens when you log in."_s});
    out.onMac.append(
        {u"Permissions"_s, u"Every permission you gave Quendle. "_s + PlatformWords::settings + u" may still list Quendle until you restart."_s});

    out.data.append({u"Settings"_s, u"Every preference, the menu bar and notch layout."_s});
    const QString &folder = KnownPaths::appSupportDisplay();
    if (keepNotes) {
        out.data.append({u"Pet chat, inbox and caches"_s,
                         u"Moved to the Trash. Your notes and clipboard history stay in "_s + folder + u'.'});
    } else {
        QString detail = u"Moved to the Trash: "_s + folder;
        if (dataSize)
            detail += middleDot + *dataSize;
        out.data.append({u"Clipboard history, notes, pet chat, inbox and caches"_s, detail});
    }
    if (telegram)
        out.data.append({u"Telegram bot"_s, u"Its token and chat ID are removed from your Keychain."_s});
    if (legacyData) {
        out.data.append({u"Old wEmbrel data"_s,
                         u"Moved to the Trash: "_s + legacyDataDisplay() + u", and the wEmbrel settings."_s});
    }
    return out;
}

QList<DNSRestore> dnsRestores(const QMap<QString, QStringList> &backups, const QStringList &listed,
                              const QMap<QString, QStringList> &current)
{
    QList<DNSRestore> out;
    // QMap iterates in ascending key order.
    for (auto it = backups.constBegin(); it != backups.constEnd(); ++it) {
        if (!listed.contains(it.key()))
            continue;
        const auto now = current.constFind(it.key());
        if (now == current.constEnd() || now->isEmpty())
            continue;
        // Only while the switch is still in force for the service.
        if (!CloudflareDNS::servers().contains(now->first()))
            continue;
        out.append({it.key(), it.value()});
    }
    return out;
}

bool restoresDesktopIcons(const QVariant &current, const std::optional<QString> &original)
{
    if (!original || *original == u"false"_s)
        return false;
    return !QuickToggles::desktopShown(current);
}

QStringList leftovers(const QString &home, const QString &bundleID, const Files &fm)
{
    if (!usableBundleID(bundleID))
        return {};
    const QString config = KnownPaths::configHome(home);
    const QStringList folders = {KnownPaths::cacheHome(home), KnownPaths::dataHome(home), config,
                                 preferencesFolder(home), config + u"/autostart"_s};
    const QString prefix = bundleID + u'.';
    QStringList out;
    for (const QString &folder : folders) {
        for (const QString &name : fm.list(folder).value_or(QStringList())) {
            if (name == bundleID || name.startsWith(prefix))
                out.append(folder + u'/' + name);
        }
    }
    std::sort(out.begin(), out.end());
    return out;
}

QStringList legacyLeftovers(const QString &home, const Files &fm)
{
    QStringList out;
    for (const QString &path : {legacyDataFolder(home), legacyPreferences(home)}) {
        if (fm.exists(path))
            out.append(path);
    }
    // The preferences file is also named after the identifier: list it once.
    for (const QString &path : leftovers(home, legacyBundleID(), fm)) {
        if (!out.contains(path))
            out.append(path);
    }
    return out;
}

QStringList removeLegacy(const QString &home, const Discard &discard, Files &fm)
{
    const QString dataFolder = legacyDataFolder(home);
    QStringList failed;
    for (const QString &path : legacyLeftovers(home, fm)) {
        const bool ok = path == dataFolder ? discard(path) : fm.remove(path);
        if (!ok)
            failed.append(path);
    }
    return failed;
}

QStringList removeData(const QString &support, const QString &home, const QString &bundleID, bool keepNotes,
                       const Discard &discard, Files &fm)
{
    QStringList stays = {trashedFolder()};
    if (keepNotes)
        stays.append(keepable());

    QStringList moving;
    for (const QString &name : fm.list(support).value_or(QStringList())) {
        if (!stays.contains(name))
            moving.append(name);
    }
    std::sort(moving.begin(), moving.end());

    QStringList failed;
    if (!moving.isEmpty()) {
        const QString bin = support + u'/' + trashedFolder();
        if (!fm.makeFolder(bin)) {
            failed.append(bin);
        } else {
            for (const QString &name : moving) {
                if (!fm.move(support + u'/' + name, bin + u'/' + name))
                    failed.append(support + u'/' + name);
            }
            if (!discard(bin))
                failed.append(bin);
        }
    }

    if (const auto left = fm.list(support); left && left->isEmpty())
        fm.remove(support); // a folder that stays is not worth reporting

    for (const QString &path : leftovers(home, bundleID, fm)) {
        if (!fm.remove(path))
            failed.append(path);
    }
    return failed;
}

bool movesItself(const QString &bundlePath, const QString &home)
{
    return bundlePath.startsWith(u"/Applications/"_s) || bundlePath.startsWith(home + u"/Applications/"_s);
}

} // namespace quendle::Uninstall
