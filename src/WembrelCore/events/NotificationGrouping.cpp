#include "WembrelCore/events/NotificationGrouping.h"

#include "WembrelCore/settings/ModuleCatalog.h"

#include <QHash>

namespace quendle::NotificationGroupings {

QString title(NotificationGrouping grouping)
{
    switch (grouping) {
    case NotificationGrouping::automatic: return QStringLiteral("Automatic");
    case NotificationGrouping::byApp: return QStringLiteral("By App");
    case NotificationGrouping::off: break;
    }
    return QStringLiteral("Off");
}

QString sourceLabel(const AlertRecord &record)
{
    const std::optional<Brand> brand = record.brand();
    if (brand && *brand == Brand::claude && record.kind.startsWith(u"ai."))
        return QStringLiteral("Claude Code");
    if (brand)
        return quendle::title(*brand);
    if (const ModuleDescriptor *module = ModuleCatalog::findDescriptor(record.moduleID))
        return module->title;
    return record.moduleID;
}

namespace {

QString notificationGroupingSource(const AlertRecord &record)
{
    if (const std::optional<Brand> brand = record.brand())
        return QStringLiteral("brand:") + enumName(*brand);
    return QStringLiteral("tool:") + record.moduleID;
}

} // namespace

QString key(NotificationGrouping grouping, const AlertRecord &record)
{
    switch (grouping) {
    case NotificationGrouping::automatic: return notificationGroupingSource(record) + u'/' + record.kind;
    case NotificationGrouping::byApp: return notificationGroupingSource(record);
    case NotificationGrouping::off: break;
    }
    return record.idText();
}

QList<Group> groups(NotificationGrouping grouping, const QList<AlertRecord> &records, const QString &scope,
                    const RecordTest &isTimeSensitive)
{
    QList<Group> timeSensitive;
    QList<Group> keyed;
    QHash<QString, qsizetype> byKey;
    const QString prefix = scope + u'|' + enumName(grouping) + u':';
    for (const AlertRecord &record : records) {
        if (isTimeSensitive && isTimeSensitive(record)) {
            timeSensitive.append(Group{scope + QStringLiteral("|ts:") + record.idText(), sourceLabel(record), {record}, true});
            continue;
        }
        const QString k = key(grouping, record);
        const auto found = byKey.constFind(k);
        if (found != byKey.constEnd()) {
            keyed[*found].records.append(record);
            continue;
        }
        byKey.insert(k, keyed.size());
        keyed.append(Group{prefix + k, sourceLabel(record), {record}, false});
    }
    return timeSensitive + keyed;
}

} // namespace quendle::NotificationGroupings
