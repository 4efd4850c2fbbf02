#include "WembrelCore/health/FeatureIssue.h"

#include "WembrelCore/foundation/GraphemeText.h"
#include "WembrelCore/foundation/PlatformWords.h"
#include "WembrelCore/reports/Redact.h"

namespace quendle {

FeatureIssue::FeatureIssue(QString feature, QString title, QString place, State state, QString why,
                           std::optional<QString> evidence, QDateTime since)
    : feature(std::move(feature)), title(std::move(title)), place(std::move(place)), state(std::move(state)),
      why(std::move(why)), evidence(std::move(evidence)), since(std::move(since)), retries(0)
{
}

bool FeatureIssue::failed() const
{
    return std::holds_alternative<Failed>(state);
}

QString FeatureIssue::message() const
{
    if (const auto *f = std::get_if<Failed>(&state))
        return f->message;
    return why;
}

QString FeatureIssue::code() const
{
    if (const auto *f = std::get_if<Failed>(&state))
        return f->code;
    return enumName(std::get<Unavailable>(state).reason);
}

QString FeatureIssue::signature() const
{
    const QString text = feature + u':' + (failed() ? QStringLiteral("failed") : QStringLiteral("unavailable"))
        + u':' + code();
    return GraphemeText::prefix(text, signatureLimit);
}

bool FeatureIssue::reportable() const
{
    if (const auto *u = std::get_if<Unavailable>(&state))
        return FeatureReasons::reportable(u->reason);
    return true;
}

QString FeatureIssue::headline() const
{
    if (const auto *u = std::get_if<Unavailable>(&state))
        return title + QStringLiteral(" \u00B7 ") + FeatureReasons::title(u->reason);
    return title + QStringLiteral(" stopped");
}

QString FeatureIssue::reportMessage(const QString &note) const
{
    QString out;
    if (const auto *u = std::get_if<Unavailable>(&state))
        out = title + QStringLiteral(": ") + FeatureReasons::title(u->reason);
    else
        out = title + QStringLiteral(": stopped");
    const QString trimmed = note.trimmed();
    if (!trimmed.isEmpty())
        out += QStringLiteral("\n\n") + trimmed;
    return out;
}

QString FeatureIssue::block(const QString &model, bool intel, const QString &os) const
{
    QStringList lines;
    lines << QStringLiteral("Feature: ") + feature + QStringLiteral(" (") + place + u')';
    if (const auto *f = std::get_if<Failed>(&state)) {
        lines << QStringLiteral("State: failed \u00B7 ") + f->code;
        QString error = QStringLiteral("Error: ") + f->message;
        if (evidence)
            error += QStringLiteral(" (") + *evidence + u')';
        lines << error;
        QString sinceLine = QStringLiteral("Since: ") + since.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        if (retries >= 1)
            sinceLine += QStringLiteral(" \u00B7 retried ") + QString::number(retries) + QChar(0x00D7);
        lines << sinceLine;
    } else {
        lines << QStringLiteral("State: unavailable \u00B7 ") + enumName(std::get<Unavailable>(state).reason);
        if (evidence)
            lines << QStringLiteral("Detected: ") + *evidence;
    }
    lines << PlatformWords::capitalized(PlatformWords::computer) + QStringLiteral(": ") + model + QStringLiteral(" \u00B7 ") + MacArch::name(intel);
    lines << PlatformWords::systemLabel + QStringLiteral(": ") + os;
    return Redact::text(lines.join(u'\n'));
}

QString FeatureIssue::code(const QString &errorDomain, qint64 errorCode)
{
    const QStringList pieces = errorDomain.split(u'.', Qt::SkipEmptyParts);
    QString name;
    for (QChar c : (pieces.isEmpty() ? QString() : pieces.last().toLower())) {
        if (c.isLetterOrNumber())
            name += c;
    }
    if (name.endsWith(QLatin1String("errordomain")))
        name.chop(11);
    if (name.startsWith(QLatin1String("ns")) && name.size() > 2)
        name.remove(0, 2);
    name = name.isEmpty() ? QStringLiteral("error") : GraphemeText::prefix(name, 30);
    return name + (errorCode >= 0 ? QStringLiteral("-") : QString()) + QString::number(errorCode);
}

} // namespace quendle
