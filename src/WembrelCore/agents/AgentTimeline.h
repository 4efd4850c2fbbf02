#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace quendle {

// The coding-agent sessions of the last days and their state steps.
struct AgentTimeline {
    enum class State { working, needsYou, finished };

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
        friend bool operator==(const Session &, const Session &) = default;
    };

    struct DailySummary {
        int finished = 0;
        int neededYou = 0;
        int working = 0;
        friend bool operator==(const DailySummary &, const DailySummary &) = default;
    };

    QList<Session> sessions;

    friend bool operator==(const AgentTimeline &, const AgentTimeline &) = default;
};

// The timeline's sessions as the session list groups them.
struct AgentSessionGroups {
    QList<AgentTimeline::Session> needsYou;
    QList<AgentTimeline::Session> working;
    QList<AgentTimeline::Session> finishedToday;
    friend bool operator==(const AgentSessionGroups &, const AgentSessionGroups &) = default;
};

// One finished session in the history.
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
    friend bool operator==(const AgentHistoryEntry &, const AgentHistoryEntry &) = default;
};

namespace SessionTitle {

// What the head of a transcript says about its session.
struct Meta {
    std::optional<QString> title;
    std::optional<QDateTime> start;
    std::optional<QString> branch;
    friend bool operator==(const Meta &, const Meta &) = default;
};

} // namespace SessionTitle

} // namespace quendle
