#pragma once

#include "WembrelCore/events/AlertRecord.h"
#include "WembrelCore/foundation/EnumNames.h"

#include <QList>
#include <QString>

#include <functional>

namespace quendle {

// How the inbox stacks alerts: by source and kind, by source alone, or not at all.
enum class NotificationGrouping { automatic, byApp, off };

template <>
struct EnumNames<NotificationGrouping> {
    static constexpr std::array<std::pair<NotificationGrouping, std::string_view>, 3> items{{
        {NotificationGrouping::automatic, "automatic"},
        {NotificationGrouping::byApp, "byApp"},
        {NotificationGrouping::off, "off"},
    }};
};

namespace NotificationGroupings {

// One inbox row's worth of alerts under one title.
struct Group {
    QString id;
    QString title;
    QList<AlertRecord> records;
    bool timeSensitive = false;
    friend bool operator==(const Group &, const Group &) = default;
};

using RecordTest = std::function<bool(const AlertRecord &)>;

// "Automatic", "By App", "Off".
QString title(NotificationGrouping grouping);
// The name a record's row is shown under: its agent, brand, module title or module id.
QString sourceLabel(const AlertRecord &record);
// The key records are stacked by in the given mode.
QString key(NotificationGrouping grouping, const AlertRecord &record);
// Time-sensitive records alone first, then the keyed stacks in the order
// their keys first appear; every group keeps its records in input order.
QList<Group> groups(NotificationGrouping grouping, const QList<AlertRecord> &records, const QString &scope,
                    const RecordTest &isTimeSensitive);

} // namespace NotificationGroupings

} // namespace quendle
