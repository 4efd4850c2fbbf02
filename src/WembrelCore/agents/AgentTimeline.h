#pragma once

#include "WembrelCore/foundation/DistantPast.h"
#include "WembrelCore/foundation/EnumNames.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QTimeZone>

#include <optional>
#include <utility>

namespace quendle {

// The coding-agent sessions of the last seven days and their state steps. A plain
// value: time always comes in as an argument.
struct AgentTimeline {
    static constexpr int cap = 200;
    static constexpr double retention = 604800;
    static constexpr int maxSteps = 16;
    static constexpr double idlePromptWindow = 90;

    enum class State { working, needsYou, finished };
    enum class Source { hook, transcript };

    struct Step {
        State state = State::working;
        QDateTime at;
        friend bool operator==(const Step &, const Step &) = default;
    };

    struct Session {
        QString id;
        QString agent;
        QString project;
        std::optional<QString> app;
        std::optional<QString> tty;
        std::optional<QString> branch;
        std::optional<QString> path;
        QList<Step> steps;

        State state() const { return steps.isEmpty() ? State::working : steps.last().state; }
        QDateTime since() const { return steps.isEmpty() ? distantPast() : steps.last().at; }
        QDateTime started() const { return steps.isEmpty() ? distantPast() : steps.first().at; }
        std::optional<double> lastTurn() const;

        friend bool operator==(const Session &, const Session &) = default;
    };

    struct DailySummary {
        int finished = 0;
        int neededYou = 0;
        int working = 0;
        QString text() const;
        friend bool operator==(const DailySummary &, const DailySummary &) = default;
    };

    struct Loaded;

    QList<Session> sessions;

    bool record(const QString &id, const QString &agent, const QString &project, const std::optional<QString> &app,
                State state, const QDateTime &at, Source source, bool hooksAuthoritative,
                const std::optional<QString> &tty = std::nullopt, const std::optional<QString> &branch = std::nullopt,
                const std::optional<QString> &path = std::nullopt);
    void prune(const QDateTime &now);
    void clear() { sessions.clear(); }
    void clearFinished();
    void closeStale(const QDateTime &now, double idleAfter);
    QString sessionID(const QString &agent, const QString &project) const;
    QList<std::pair<QString, QList<Session>>> byProject() const;
    // `zone` decides where a day begins and ends.
    DailySummary summary(const QDateTime &on, const QTimeZone &zone) const;

    QByteArray encode() const;
    static Loaded load(const QByteArray &bytes);
    static QString normalize(const QString &name);

    friend bool operator==(const AgentTimeline &, const AgentTimeline &) = default;
};

// What `load` found: the timeline, or none with `corrupt` set.
struct AgentTimeline::Loaded {
    std::optional<AgentTimeline> timeline;
    bool corrupt = false;
};

template <>
struct EnumNames<AgentTimeline::State> {
    static constexpr std::array<std::pair<AgentTimeline::State, std::string_view>, 3> items{{
        {AgentTimeline::State::working, "working"},
        {AgentTimeline::State::needsYou, "needsYou"},
        {AgentTimeline::State::finished, "finished"},
    }};
};

} // namespace quendle
