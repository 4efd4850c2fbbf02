#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "WembrelCore/events/AlertCardPlan.h"
#include "WembrelCore/toolbox/ResultChip.h"

namespace quendle {

// One alert card under the notch: the card plan's content with its buttons,
// count and timing. At most two secondary actions and a count of at least 1
// are kept on every write.
class AlertCardModel {
public:
    struct Action {
        QString title;
        QString symbol;
        friend bool operator==(const Action &, const Action &) = default;
    };

    AlertCardModel(QString id, AlertCardPlan content, std::optional<Action> primary, QList<Action> secondary,
                   qint64 count, double duration, qint64 priority, std::optional<QString> detail);

    QString id;
    AlertCardPlan content;
    std::optional<QString> detail;
    std::optional<QString> detailSwatchHex;
    bool detailMono = false;
    std::optional<ResultChip> detailChip;
    std::optional<Action> primary;

    const QList<Action> &secondary() const { return m_secondary; }
    void setSecondary(QList<Action> actions);
    qint64 count() const { return m_count; }
    void setCount(qint64 count);

    double duration = 0;
    bool sticky = false;
    qint64 priority = 0;

    // "×3" for a count of 3; none below 2.
    std::optional<QString> countLabel() const;
    // The secondary titles in order, then the primary's.
    QStringList buttonTitles() const;

    friend bool operator==(const AlertCardModel &a, const AlertCardModel &b);

private:
    QList<Action> m_secondary;
    qint64 m_count = 1;
};

} // namespace quendle
