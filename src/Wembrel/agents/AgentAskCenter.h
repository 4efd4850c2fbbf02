#pragma once

#include "WembrelCore/agents/AgentAsk.h"
#include "WembrelCore/agents/AgentAskSocket.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace quendle {

class AgentAskIO;

// The app's end of the approval socket: takes one request line per connection,
// queues it for the card, and writes the user's answer back on that connection.
// Main thread only; accepting, reading requests, hang-up checks and replies
// run on its own I/O thread.
class AgentAskCenter : public QObject {
    Q_OBJECT
public:
    static constexpr int maxPending = 20;
    // Time a tool has for its whole request line, from the connection on.
    static constexpr double receiveSeconds = 5;
    // Connections held at once, waiting requests included; a new one takes
    // the place of the longest silent one still being read.
    static constexpr int maxConnections = 64;

    struct Pending {
        QString id;
        AgentAskRequest request;
        AgentAskContent content;
        QDateTime at;
        int fd = -1;
    };

    // Absent reply: the request ended elsewhere (terminal, gone, or passed).
    struct Outcome {
        std::optional<AgentAskReply> answered;
        bool elsewhere() const { return !answered; }
    };

    explicit AgentAskCenter(QObject *parent = nullptr);
    ~AgentAskCenter() override;

    static AgentAskCenter &shared();

    // Default path: "agent.sock" in the data folder of the user's home.
    void start(const std::optional<QString> &path = std::nullopt);
    void stop();
    bool listening() const { return m_listenFD >= 0; }
    QString socketPath() const { return m_socketPath; }

    void answer(const QString &id, const AgentAskReply &reply);
    QList<Pending> sessionBatch() const;
    void allowSessionBatch();
    std::optional<Pending> shown() const;
    bool hasPending(const std::optional<QString> &session, const QString &project) const;

    const QList<Pending> &pending() const { return m_pending; }
    std::optional<QString> shownID() const { return m_shownID; }
    void setShownID(const std::optional<QString> &id);
    int page() const { return m_page; }
    void setPage(int page);
    const AgentAskLockout &lockout() const { return m_lockout; }

    // For tests: a shorter time for the request line.
    void setLineDeadline(double seconds);
    // Times accepting had to pause (out of descriptors or memory).
    int acceptRefusals() const;

    // Seconds on a monotonic clock; tests put in their own.
    double uptime() const;
    void setClock(std::function<double()> clock);

    // Shows one request on the ask page: selects it, then opens the page.
    void review(const QString &id);
    // Opens the notch's ask page; wired by the app.
    std::function<void()> openPage;

    std::function<void(const Pending &)> onAdd;
    std::function<void(const Pending &, const Outcome &)> onResolve;

signals:
    // The queue, the shown request or its page changed.
    void changed();

private:
    friend class AgentAskIO;
    void intake(const AgentAskRequest &request, int fd);
    void answeredElsewhere(const QString &id);
    void sendReply(int fd, const AgentAskReply &reply);
    void refreshLockout();
    void forgetShown(const QString &id);
    qsizetype indexOf(const QString &id) const;

    QList<Pending> m_pending;
    std::optional<QString> m_shownID;
    int m_page = 0;
    int m_listenFD = -1;
    QString m_socketPath;
    std::optional<AgentAskSocket::FileID> m_socketID;
    AgentAskLockout m_lockout;
    std::function<double()> m_clock;
    std::shared_ptr<AgentAskIO> m_io;
};

} // namespace quendle
