#include "WembrelCore/phone/PhoneText.h"

#include "WembrelCore/phone/TelegramConfig.h"
#include "WembrelCore/foundation/GraphemeText.h"

#include <QSet>

namespace quendle::PhoneText {

const QUrl &marker()
{
    static const QUrl url(QStringLiteral("quendle://phone-alert"));
    return url;
}

bool mayUseReminders(const std::optional<QString> &bundleID)
{
    return bundleID && *bundleID == QLatin1String("com.quendle.app");
}

QString listTitle(const QStringList &existing)
{
    const QSet<QString> taken(existing.begin(), existing.end());
    if (!taken.contains(defaultListTitle))
        return defaultListTitle;
    const QString alerts = QStringLiteral("Quendle Alerts");
    if (!taken.contains(alerts))
        return alerts;
    for (int n = 2;; ++n) {
        const QString candidate = alerts + u' ' + QString::number(n);
        if (!taken.contains(candidate))
            return candidate;
    }
}

Reminder reminder(const QString &title, const QString &body)
{
    const QString text = TelegramConfig::message(title, body, false);
    // Only the first line break splits; empty pieces are dropped.
    QStringList pieces;
    const qsizetype cut = text.indexOf(u'\n');
    if (cut < 0) {
        pieces << text;
    } else {
        pieces << text.left(cut) << text.mid(cut + 1);
    }
    pieces.removeAll(QString());

    Reminder out;
    out.title = pieces.isEmpty() ? text : pieces.first();
    out.notes = pieces.size() > 1 ? pieces.at(1) : QString();
    out.title = GraphemeText::truncated(out.title, maxTitle);
    out.notes = GraphemeText::truncated(out.notes, maxNotes);
    return out;
}

bool isOurs(const std::optional<QUrl> &url)
{
    if (!url)
        return false;
    const QUrl &mark = marker();
    return url->scheme() == mark.scheme() && url->host() == mark.host() && !url->host().isEmpty();
}

bool shouldComplete(const std::optional<QUrl> &url, const std::optional<QDateTime> &created, bool completed,
                    const QDateTime &since)
{
    return isOurs(url) && !completed && created && created->isValid() && *created >= since;
}

bool expired(const std::optional<QDateTime> &created, const QDateTime &now, std::optional<int> keepHours)
{
    if (!created || !created->isValid())
        return false;
    const double keep = keepHours ? 3600.0 * *keepHours : keepFor;
    return double(created->msecsTo(now)) / 1000.0 > keep;
}

} // namespace quendle::PhoneText
