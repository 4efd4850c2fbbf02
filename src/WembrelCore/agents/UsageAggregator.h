#pragma once

#include "WembrelCore/agents/AgentKind.h"
#include "WembrelCore/agents/TokenUsage.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

namespace quendle {

// The compact store of every indexed usage record, with token sums per 15-minute slot.
struct UsageAggregator {
    // One record in compact form; names are indexes into `names`.
    struct Stored {
        static constexpr quint32 noProject = 0xFFFFFFFFu;
        double timestamp = 0; // seconds since 2001-01-01 UTC
        qint32 input = 0;
        qint32 output = 0;
        qint32 cacheWrite5m = 0;
        qint32 cacheWrite1h = 0;
        qint32 cacheRead = 0;
        qint32 reasoning = 0;
        quint32 model = 0;
        quint32 session = 0;
        quint32 project = noProject;
        AgentKind agent = AgentKind::claudeCode;
        friend bool operator==(const Stored &, const Stored &) = default;
    };

    // The running sums of one slot.
    struct Bucket {
        QMap<AgentKind, QHash<QString, TokenUsage>> usage;
        QMap<AgentKind, QSet<QString>> sessions;
        QList<quint64> ids;
        friend bool operator==(const Bucket &, const Bucket &) = default;
    };

    QHash<quint64, Stored> byID;
    QHash<qint64, Bucket> buckets;
    QStringList names;
    QHash<QString, quint32> nameIndex;
    friend bool operator==(const UsageAggregator &, const UsageAggregator &) = default;
};

} // namespace quendle
