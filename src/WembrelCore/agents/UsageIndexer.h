#pragma once

#include "WembrelCore/agents/AgentKind.h"
#include "WembrelCore/agents/AgentSteps.h"
#include "WembrelCore/agents/CodexParser.h"
#include "WembrelCore/agents/JSONLTailer.h"
#include "WembrelCore/agents/TokenUsage.h"
#include "WembrelCore/agents/UsageAggregator.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>

#include <mutex>
#include <optional>

namespace quendle {

// The usage index of the coding agents' transcripts.
class UsageIndexer
{
public:
    // The indexer's line and file counters.
    struct Stats {
        qint64 parsedLines = 0;
        qint64 skippedLines = 0;
        qint64 files = 0;
        friend bool operator==(const Stats &, const Stats &) = default;
    };

    // One indexed transcript file.
    struct SessionFile {
        AgentKind agent = AgentKind::claudeCode;
        std::optional<QString> project;
        QDateTime lastWrite;
        std::optional<QString> branch;
        std::optional<QString> folder;
        friend bool operator==(const SessionFile &, const SessionFile &) = default;
    };

    UsageIndexer() = default;

protected:
    UsageAggregator m_aggregator;
    Stats m_stats;
    AgentStepIndex m_stepIndex;
    std::mutex m_lock;
    bool m_stepsOn = false;
    QHash<QString, SessionFile> m_sessionFiles;
    QHash<QString, TailState> m_tails;
    QHash<QString, CodexParser::State> m_codex;
    QList<UsageRecord> m_unsaved;
    QHash<QString, QString> m_lastProjectByPath;
    QHash<QString, QString> m_lastBranchByPath;
};

} // namespace quendle
