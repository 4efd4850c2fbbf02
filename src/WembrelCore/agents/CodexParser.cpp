#include "WembrelCore/agents/CodexParser.h"

#include "WembrelCore/foundation/JsonFields.h"

#include "WembrelCore/agents/LineScan.h"
#include "WembrelCore/agents/TranscriptLines.h"
#include "WembrelCore/agents/TranscriptTimestamp.h"
#include "WembrelCore/foundation/ReferenceDate.h"

#include <QJsonArray>

#include <climits>
#include <cmath>

namespace quendle::CodexParser {

namespace {

using CodexLineFields = TranscriptLines::CodexFields;
using CodexWindowFields = TranscriptLines::CodexWindowFields;

std::optional<QString> codexText(const TranscriptLines::Text &text)
{
    if (!text)
        return std::nullopt;
    return QString::fromUtf8(text->data(), qsizetype(text->size()));
}

// Whether one of the line types the parser reads is named in the line: each
// name holds an underscore, so only the line's underscores are looked at.
bool codexMayMatter(QByteArrayView data)
{
    return LineScan::each(data, '_', [&](qsizetype i) {
        return LineScan::standsAt(data, i, "session_meta", 7) || LineScan::standsAt(data, i, "turn_context", 4)
            || LineScan::standsAt(data, i, "token_count", 5);
    });
}

std::optional<StoredWindow> codexStoredWindow(const CodexWindowFields &w, const QString &id, double lineSeconds)
{
    if (!w.present || !w.usedPercent || !std::isfinite(*w.usedPercent) || *w.usedPercent < 0 || *w.usedPercent > 100)
        return std::nullopt;
    StoredWindow out;
    out.id = id;
    out.p = *w.usedPercent;
    if (w.resetsAt && std::isfinite(*w.resetsAt) && *w.resetsAt > 1e9 && *w.resetsAt < 1e10)
        out.r = *w.resetsAt;
    else if (w.resetsIn && std::isfinite(*w.resetsIn) && *w.resetsIn >= 0 && *w.resetsIn < 7776000)
        out.r = lineSeconds + *w.resetsIn;
    if (w.minutes && *w.minutes >= 1 && *w.minutes <= 129600)
        out.m = int(*w.minutes);
    return out;
}

QString codexLastComponent(const QString &path)
{
    qsizetype end = path.size();
    while (end > 1 && path.at(end - 1) == QLatin1Char('/'))
        --end;
    const QString trimmed = path.left(end);
    if (trimmed == QLatin1String("/"))
        return trimmed;
    return trimmed.mid(trimmed.lastIndexOf(QLatin1Char('/')) + 1);
}

QString codexWindowLabel(const StoredWindow &w)
{
    if (!w.m)
        return w.id.isEmpty() ? w.id : w.id.left(1).toUpper() + w.id.mid(1);
    const int m = *w.m;
    if (m % 1440 == 0)
        return QString::number(m / 1440) + QStringLiteral(" d");
    if (m % 60 != 0)
        return QString::number(m) + QStringLiteral(" min");
    return QString::number(m / 60) + QStringLiteral(" h");
}

} // namespace

std::optional<UsageRecord> parse(QByteArrayView data, State &state)
{
    if (!codexMayMatter(data))
        return std::nullopt;
    CodexLineFields line;
    if (!TranscriptLines::codex(std::string_view(data.data(), size_t(data.size())), line) || !line.hasPayload
        || !line.type)
        return std::nullopt;

    if (*line.type == "session_meta") {
        if (line.id)
            state.sessionID = codexText(line.id);
        if (line.cwd)
            state.cwd = codexText(line.cwd);
        return std::nullopt;
    }
    if (*line.type == "turn_context") {
        if (line.model)
            state.model = codexText(line.model);
        if (line.cwd)
            state.cwd = codexText(line.cwd);
        return std::nullopt;
    }
    if (*line.type != "event_msg" || line.payloadType != "token_count")
        return std::nullopt;

    const auto at = line.timestamp
        ? TranscriptTimestamp::parse(QByteArrayView(line.timestamp->data(), qsizetype(line.timestamp->size())))
        : std::nullopt;
    if (line.hasRateLimits && at) {
        const double seconds = double(at->toMSecsSinceEpoch()) / 1000.0;
        QList<StoredWindow> counted;
        if (auto w = codexStoredWindow(line.primary, QStringLiteral("primary"), seconds))
            counted.append(*w);
        if (auto w = codexStoredWindow(line.secondary, QStringLiteral("secondary"), seconds))
            counted.append(*w);
        if (!counted.isEmpty()) {
            state.limits = counted;
            state.limitsAt = *at;
        }
    }

    if (!line.hasTotals || !at)
        return std::nullopt;
    auto positive = [](const std::optional<qint64> &v) { return v && *v >= 1 ? *v : 0; };
    const Totals current{positive(line.input), positive(line.cached), positive(line.output), positive(line.reasoning)};
    Totals previous = state.last;
    if (current.input < previous.input || current.cached < previous.cached || current.output < previous.output
        || current.reasoning < previous.reasoning)
        previous = {};
    state.last = current;

    const qint64 dInput = current.input - previous.input;
    const qint64 dCached = current.cached - previous.cached;
    const qint64 dOutput = current.output - previous.output;
    const qint64 dReasoning = current.reasoning - previous.reasoning;
    TokenUsage usage;
    usage.input = qMax<qint64>(0, dInput - dCached);
    usage.output = qMax<qint64>(0, dOutput - dReasoning);
    usage.cacheRead = dCached;
    usage.reasoning = dReasoning;
    qint64 sum = 0;
    // Counters this large are no real session: the line gives nothing.
    if (__builtin_add_overflow(usage.input, usage.output, &sum) || __builtin_add_overflow(sum, usage.cacheRead, &sum)
        || __builtin_add_overflow(sum, usage.reasoning, &sum) || sum <= 0)
        return std::nullopt;

    const QString session = state.sessionID.value_or(QStringLiteral("codex"));
    UsageRecord record;
    record.id = session + QLatin1Char(':') + QString::number(current.input) + QLatin1Char(':')
        + QString::number(current.output) + QLatin1Char(':') + QString::number(current.reasoning);
    record.agent = AgentKind::codex;
    record.model = state.model.value_or(QStringLiteral("codex"));
    record.timestamp = *at;
    record.sessionID = session;
    if (state.cwd)
        record.project = codexLastComponent(*state.cwd);
    record.usage = usage;
    return record;
}

std::optional<UsageRecord> parse(QStringView line, State &state)
{
    const QByteArray bytes = line.toUtf8();
    return parse(QByteArrayView(bytes), state);
}

std::optional<ProviderUsage> State::rateLimits(AIProviderID provider) const
{
    if (!limitsAt || limits.isEmpty())
        return std::nullopt;
    ProviderUsage usage;
    usage.provider = provider;
    usage.observedAt = *limitsAt;
    for (const StoredWindow &w : limits) {
        UsageWindow window;
        window.id = w.id;
        window.label = codexWindowLabel(w);
        window.usedPercent = w.p;
        if (w.r)
            window.resetsAt = QDateTime::fromMSecsSinceEpoch(qint64(std::llround(*w.r * 1000.0)), Qt::UTC);
        if (w.m)
            window.windowMinutes = *w.m;
        window.source = QStringLiteral("Codex session log");
        window.observedAt = *limitsAt;
        usage.windows.append(window);
    }
    return usage;
}

QJsonObject State::toJson() const
{
    QJsonObject out;
    if (sessionID)
        out.insert(QStringLiteral("sessionID"), *sessionID);
    if (cwd)
        out.insert(QStringLiteral("cwd"), *cwd);
    if (model)
        out.insert(QStringLiteral("model"), *model);
    out.insert(QStringLiteral("last"),
               QJsonObject{{QStringLiteral("input"), double(last.input)},
                           {QStringLiteral("cached"), double(last.cached)},
                           {QStringLiteral("output"), double(last.output)},
                           {QStringLiteral("reasoning"), double(last.reasoning)}});
    QJsonArray windows;
    for (const StoredWindow &w : limits) {
        QJsonObject o{{QStringLiteral("id"), w.id}, {QStringLiteral("p"), w.p}};
        if (w.r)
            o.insert(QStringLiteral("r"), *w.r);
        if (w.m)
            o.insert(QStringLiteral("m"), *w.m);
        windows.append(o);
    }
    out.insert(QStringLiteral("limits"), windows);
    if (limitsAt)
        out.insert(QStringLiteral("limitsAt"), ReferenceDate::secondsSinceEpoch(*limitsAt));
    return out;
}

namespace {

std::optional<qint64> codexJsonInt(const QJsonValue &v)
{
    if (!v.isDouble())
        return std::nullopt;
    const double d = v.toDouble();
    if (!(d >= -9.2e18 && d <= 9.2e18) || d != std::trunc(d))
        return std::nullopt;
    return qint64(d);
}

} // namespace

std::optional<State> State::fromJson(const QJsonObject &object)
{
    State state;
    if (!readOptionalText(object, "sessionID", state.sessionID) || !readOptionalText(object, "cwd", state.cwd)
        || !readOptionalText(object, "model", state.model))
        return std::nullopt;
    const QJsonValue last = object.value(QLatin1StringView("last"));
    if (!last.isUndefined() && !last.isNull()) {
        if (!last.isObject())
            return std::nullopt;
        const QJsonObject o = last.toObject();
        const auto in = codexJsonInt(o.value(QLatin1StringView("input")));
        const auto ca = codexJsonInt(o.value(QLatin1StringView("cached")));
        const auto ou = codexJsonInt(o.value(QLatin1StringView("output")));
        const auto re = codexJsonInt(o.value(QLatin1StringView("reasoning")));
        if (!in || !ca || !ou || !re)
            return std::nullopt;
        state.last = {*in, *ca, *ou, *re};
    }
    // Unreadable limits only cost the limits, never the state.
    const QJsonValue limits = object.value(QLatin1StringView("limits"));
    if (limits.isArray()) {
        QList<StoredWindow> windows;
        bool ok = true;
        for (const QJsonValue &item : limits.toArray()) {
            const QJsonObject o = item.toObject();
            const QJsonValue id = o.value(QLatin1StringView("id"));
            const QJsonValue p = o.value(QLatin1StringView("p"));
            const QJsonValue r = o.value(QLatin1StringView("r"));
            const QJsonValue m = o.value(QLatin1StringView("m"));
            const auto mInt = codexJsonInt(m);
            if (!item.isObject() || !id.isString() || !p.isDouble() || !(r.isUndefined() || r.isNull() || r.isDouble())
                || !(m.isUndefined() || m.isNull() || (mInt && *mInt >= INT_MIN && *mInt <= INT_MAX))) {
                ok = false;
                break;
            }
            StoredWindow w;
            w.id = id.toString();
            w.p = p.toDouble();
            if (r.isDouble())
                w.r = r.toDouble();
            if (mInt)
                w.m = int(*mInt);
            windows.append(w);
        }
        if (ok)
            state.limits = windows;
    }
    const QJsonValue at = object.value(QLatin1StringView("limitsAt"));
    if (at.isDouble())
        state.limitsAt = ReferenceDate::fromSecondsSinceEpoch(at.toDouble());
    return state;
}

} // namespace quendle::CodexParser
