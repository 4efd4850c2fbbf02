#pragma once

#include "WembrelCore/agents/AgentTimeline.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <variant>

namespace quendle {

// Which agent sessions a restart of the computer cut off, and how long the card offering them stays.
namespace RestartRule {

inline constexpr double window = 1800;
inline constexpr double cardLifetime = 86400;

QStringList stopped(const QList<AgentTimeline::Session> &sessions, const QHash<QString, QDateTime> &lastActivity,
                    const QDateTime &boot);
AgentTimeline::State wasState(const AgentTimeline::Session &session);
bool cardVisible(const QStringList &ids, const QSet<QString> &resumed, const QDateTime &boot, const QDateTime &now);
bool sameBoot(double a, double b);

// The first half of the restart check: which sessions to look at for this boot.
struct Check {
    double boot = 0;
    bool newBoot = false;
    QList<AgentTimeline::Session> candidates;
    QSet<QString> ids;
    friend bool operator==(const Check &, const Check &) = default;
};

} // namespace RestartRule

// How one session is resumed: in a terminal in its folder, or as a command to copy.
struct ResumePlan {
    struct Terminal {
        QString folder;
        QStringList words;
        friend bool operator==(const Terminal &, const Terminal &) = default;
    };
    struct Copy {
        QString command;
        friend bool operator==(const Copy &, const Copy &) = default;
    };

    std::variant<Terminal, Copy> value;

    static std::optional<ResumePlan> make(const QString &agent, const QString &sessionID,
                                          const std::optional<QString> &folder,
                                          const std::function<bool(const QString &)> &exists);

    friend bool operator==(const ResumePlan &, const ResumePlan &) = default;
};

} // namespace quendle
