#pragma once

#include "Wembrel/alerts/AlertHistoryService.h"
#include "Wembrel/events/EventOutlets.h"
#include "Wembrel/stepaway/StepAwayService.h"

#include <QStringList>
#include <functional>

namespace quendle {

// The alert history other features see: records kept as "kind" lines, last
// dates answered by a function (none: no alert yet).
struct FakeAlertHistory : AlertHistoryService {
    QStringList recorded;
    std::function<std::optional<QDateTime>(const QString &kind)> last;
    std::optional<QDateTime> lastDate(const QString &kind) const override { return last ? last(kind) : std::nullopt; }
    void record(const QString &kind, const QString &, const QString &, const QString &, const QDateTime &) override
    {
        recorded.append(kind);
    }
};

// Step away as features reach it: every call a "what:session:agent:project" line.
struct FakeStepAway : StepAwayService {
    QStringList calls;
    void request() override { calls.append(QStringLiteral("request")); }
    void noteNeedsYou(const QString &session, const QString &agent, const QString &project) override
    {
        calls.append(QStringLiteral("needsYou:%1:%2:%3").arg(session, agent, project));
    }
    void noteFinished(const QString &session, const QString &agent, const QString &project) override
    {
        calls.append(QStringLiteral("finished:%1:%2:%3").arg(session, agent, project));
    }
};

// The pet, Step away's record and the phone, writing what they are handed into one log.
struct FakeEventOutlets : PetOutlet, AwayOutlet, PhoneOutlet {
    bool pet = false;
    bool isAway = false;
    bool forwardAllowed = false;
    QStringList carried;
    QStringList log;
    QList<PetMessageRequest> petMessages;

    bool present() override { return pet; }
    void noteRepeat(const QString &id, int count, double) override
    {
        log << "petRepeat:" + id + ":" + QString::number(count);
    }
    void enqueue(const PetMessageRequest &message, const QList<std::function<void()>> &) override
    {
        petMessages.append(message);
    }
    void withdraw(const QString &id) override { log << "petWithdraw:" + id; }
    bool carries(const QString &idPrefix) override
    {
        for (const QString &id : std::as_const(carried))
            if (id.startsWith(idPrefix))
                return true;
        return false;
    }

    bool away() override { return isAway; }
    std::optional<int> recordAway(
        const QString &, const QString &title, const QString &body, const QDateTime &) override
    {
        log << "away:" + title + ":" + body;
        return 7;
    }
    bool mayForward(const QString &, const QString &, const QDateTime &) override { return forwardAllowed; }
    void forwardToPhone(const QString &title, const QString &body, std::optional<int> entry) override
    {
        log << "forward:" + title + ":" + body + ":" + QString::number(entry.value_or(-1));
    }

    void sendToPhone(const QString &title, const QString &body) override { log << "phone:" + title + ":" + body; }
};

} // namespace quendle
