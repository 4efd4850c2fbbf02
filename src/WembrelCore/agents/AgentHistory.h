#pragma once

#include "WembrelCore/agents/AgentTimeline.h"
#include "WembrelCore/foundation/EnumNames.h"

#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimeZone>

#include <optional>

namespace quendle {

// One session row of the history screen.
struct AgentHistoryEntry {
    QString id;
    QString agent;
    std::optional<QString> path;
    QString project;
    std::optional<QString> branch;
    QString title;
    QDateTime start;
    QDateTime end;
    AgentTimeline::State state = AgentTimeline::State::finished;
    bool stoppedByRestart = false;

    double duration() const;

    friend bool operator==(const AgentHistoryEntry &, const AgentHistoryEntry &) = default;
};

// The pure rules of the history screen: filter, day groups, row texts, hidden rows.
namespace AgentHistory {

inline constexpr double window = 2592000;
inline constexpr double recent = 604800;
inline constexpr int hiddenCap = 500;

enum class Filter { all, claude, codex };
QString title(Filter filter);

struct Group {
    QString title;
    QList<AgentHistoryEntry> entries;
    friend bool operator==(const Group &, const Group &) = default;
};

QList<AgentHistoryEntry> filter(const QList<AgentHistoryEntry> &entries, const QString &query, Filter agent,
                                const QSet<QString> &hidden);
QList<Group> groups(const QList<AgentHistoryEntry> &entries, const QDateTime &now, const QTimeZone &zone);
QString dayTitle(const QDateTime &date, const QDateTime &now, const QTimeZone &zone);
QString trailing(const AgentHistoryEntry &entry, const QTimeZone &zone = QTimeZone::systemTimeZone());
QString lastSeen(const QDateTime &date, const QDateTime &now, const QTimeZone &zone);
QStringList hide(const QString &id, const QStringList &in);

} // namespace AgentHistory

template <>
struct EnumNames<AgentHistory::Filter> {
    static constexpr std::array<std::pair<AgentHistory::Filter, std::string_view>, 3> items{{
        {AgentHistory::Filter::all, "all"},
        {AgentHistory::Filter::claude, "claude"},
        {AgentHistory::Filter::codex, "codex"},
    }};
};

} // namespace quendle
