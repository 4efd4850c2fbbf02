#include "WembrelCore/reports/ReportPayload.h"

#include "WembrelCore/foundation/GraphemeText.h"
#include "WembrelCore/foundation/PlatformWords.h"

#include <QJsonDocument>

namespace quendle {

namespace {
QString trimmed(const QString &text)
{
    // QString::trimmed drops Unicode white space and line breaks at both ends.
    return text.trimmed();
}

std::optional<QString> nonEmpty(const QString &text)
{
    if (text.isEmpty())
        return std::nullopt;
    return text;
}
} // namespace

QString ReportPayload::cutMarker()
{
    return QStringLiteral("\n\u2026 cut here to keep the report under the server's size limit");
}

ReportPayload::ReportPayload(QString mh, ReportKind kind, const QString &message, const QString &email,
                             QString version, const std::optional<QString> &os,
                             const std::optional<QString> &signature, const std::optional<QString> &diagnostics)
    : mh(std::move(mh)), kind(kind), version(std::move(version))
{
    if (const auto text = nonEmpty(trimmed(message)))
        this->message = GraphemeText::prefix(*text, messageLimit);
    this->email = nonEmpty(trimmed(email));
    if (diagnostics && os)
        this->os = GraphemeText::prefix(*os, osLimit);
    if (signature)
        this->signature = GraphemeText::prefix(*signature, signatureLimit);
    this->diagnostics = diagnostics;
    fitSize();
}

void ReportPayload::fitSize()
{
    if (!diagnostics)
        return;
    const QString marker = cutMarker();
    const qsizetype markerLength = GraphemeText::count(marker);
    if (GraphemeText::count(*diagnostics) > diagnosticsLimit)
        diagnostics = GraphemeText::prefix(*diagnostics, diagnosticsLimit - markerLength) + marker;

    for (;;) {
        const QByteArray encoded = body();
        if (encoded.isEmpty() || encoded.size() <= bodyLimit)
            return;
        const qsizetype excess = encoded.size() - bodyLimit;
        const qsizetype keep = GraphemeText::count(*diagnostics) - markerLength - excess - 1000;
        if (keep <= 0) {
            diagnostics.reset();
            return;
        }
        diagnostics = GraphemeText::prefix(*diagnostics, keep) + marker;
    }
}

QJsonObject ReportPayload::json() const
{
    QJsonObject out;
    if (diagnostics)
        out.insert(QLatin1String("diagnostics"), *diagnostics);
    if (email)
        out.insert(QLatin1String("email"), *email);
    out.insert(QLatin1String("kind"), enumName(kind));
    if (message)
        out.insert(QLatin1String("message"), *message);
    out.insert(QLatin1String("mh"), mh);
    if (os)
        out.insert(QLatin1String("os"), *os);
    if (signature)
        out.insert(QLatin1String("signature"), *signature);
    out.insert(QLatin1String("version"), version);
    return out;
}

QByteArray ReportPayload::body() const
{
    // QJsonObject keeps its keys sorted, which is the wire order.
    return QJsonDocument(json()).toJson(QJsonDocument::Compact);
}

QString ReportPayload::preview() const
{
    QStringList lines;
    lines << QStringLiteral("mh (anonymous ") + PlatformWords::computer + QStringLiteral(" ID): ") + mh;
    lines << QStringLiteral("kind: ") + enumName(kind);
    lines << QStringLiteral("version: ") + version;
    if (message)
        lines << QStringLiteral("message:\n") + *message;
    if (email)
        lines << QStringLiteral("email: ") + *email;
    if (os)
        lines << QStringLiteral("os: ") + *os;
    if (signature)
        lines << QStringLiteral("signature: ") + *signature;
    if (diagnostics)
        lines << QStringLiteral("diagnostics:\n") + *diagnostics;
    return lines.join(u'\n');
}

QString ReportServerError::reportMessage() const
{
    switch (kind) {
    case Kind::offline:
        return QStringLiteral("Couldn't reach Quendle's server. Check your connection, then try again.");
    case Kind::rateLimited:
        return QStringLiteral(
                   "This %1 has sent today's limit of reports (10 a day, 3 for the same problem). Try again tomorrow.")
            .arg(PlatformWords::computer);
    case Kind::unexpected:
        if (code == QLatin1String("bad_request"))
            return QStringLiteral("Quendle's server didn't accept this report. Nothing was saved.");
        return QStringLiteral("Quendle's server couldn't take the report right now. Try again later.");
    }
    return {};
}

} // namespace quendle
