#include "WembrelCore/agents/ClaudeStatusline.h"
#include "WembrelCore/foundation/JsonFields.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <cmath>

namespace quendle::ClaudeStatusline {

namespace {

struct StatuslineWindowRow {
    const char *input;
    const char *key;
    const char *label;
    qint64 minutes;
};

constexpr StatuslineWindowRow statuslineWindowRows[] = {
    {"five_hour", "h5", "5 h", 300},
    {"seven_day", "d7", "7 d", 10080},
};

bool statuslineValidPercent(const QJsonValue &v)
{
    if (!v.isDouble())
        return false;
    const double d = v.toDouble();
    return std::isfinite(d) && d >= 0 && d <= 100;
}

bool statuslineValidEpoch(const QJsonValue &v)
{
    if (!v.isDouble())
        return false;
    const double d = v.toDouble();
    return d > 1000000000.0 && d < 10000000000.0;
}

QByteArray statuslineCompact(const QJsonObject &o)
{
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

QDateTime statuslineInstant(double seconds)
{
    return QDateTime::fromMSecsSinceEpoch(qint64(std::llround(seconds * 1000.0)), Qt::UTC);
}

// A value as text, the same for 42 and 42.0.
QString statuslineValueText(const QJsonValue &v)
{
    if (v.isDouble()) {
        const double d = v.toDouble();
        if (d == std::trunc(d) && std::abs(d) < 1e15)
            return QString::number(qint64(d));
        return QString::number(d, 'g', QLocale::FloatingPointShortest);
    }
    if (v.isString())
        return v.toString();
    if (v.isBool())
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    if (v.isNull())
        return QStringLiteral("null");
    if (v.isUndefined())
        return {};
    return QString::fromUtf8(QJsonDocument(v.isArray() ? QJsonDocument(v.toArray()) : QJsonDocument(v.toObject()))
                                 .toJson(QJsonDocument::Compact));
}

QStringList statuslineFingerprint(const QJsonObject &o)
{
    QStringList out;
    for (const StatuslineWindowRow &row : statuslineWindowRows) {
        const QJsonValue w = o.value(QLatin1String(row.key));
        if (w.isObject())
            out << statuslineValueText(w.toObject().value(QLatin1String("p"))) + QLatin1Char('/') +
                       statuslineValueText(w.toObject().value(QLatin1String("r")));
        else
            out << QStringLiteral("-");
    }
    const QJsonValue ctx = o.value(QLatin1String("ctx"));
    out << (ctx.isUndefined() ? QStringLiteral("-") : statuslineValueText(ctx));
    return out;
}

} // namespace

std::optional<QByteArray> normalize(const QByteArray &stdinBytes, const QDateTime &now)
{
    const auto input = jsonObjectOf(stdinBytes, maxStdin);
    if (!input)
        return std::nullopt;
    const qint64 ts = now.toSecsSinceEpoch();
    QJsonObject record{{QStringLiteral("v"), 1}, {QStringLiteral("ts"), ts}};
    const QJsonObject limits = input->value(QLatin1String("rate_limits")).toObject();
    for (const StatuslineWindowRow &row : statuslineWindowRows) {
        const QJsonValue w = limits.value(QLatin1String(row.input));
        if (!w.isObject())
            continue;
        const QJsonValue used = w.toObject().value(QLatin1String("used_percentage"));
        if (!statuslineValidPercent(used))
            continue;
        QJsonObject window{{QStringLiteral("p"), used.toDouble()}, {QStringLiteral("t"), ts}};
        const QJsonValue resets = w.toObject().value(QLatin1String("resets_at"));
        if (statuslineValidEpoch(resets))
            window.insert(QStringLiteral("r"), qint64(std::trunc(resets.toDouble())));
        record.insert(QLatin1String(row.key), window);
    }
    const QJsonValue context = input->value(QLatin1String("context_window"));
    if (context.isObject()) {
        const QJsonValue used = context.toObject().value(QLatin1String("used_percentage"));
        if (statuslineValidPercent(used))
            record.insert(QStringLiteral("ctx"), used.toDouble());
    }
    return statuslineCompact(record);
}

QByteArray carryOver(const QByteArray &record, const std::optional<QByteArray> &previous, const QDateTime &now)
{
    auto fresh = jsonObjectOf(record);
    if (!fresh || !previous)
        return record;
    const auto old = jsonObjectOf(*previous, maxStatus);
    if (!old)
        return record;
    const double nowSeconds = double(now.toMSecsSinceEpoch()) / 1000.0;
    bool carried = false;
    for (const StatuslineWindowRow &row : statuslineWindowRows) {
        const QLatin1String key(row.key);
        if (fresh->contains(key) || !old->value(key).isObject())
            continue;
        const QJsonObject w = old->value(key).toObject();
        const QJsonValue p = w.value(QLatin1String("p"));
        const QJsonValue r = w.value(QLatin1String("r"));
        if (!statuslineValidPercent(p) || !statuslineValidEpoch(r) || !(r.toDouble() > nowSeconds))
            continue;
        QJsonValue t = w.value(QLatin1String("t"));
        if (!statuslineValidEpoch(t))
            t = old->value(QLatin1String("ts"));
        if (!statuslineValidEpoch(t))
            continue;
        fresh->insert(key, QJsonObject{{QStringLiteral("p"), p.toDouble()},
                                       {QStringLiteral("r"), qint64(std::trunc(r.toDouble()))},
                                       {QStringLiteral("t"), qint64(std::trunc(t.toDouble()))}});
        carried = true;
    }
    return carried ? statuslineCompact(*fresh) : record;
}

bool isUnchanged(const QByteArray &record, const std::optional<QByteArray> &previous, const QDateTime &now)
{
    if (!previous)
        return false;
    const auto fresh = jsonObjectOf(record);
    const auto old = jsonObjectOf(*previous);
    if (!fresh || !old)
        return false;
    const QJsonValue ts = old->value(QLatin1String("ts"));
    if (!statuslineValidEpoch(ts))
        return false;
    const double age = double(now.toMSecsSinceEpoch()) / 1000.0 - ts.toDouble();
    if (age < 0 || age >= 60)
        return false;
    return statuslineFingerprint(*fresh) == statuslineFingerprint(*old);
}

std::optional<ProviderUsage> parse(const QByteArray &status)
{
    const auto o = jsonObjectOf(status, maxStatus);
    if (!o)
        return std::nullopt;
    const QJsonValue v = o->value(QLatin1String("v"));
    if (!v.isDouble() || v.toDouble() != 1)
        return std::nullopt;
    const QJsonValue ts = o->value(QLatin1String("ts"));
    if (!statuslineValidEpoch(ts))
        return std::nullopt;
    ProviderUsage usage;
    usage.provider = AIProviderID::claudeCode;
    usage.observedAt = statuslineInstant(ts.toDouble());
    for (const StatuslineWindowRow &row : statuslineWindowRows) {
        const QJsonValue wv = o->value(QLatin1String(row.key));
        if (!wv.isObject())
            continue;
        const QJsonObject w = wv.toObject();
        const QJsonValue p = w.value(QLatin1String("p"));
        if (!statuslineValidPercent(p))
            continue;
        UsageWindow window;
        window.id = QLatin1String(row.key);
        window.label = QLatin1String(row.label);
        window.usedPercent = p.toDouble();
        window.windowMinutes = row.minutes;
        window.source = QStringLiteral("Claude Code statusline");
        const QJsonValue r = w.value(QLatin1String("r"));
        if (statuslineValidEpoch(r))
            window.resetsAt = statuslineInstant(r.toDouble());
        const QJsonValue t = w.value(QLatin1String("t"));
        window.observedAt = statuslineValidEpoch(t) ? statuslineInstant(std::min(ts.toDouble(), t.toDouble()))
                                                    : usage.observedAt;
        usage.windows.append(window);
    }
    const QJsonValue ctx = o->value(QLatin1String("ctx"));
    if (statuslineValidPercent(ctx))
        usage.contextPercent = ctx.toDouble();
    return usage;
}

QString compactLine(const ProviderUsage &usage)
{
    QStringList parts;
    for (const UsageWindow &w : usage.windows)
        parts << QString(w.label).remove(QLatin1Char(' ')) + QLatin1Char(' ') +
                     QString::number(qint64(std::round(w.usedPercent))) + QLatin1Char('%');
    if (usage.contextPercent)
        parts << QStringLiteral("ctx ") + QString::number(qint64(std::round(*usage.contextPercent))) + QLatin1Char('%');
    return parts.join(QStringLiteral(" \u00B7 "));
}

} // namespace quendle::ClaudeStatusline
