#pragma once

#include "WembrelCore/agents/AgentTimeline.h"
#include "WembrelCore/foundation/EnumNames.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QTimeZone>

#include <optional>

namespace quendle {

// The timeline's sessions as the session list groups them.
struct AgentSessionGroups {
    QList<AgentTimeline::Session> needsYou;
    QList<AgentTimeline::Session> working;
    QList<AgentTimeline::Session> finishedToday;

    // `zone` decides what today is.
    static AgentSessionGroups make(const QList<AgentTimeline::Session> &sessions, const QDateTime &now,
                                   const QTimeZone &zone);
    qsizetype total() const { return needsYou.size() + working.size() + finishedToday.size(); }
    qsizetype active() const { return needsYou.size() + working.size(); }

    friend bool operator==(const AgentSessionGroups &, const AgentSessionGroups &) = default;
};

// The filter chips of the AI panel.
enum class AIChip { sessions, needsYou, history, usage, setup, cleanup };

template <>
struct EnumNames<AIChip> {
    static constexpr std::array<std::pair<AIChip, std::string_view>, 6> items{{
        {AIChip::sessions, "sessions"},
        {AIChip::needsYou, "needsYou"},
        {AIChip::history, "history"},
        {AIChip::usage, "usage"},
        {AIChip::setup, "setup"},
        {AIChip::cleanup, "cleanup"},
    }};
};

namespace AIChips {
// The chip whose content is shown: a needs-you chip falls back to sessions while nothing waits.
AIChip effective(AIChip chip, int needsYou);
} // namespace AIChips

namespace AgentSessionNaming {

struct KnownProject {
    QString path;
    QString name;
};

// The name of the deepest known project that holds the path, else the fallback.
QString project(const std::optional<QString> &path, const QString &folder, const QList<KnownProject> &projects);

} // namespace AgentSessionNaming

} // namespace quendle
