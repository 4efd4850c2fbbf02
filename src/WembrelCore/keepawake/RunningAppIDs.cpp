#include "WembrelCore/keepawake/RunningAppIDs.h"

#include <QList>

namespace quendle {

QSet<QString> RunningAppIDs::fromEnviron(const QByteArray &environ)
{
    QSet<QString> ids;
    auto value = [](const QByteArray &entry, const QByteArray &name) -> std::optional<QString> {
        if (!entry.startsWith(name + '='))
            return std::nullopt;
        const QString v = QString::fromUtf8(entry.mid(name.size() + 1)).trimmed();
        return v.isEmpty() ? std::nullopt : std::optional<QString>(v);
    };
    for (const QByteArray &entry : environ.split('\0')) {
        if (const auto file = value(entry, QByteArrayLiteral("GIO_LAUNCHED_DESKTOP_FILE"))) {
            const QString name = file->section(u'/', -1);
            if (name.endsWith(QStringLiteral(".desktop")) && name.size() > 8)
                ids.insert(name.chopped(8));
        } else if (const auto flatpak = value(entry, QByteArrayLiteral("FLATPAK_ID"))) {
            ids.insert(*flatpak);
        } else if (const auto snap = value(entry, QByteArrayLiteral("SNAP_NAME"))) {
            ids.insert(*snap);
        }
    }
    return ids;
}

} // namespace quendle
