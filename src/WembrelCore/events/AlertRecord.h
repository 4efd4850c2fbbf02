#pragma once

#include "WembrelCore/design/Brand.h"
#include "WembrelCore/foundation/DistantPast.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QUuid>

#include <optional>
#include <utility>
#include <variant>

namespace quendle {

// One remembered alert of the history and the inbox.
struct AlertRecord {
    struct Join { QUrl url; friend bool operator==(const Join &, const Join &) = default; };
    struct Open { QString target; friend bool operator==(const Open &, const Open &) = default; };
    struct CompleteReminder {
        QString id;
        friend bool operator==(const CompleteReminder &, const CompleteReminder &) = default;
    };
    struct SnoozeReminder {
        QString id;
        friend bool operator==(const SnoozeReminder &, const SnoozeReminder &) = default;
    };
    struct ContainerLogs {
        QString container;
        friend bool operator==(const ContainerLogs &, const ContainerLogs &) = default;
    };
    struct RestartTimer {
        int minutes = 0;
        friend bool operator==(const RestartTimer &, const RestartTimer &) = default;
    };
    struct Reveal { QStringList paths; friend bool operator==(const Reveal &, const Reveal &) = default; };
    struct CleanUpApp { QString bundleID; friend bool operator==(const CleanUpApp &, const CleanUpApp &) = default; };
    struct OpenURL { QUrl url; friend bool operator==(const OpenURL &, const OpenURL &) = default; };
    // What the inbox can do for an alert.
    using Action = std::variant<Join, Open, CompleteReminder, SnoozeReminder, ContainerLogs, RestartTimer, Reveal,
                                CleanUpApp, OpenURL>;

    static constexpr int revealCap = 20;
    static constexpr int kindLimit = 60;
    static constexpr int titleLimit = 80;
    static constexpr int textLimit = 120;

    QUuid id = QUuid::createUuid();
    QString kind;
    QString moduleID;
    QString title;
    QString text;
    QDateTime date;
    std::optional<Action> action;

    // A new record with a fresh id and its texts cut to their limits; the
    // action is kept as given (the history vets it).
    static AlertRecord make(const QString &kind, const QString &moduleID, const QString &title, const QString &text,
                            const QDateTime &date, std::optional<Action> action = std::nullopt);

    // The same record with its texts cut and its action vetted (an action that
    // fails its rule is dropped; the record always survives).
    AlertRecord sanitized() const;

    // The coding agent or tool the alert came from.
    std::optional<Brand> brand() const;

    // The record's id as the file and the inbox write it: upper case, no braces.
    QString idText() const;

    QJsonObject toJson() const;
    // None when a required key is missing or a value has the wrong type; the
    // reason goes to `error` when given.
    static std::optional<AlertRecord> fromJson(const QJsonValue &value, QString *error = nullptr);

    friend bool operator==(const AlertRecord &, const AlertRecord &) = default;
};

namespace AlertActionJson {
QJsonObject toJson(const AlertRecord::Action &action);
std::optional<AlertRecord::Action> fromJson(const QJsonValue &value, QString *error = nullptr);
} // namespace AlertActionJson

// A web page served on this machine: http(s) on one of the loopback names.
bool isLocalWebURL(const QUrl &url);

namespace Brands {
// "git", "docker" and "brew" have a brand; other modules none.
std::optional<Brand> forModule(const QString &moduleID);
} // namespace Brands

// The brand of an alert: a meeting link's service decides, else the module.
std::optional<Brand> brandForAlert(const QString &moduleID, const std::optional<AlertRecord::Action> &action);

// The remembered alerts, newest first, and when the user last looked at them.
// A value: the alert centre owns the live one and writes it to alerts.json.
struct AlertHistory {
    static constexpr int cap = 100;

    QList<AlertRecord> records;
    QDateTime lastSeen = distantPast();

    // Records dated strictly after the read marker.
    int unread() const;
    // Vets and inserts at the front; kinds whose history is switched off are ignored.
    void append(const AlertRecord &record);
    void markAllRead(const QDateTime &now);
    void remove(const QUuid &id);
    void remove(const QSet<QUuid> &ids);
    // Empties the history; everything before `now` counts as read.
    void clear(const QDateTime &now);

    // The bytes of alerts.json.
    QByteArray encode() const;
    // Never fails: damaged bytes give an empty history and `corrupt` true;
    // blank bytes an empty history that is not damaged.
    static std::pair<AlertHistory, bool> load(const QByteArray &bytes);

    friend bool operator==(const AlertHistory &, const AlertHistory &) = default;
};

} // namespace quendle
