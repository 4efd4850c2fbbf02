#pragma once

#include "WembrelCore/events/EventPlanner.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>

namespace quendle {

// A message handed to the pet in place of, or beside, the notch.
struct PetMessageRequest {
    QString kind;
    QString id;
    AlertCardPlan plan;
    std::optional<QString> detail;
    std::optional<QString> earLabel;
    QStringList buttons;
    bool timeSensitive = false;
    bool quiet = false;
    double duration = 0;
    std::optional<std::pair<int, int>> glass; // glass number, of
    bool gestureOnly = false;
    QStringList menu;
    std::optional<QString> why;
};

// Where event delivery hands the parts of a plan that leave the notch. Each is
// a service a feature offers through the module context; while none is
// offered that part of the plan does nothing.

// The pet, showing messages in place of or beside the notch.
class PetOutlet {
public:
    virtual ~PetOutlet() = default;
    virtual bool present() = 0;
    virtual void noteRepeat(const QString &id, int count, double duration) = 0;
    virtual void enqueue(const PetMessageRequest &message, const QList<std::function<void()>> &runs) = 0;
    virtual void withdraw(const QString &id) = 0;
    // Whether it carries a message whose id begins with the text.
    virtual bool carries(const QString &idPrefix) = 0;
};

// The record of what happened while the user was away, and its copies to the phone.
class AwayOutlet {
public:
    virtual ~AwayOutlet() = default;
    virtual bool away() = 0;
    virtual std::optional<int> recordAway(
        const QString &kind, const QString &title, const QString &body, const QDateTime &date)
        = 0;
    // Kind switched on for forwarding, a phone channel set up and the slot's rate limit passed.
    virtual bool mayForward(const QString &kind, const QString &key, const QDateTime &date) = 0;
    virtual void forwardToPhone(const QString &title, const QString &body, std::optional<int> entry) = 0;
};

// The phone alerts of kinds the user sends to the phone.
class PhoneOutlet {
public:
    virtual ~PhoneOutlet() = default;
    virtual void sendToPhone(const QString &title, const QString &body) = 0;
};

} // namespace quendle
