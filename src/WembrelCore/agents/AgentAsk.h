#pragma once

#include <QByteArray>
#include <QMap>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

namespace quendle {

// What a coding agent asks the user through its permission hook.
enum class AgentAskKind { permission, question, plan };

QString agentAskKindRaw(AgentAskKind kind);
std::optional<AgentAskKind> agentAskKindFromRaw(const QString &raw);

// The one request line the hook sends to the app (protocol version 1).
struct AgentAskRequest {
    static inline const QString codex = QStringLiteral("Codex");

    AgentAskRequest() = default;
    AgentAskRequest(AgentAskKind kind, QString session, QString project, QString cwd, std::optional<QString> app,
                    std::optional<QString> term, std::optional<QString> tty, QString tool, QString input,
                    std::optional<QString> suggestions = std::nullopt, std::optional<QString> agent = std::nullopt);

    qint64 v = 1;
    AgentAskKind kind = AgentAskKind::permission;
    QString session;
    QString project;
    QString cwd;
    std::optional<QString> app;
    std::optional<QString> term;
    std::optional<QString> tty;
    QString tool;
    QString input = QStringLiteral("{}"); // compact JSON, keys sorted, long values cut
    std::optional<QString> suggestions;    // JSON array text
    std::optional<QString> agent;          // absent: Claude Code

    QString agentName() const { return agent.value_or(QStringLiteral("Claude Code")); }
    bool isCodex() const { return agent && *agent == codex; }
    // An empty session never matches, not even another empty one.
    bool sameSession(const AgentAskRequest &other) const;

    QByteArray encoded() const;
    static std::optional<AgentAskRequest> decode(const QByteArray &json);

    friend bool operator==(const AgentAskRequest &, const AgentAskRequest &) = default;
};

// The one reply line the app sends back on the same connection.
struct AgentAskReply {
    enum class Action { allow, deny, answer, pass };

    AgentAskReply() = default;
    explicit AgentAskReply(Action action, std::optional<QString> message = std::nullopt,
                           std::optional<QMap<QString, QString>> answers = std::nullopt,
                           std::optional<bool> forSession = std::nullopt)
        : action(action), message(std::move(message)), answers(std::move(answers)), forSession(forSession)
    {
    }
    // The app does not decide: the agent asks in its own terminal.
    static AgentAskReply pass() { return AgentAskReply(Action::pass); }

    Action action = Action::pass;
    std::optional<QString> message;
    std::optional<QMap<QString, QString>> answers; // keyed by the question's text
    std::optional<bool> forSession;

    QByteArray encoded() const;
    static std::optional<AgentAskReply> decode(const QByteArray &json);

    friend bool operator==(const AgentAskReply &, const AgentAskReply &) = default;
};

// One row of the short diff an approval card shows for an edit.
struct DiffLine {
    enum class Kind { add, remove, context, more };
    DiffLine() = default;
    DiffLine(Kind kind, QString text) : kind(kind), text(std::move(text)) {}
    Kind kind = Kind::context;
    QString text;
    friend bool operator==(const DiffLine &, const DiffLine &) = default;
};

// A plan's numbered (or bulleted) steps and the file names it mentions.
struct PlanOutline {
    static constexpr int maxSteps = 12;
    static constexpr int maxFiles = 8;
    QStringList steps;
    QStringList files;
    static PlanOutline parse(const QString &plan);
    friend bool operator==(const PlanOutline &, const PlanOutline &) = default;
};

struct AskOption {
    QString label;
    QString detail;
    friend bool operator==(const AskOption &, const AskOption &) = default;
};

struct AskQuestion {
    QString question;
    QString header;
    QList<AskOption> options;
    bool multi = false;
    friend bool operator==(const AskQuestion &, const AskQuestion &) = default;
};

// The texts of one approval card, built once per request.
struct AgentAskContent {
    static constexpr int maxLines = 8;
    static constexpr int maxPlanChars = 1500;

    struct Command {
        QString command;
        std::optional<QString> note;
        friend bool operator==(const Command &, const Command &) = default;
    };
    struct Edit {
        QString path;
        QList<DiffLine> lines;
        qint64 added = 0;
        qint64 removed = 0;
        friend bool operator==(const Edit &, const Edit &) = default;
    };
    struct Fetch {
        QString url;
        friend bool operator==(const Fetch &, const Fetch &) = default;
    };
    struct Plan {
        QString text;
        PlanOutline outline;
        friend bool operator==(const Plan &, const Plan &) = default;
    };
    struct Questions {
        QList<AskQuestion> list;
        friend bool operator==(const Questions &, const Questions &) = default;
    };
    struct Other {
        QString text;
        friend bool operator==(const Other &, const Other &) = default;
    };
    using Body = std::variant<Command, Edit, Fetch, Plan, Questions, Other>;

    struct Diff {
        QList<DiffLine> lines;
        qint64 added = 0;
        qint64 removed = 0;
        friend bool operator==(const Diff &, const Diff &) = default;
    };
    struct Patch {
        QString path;
        qint64 files = 0;
        QList<DiffLine> lines;
        qint64 added = 0;
        qint64 removed = 0;
        friend bool operator==(const Patch &, const Patch &) = default;
    };

    QString title;
    QString line;
    Body body = Other{};
    std::optional<QString> risk;
    std::optional<QString> sessionLabel;
    bool assessed = false;

    static AgentAskContent make(const AgentAskRequest &request);
    static Diff editDiff(const QString &tool, const QJsonObject &input);
    static Patch patchDiff(const QString &patch);
    static std::optional<QString> planTitle(const QString &plan);
    // The first non-empty line, cut to 120 characters; " …" marks more lines.
    static QString firstLine(const QString &text);

    friend bool operator==(const AgentAskContent &, const AgentAskContent &) = default;
};

// Holds back answers to a card that has only just appeared, so a press
// meant for the previous card cannot approve this one.
struct AgentAskLockout {
    static constexpr double seconds = 0.6;
    std::optional<QString> id;
    double since = 0; // monotonic seconds when `id` came on the card

    void show(const std::optional<QString> &card, double at);
    bool allows(const QString &card, double at) const;
    friend bool operator==(const AgentAskLockout &, const AgentAskLockout &) = default;
};

} // namespace quendle
