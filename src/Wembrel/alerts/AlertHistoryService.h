#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace quendle {

// The alert history as other features use it: when an alert of a kind last
// came, and a quiet record that shows no card.
class AlertHistoryService {
public:
    virtual ~AlertHistoryService() = default;

    virtual std::optional<QDateTime> lastDate(const QString &kind) const = 0;
    virtual void record(
        const QString &kind, const QString &moduleID, const QString &title, const QString &text, const QDateTime &date)
        = 0;
};

} // namespace quendle
