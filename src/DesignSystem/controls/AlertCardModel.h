#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "WembrelCore/design/Brand.h"
#include "WembrelCore/toolbox/ResultChip.h"

namespace quendle {

// The content of one alert card under the notch. At most two secondary actions
// and a count of at least 1 are kept on every write.
class AlertCardModel {
public:
    struct Action {
        QString title;
        QString symbol;
        friend bool operator==(const Action &, const Action &) = default;
    };

    AlertCardModel(QString id, QString symbol, std::optional<Brand> brand, std::optional<QString> badge,
                   QString tintHex, QString eyebrow, std::optional<QString> context, QString headline,
                   std::optional<Action> primary, QList<Action> secondary, qint64 count, double duration,
                   qint64 priority, std::optional<QString> detail);

    QString id;
    QString symbol;
    std::optional<Brand> brand;
    std::optional<QString> badge;
    QString tintHex;
    QString eyebrow;
    std::optional<QString> context;
    QString headline;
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
