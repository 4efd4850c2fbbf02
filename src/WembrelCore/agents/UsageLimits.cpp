#include "WembrelCore/agents/UsageLimits.h"

#include "WembrelCore/foundation/PlatformWords.h"
#include "WembrelCore/foundation/ReferenceDate.h"
#include "WembrelCore/timers/ClockFormat.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>

namespace quendle {

namespace {

double usageLimitsEpochSeconds(const std::optional<QDateTime> &t)
{
    return t ? double(t->toMSecsSinceEpoch()) / 1000.0 : 0.0;
}

double usageLimitsSecondsBetween(const QDateTime &from, const QDateTime &to)
{
    return double(from.msecsTo(to)) / 1000.0;
}

QDateTime usageLimitsAddSeconds(const QDateTime &t, double seconds)
{
    return t.addMSecs(qint64(std::llround(seconds * 1000.0)));
}

} // namespace

QString providerTitle(AIProviderID provider)
{
    switch (provider) {
    case AIProviderID::claudeCode: return QStringLiteral("Claude Code");
    case AIProviderID::codex: return QStringLiteral("Codex");
    case AIProviderID::gemini: return QStringLiteral("Gemini CLI");
    case AIProviderID::cursor: return QStringLiteral("Cursor");
    case AIProviderID::copilot: return QStringLiteral("GitHub Copilot");
    }
    return {};
}

QString UsageWindow::labelFor(qint64 minutes)
{
    if (minutes % 1440 == 0)
        return QString::number(minutes / 1440) + QStringLiteral(" d");
    if (minutes % 60 == 0)
        return QString::number(minutes / 60) + QStringLiteral(" h");
    return QString::number(minutes) + QStringLiteral(" min");
}

WindowFreshness UsageWindow::freshness(const QDateTime &now, double staleAfter) const
{
    if (resetsAt && *resetsAt <= now)
        return {WindowFreshness::Kind::resetWaiting, {}};
    const double age = usageLimitsSecondsBetween(observedAt, now);
    if (age > staleAfter || age < -120)
        return {WindowFreshness::Kind::stale, observedAt};
    return {WindowFreshness::Kind::fresh, {}};
}

QString ClaudeAccount::thisMacLabel()
{
    return QStringLiteral("This %1's Claude login").arg(PlatformWords::computer);
}
QString ClaudeAccount::otherLabel() { return QStringLiteral("Other Claude account"); }

QString ClaudeAccount::title() const
{
    if (label)
        return *label;
    return key == QLatin1String("oauth") ? thisMacLabel() : otherLabel();
}

QString ProviderUsage::rowID() const
{
    QString id = enumName(provider);
    if (account)
        id += QLatin1Char('.') + account->key;
    return id;
}

ProviderUsage ProviderUsage::current(const QDateTime &now) const
{
    ProviderUsage out = *this;
    out.windows.clear();
    for (const UsageWindow &w : windows) {
        if (!w.resetsAt || *w.resetsAt > now)
            out.windows.append(w);
    }
    return out;
}

ProviderUsage ProviderUsage::actionable(const QDateTime &now, double staleAfter) const
{
    ProviderUsage out = *this;
    out.windows.clear();
    for (const UsageWindow &w : windows) {
        if (w.freshness(now, staleAfter).kind == WindowFreshness::Kind::fresh)
            out.windows.append(w);
    }
    return out;
}

namespace LimitWindowText {

std::optional<QString> status(const WindowFreshness &freshness)
{
    switch (freshness.kind) {
    case WindowFreshness::Kind::fresh: return std::nullopt;
    case WindowFreshness::Kind::resetWaiting: return QStringLiteral("Reset \u00B7 waiting for new data");
    case WindowFreshness::Kind::stale:
        return QStringLiteral("as of ") +
               ClockFormat::time(freshness.asOf, QTimeZone::systemTimeZone(), ClockFormat::systemUses24Hour());
    }
    return std::nullopt;
}

} // namespace LimitWindowText

// ---- Alert tracker ----

QList<LimitAlertTracker::Alert> LimitAlertTracker::update(const QString &key, double percent,
                                                          const std::optional<QDateTime> &resetsAt,
                                                          const QList<qint64> &thresholds, bool alertOnReset,
                                                          const std::optional<QDateTime> &now)
{
    QList<Alert> alerts;
    State state;
    if (auto it = states.constFind(key); it != states.constEnd())
        state = *it;
    else
        state.resetsAt = resetsAt;

    // A stored window that has not ended yet keeps its reset time, whatever the reading says.
    const bool windowRunning = now && state.resetsAt && *state.resetsAt > now->addSecs(60);
    if (!windowRunning && std::abs(usageLimitsEpochSeconds(state.resetsAt) - usageLimitsEpochSeconds(resetsAt)) > 60) {
        if (alertOnReset && state.reachedFirst)
            alerts.append(Reset{});
        state = State{resetsAt, {}, false};
    }

    QList<qint64> sorted = thresholds;
    std::sort(sorted.begin(), sorted.end());
    const double first = sorted.isEmpty() ? 75.0 : double(sorted.at(0));
    const double second = sorted.size() < 2 ? 90.0 : double(sorted.at(1));
    std::optional<Level> level;
    if (percent >= 100)
        level = Level::reached;
    else if (percent >= second)
        level = Level::high;
    else if (percent >= first)
        level = Level::warn;

    if (level && !state.fired.contains(int(*level))) {
        alerts.append(Crossed{*level, percent});
        for (int l = 0; l <= int(*level); ++l)
            state.fired.insert(l);
        state.reachedFirst = true;
    }
    states.insert(key, state);
    return alerts;
}

QList<LimitAlertTracker::Expired> LimitAlertTracker::expire(const QDateTime &now, bool alertOnReset)
{
    QList<Expired> out;
    for (auto it = states.begin(); it != states.end();) {
        if (it->resetsAt && *it->resetsAt <= now) {
            if (alertOnReset && it->reachedFirst)
                out.append(Expired{it.key()});
            it = states.erase(it);
        } else {
            ++it;
        }
    }
    std::sort(out.begin(), out.end(), [](const Expired &a, const Expired &b) { return a.key < b.key; });
    return out;
}

std::optional<QDateTime> LimitAlertTracker::nextReset() const
{
    std::optional<QDateTime> best;
    for (const State &s : states) {
        if (s.resetsAt && (!best || *s.resetsAt < *best))
            best = s.resetsAt;
    }
    return best;
}

QByteArray LimitAlertTracker::toJson() const
{
    QJsonObject all;
    for (auto it = states.constBegin(); it != states.constEnd(); ++it) {
        QJsonObject state;
        if (it->resetsAt)
            state.insert(QStringLiteral("resetsAt"), ReferenceDate::secondsSinceEpoch(*it->resetsAt));
        QList<int> fired(it->fired.cbegin(), it->fired.cend());
        std::sort(fired.begin(), fired.end());
        QJsonArray levels;
        for (int l : fired)
            levels.append(l);
        state.insert(QStringLiteral("fired"), levels);
        state.insert(QStringLiteral("reachedFirst"), it->reachedFirst);
        all.insert(it.key(), state);
    }
    return QJsonDocument(QJsonObject{{QStringLiteral("states"), all}}).toJson(QJsonDocument::Compact);
}

std::optional<LimitAlertTracker> LimitAlertTracker::fromJson(const QByteArray &bytes)
{
    const QJsonDocument doc = QJsonDocument::fromJson(bytes);
    if (!doc.isObject())
        return std::nullopt;
    const QJsonValue statesValue = doc.object().value(QStringLiteral("states"));
    if (!statesValue.isObject())
        return std::nullopt;
    LimitAlertTracker tracker;
    const QJsonObject all = statesValue.toObject();
    for (auto it = all.constBegin(); it != all.constEnd(); ++it) {
        if (!it->isObject())
            return std::nullopt;
        const QJsonObject o = it->toObject();
        const QJsonValue fired = o.value(QStringLiteral("fired"));
        const QJsonValue reached = o.value(QStringLiteral("reachedFirst"));
        const QJsonValue resets = o.value(QStringLiteral("resetsAt"));
        if (!fired.isArray() || !reached.isBool())
            return std::nullopt;
        State state;
        state.reachedFirst = reached.toBool();
        if (!resets.isUndefined() && !resets.isNull()) {
            if (!resets.isDouble() || !std::isfinite(resets.toDouble()))
                return std::nullopt;
            state.resetsAt = ReferenceDate::fromSecondsSinceEpoch(resets.toDouble());
        }
        for (const QJsonValue &level : fired.toArray()) {
            const double d = level.toDouble(NAN);
            if (!level.isDouble() || d != std::trunc(d) || std::abs(d) > 1e9)
                return std::nullopt;
            state.fired.insert(int(d));
        }
        tracker.states.insert(it.key(), state);
    }
    return tracker;
}

// ---- Near-limit pick ----

namespace NearLimit {

QString Pick::id() const
{
    QString out = enumName(provider);
    if (account)
        out += QLatin1Char('.') + account->key;
    return out + QLatin1Char('.') + window.id;
}

std::optional<Pick> pick(const QList<ProviderUsage> &readings, double earAt, const QDateTime &now, double staleAfter,
                         const std::optional<Pick> &previous)
{
    QList<Pick> candidates;
    for (const ProviderUsage &reading : readings) {
        for (const UsageWindow &w : reading.actionable(now, staleAfter).windows) {
            if (w.usedPercent >= earAt)
                candidates.append(Pick{reading.provider, w, reading.account});
        }
    }
    if (candidates.isEmpty())
        return std::nullopt;
    const Pick *best = &candidates.first();
    for (const Pick &c : candidates) {
        if (c.window.usedPercent > best->window.usedPercent)
            best = &c;
    }
    if (!previous)
        return *best;
    const QString previousID = previous->id();
    for (const Pick &c : candidates) {
        if (c.id() == previousID)
            return best->window.usedPercent - c.window.usedPercent <= margin ? c : *best;
    }
    return *best;
}

} // namespace NearLimit

// ---- Limit ingest ----

namespace LimitIngest {

QString key(const ProviderUsage &reading, const UsageWindow &window)
{
    return reading.rowID() + QLatin1Char('.') + window.id;
}

Plan plan(const ProviderUsage &reading, const QDateTime &now, double staleAfter, LimitAlertTracker &tracker,
          const QList<qint64> &thresholds, bool alertOnReset)
{
    Plan out;
    for (const UsageWindow &w : reading.actionable(now, staleAfter).windows) {
        const QString k = key(reading, w);
        out.samples.append(Sample{k, w.usedPercent, w.observedAt, w.resetsAt});
        for (const LimitAlertTracker::Alert &alert : tracker.update(k, w.usedPercent, w.resetsAt, thresholds,
                                                                     alertOnReset, now))
            out.alerts.append(Fired{alert, w});
    }
    return out;
}

std::optional<QDateTime> nextWake(const QList<UsageWindow> &windows, const std::optional<QDateTime> &trackerNextReset,
                                  const QDateTime &now, double staleAfter)
{
    std::optional<QDateTime> best;
    const auto offer = [&](const QDateTime &t) {
        if (t > now && (!best || t < *best))
            best = t;
    };
    for (const UsageWindow &w : windows) {
        if (w.resetsAt)
            offer(*w.resetsAt);
        if (w.freshness(now, staleAfter).kind == WindowFreshness::Kind::fresh)
            offer(usageLimitsAddSeconds(w.observedAt, staleAfter));
        offer(w.observedAt.addSecs(-120));
    }
    if (trackerNextReset)
        offer(*trackerNextReset);
    return best;
}

std::optional<QString> label(const QString &key, const QList<ProviderUsage> &readings)
{
    for (const ProviderUsage &reading : readings) {
        for (const UsageWindow &w : reading.windows) {
            if (LimitIngest::key(reading, w) == key)
                return w.label;
        }
    }
    return std::nullopt;
}

} // namespace LimitIngest

// ---- Burn estimator ----

void BurnEstimator::record(const QString &key, double percent, const QDateTime &at,
                           const std::optional<QDateTime> &resetsAt)
{
    Series s = series.value(key, Series{resetsAt, {}});
    if (std::abs(usageLimitsEpochSeconds(s.resetsAt) - usageLimitsEpochSeconds(resetsAt)) > 60)
        s = Series{resetsAt, {}}; // the window rolled over
    else if (!s.samples.isEmpty() && percent < s.samples.last().p - 5)
        s = Series{resetsAt, {}}; // restarted under the same reset time
    if (!s.samples.isEmpty() && percent == s.samples.last().p &&
        usageLimitsSecondsBetween(s.samples.last().at, at) < 30) {
        series.insert(key, s);
        return;
    }
    s.samples.append(Sample{at, percent});
    if (s.samples.size() > cap)
        s.samples.remove(0, s.samples.size() - cap);
    series.insert(key, s);
}

int BurnEstimator::sampleCount(const QString &key) const
{
    const auto it = series.constFind(key);
    return it == series.constEnd() ? 0 : int(it->samples.size());
}

BurnEstimator::Estimate BurnEstimator::estimate(const QString &key, const QDateTime &now) const
{
    const auto it = series.constFind(key);
    if (it == series.constEnd())
        return {};
    QList<Sample> recent;
    for (const Sample &s : it->samples) {
        if (usageLimitsSecondsBetween(s.at, now) <= horizon)
            recent.append(s);
    }
    if (recent.size() < 3)
        return {};
    const Sample &first = recent.first();
    const Sample &last = recent.last();
    if (usageLimitsSecondsBetween(first.at, last.at) < minSpan)
        return {};
    double meanX = 0, meanY = 0;
    for (const Sample &s : recent) {
        meanX += usageLimitsSecondsBetween(first.at, s.at);
        meanY += s.p;
    }
    meanX /= double(recent.size());
    meanY /= double(recent.size());
    double sxx = 0, sxy = 0;
    for (const Sample &s : recent) {
        const double dx = usageLimitsSecondsBetween(first.at, s.at) - meanX;
        sxx += dx * dx;
        sxy += (s.p - meanY) * dx;
    }
    if (!(sxx > 0))
        return {};
    const double slope = sxy / sxx;
    if (!(slope > 8.333333333333334e-6))
        return {};
    const QDateTime full = usageLimitsAddSeconds(last.at, (100 - last.p) / slope);
    if (it->resetsAt && full >= *it->resetsAt)
        return {Estimate::ResetsFirst{}};
    return {Estimate::FullAt{full}};
}

void BurnEstimator::remove(const QString &key)
{
    series.remove(key);
}

} // namespace quendle
