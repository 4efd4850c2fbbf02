#include "WembrelCore/ears/ActivityArbiter.h"

#include <algorithm>
#include <cmath>

namespace quendle {

namespace {

constexpr qint64 arbiterReferenceMs = 978307200000LL; // 2001-01-01T00:00:00Z

QDateTime arbiterPlus(const QDateTime &t, double seconds)
{
    return t.addMSecs(qint64(std::llround(seconds * 1000.0)));
}

double arbiterSecondsBetween(const QDateTime &from, const QDateTime &to)
{
    return double(from.msecsTo(to)) / 1000.0;
}

// Ids order by Unicode scalar value. UTF-16 code units agree except where a
// surrogate meets a unit from U+E000 up, so only that case is corrected.
bool idBefore(const QString &a, const QString &b)
{
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t x = a[i].unicode();
        const char16_t y = b[i].unicode();
        if (x == y)
            continue;
        const bool xs = QChar::isSurrogate(x);
        const bool ys = QChar::isSurrogate(y);
        if (xs != ys)
            return ys; // the one outside the basic plane is greater
        return x < y;
    }
    return a.size() < b.size();
}

bool rankBefore(const Activity &a, const Activity &b)
{
    if (a.priority != b.priority)
        return a.priority > b.priority;
    return idBefore(a.id, b.id);
}

bool arbiterLiveAt(const Activity &a, const QDateTime &t)
{
    return !a.expiresAt || *a.expiresAt > t;
}

// Highest priority; among equals the latest created.
const Activity *arbiterStrongest(const QList<const Activity *> &list)
{
    const Activity *best = nullptr;
    for (const Activity *a : list) {
        if (!best || a->priority > best->priority ||
            (a->priority == best->priority && a->createdAt > best->createdAt))
            best = a;
    }
    return best;
}

qint64 arbiterFloorMod(qint64 a, qint64 n)
{
    return ((a % n) + n) % n;
}

std::optional<qint64> arbiterGlanceIndex(const QDateTime &now, const QDateTime &start, int minutes)
{
    if (minutes <= 0)
        return std::nullopt;
    const double p = 60.0 * minutes;
    const double e = arbiterSecondsBetween(start, now);
    const double k = std::floor(e / p);
    if (k >= 1 && e - k * p < MusicFront::glance)
        return qint64(k) - 1;
    return std::nullopt;
}

} // namespace

double referenceSeconds(const QDateTime &instant)
{
    return double(instant.toMSecsSinceEpoch() - arbiterReferenceMs) / 1000.0;
}

std::optional<Activity> EarLineup::activity(double pointerX, double centerX) const
{
    if (second && pointerX > centerX)
        return second;
    return main;
}

std::optional<QDateTime> ActivityArbiter::protectedUntil(const Activity &activity)
{
    if (!activity.userAction)
        return std::nullopt;
    QDateTime end = arbiterPlus(*activity.userAction, protectionWindow);
    if (activity.expiresAt && *activity.expiresAt < end)
        end = *activity.expiresAt;
    return end;
}

bool ActivityArbiter::yielding(const Activity &activity) const
{
    return activity.yieldsTo && m_activities.contains(*activity.yieldsTo);
}

std::optional<QDateTime> ActivityArbiter::latestProtection(const QString &exceptID, const QDateTime &now) const
{
    std::optional<QDateTime> latest;
    for (const Activity &a : m_activities) {
        if (a.id == exceptID || !arbiterLiveAt(a, now) || yielding(a))
            continue;
        const auto end = protectedUntil(a);
        if (end && *end > now && (!latest || *end > *latest))
            latest = end;
    }
    return latest;
}

void ActivityArbiter::holdBack(Activity &x, const QDateTime &until, const QDateTime &now)
{
    const QDateTime w = x.waitingSince.value_or(now);
    const QDateTime limit = arbiterPlus(w, maxWait);
    if (!(limit > now))
        return;
    const QDateTime s = std::min(limit, until);
    const QDateTime b = x.showsAfter && *x.showsAfter > now ? *x.showsAfter : now;
    if (!(s > b))
        return;
    if (!x.expiresAt)
        return;
    x.expiresAt = x.expiresAt->addMSecs(b.msecsTo(s));
    x.showsAfter = s;
    x.waitingSince = w;
}

void ActivityArbiter::post(const Activity &activity, const std::optional<QDateTime> &now)
{
    Activity a = activity;
    const QDateTime t = now.value_or(a.createdAt);
    const auto found = m_activities.constFind(a.id);
    const Activity *existing = found == m_activities.constEnd() ? nullptr : &*found;
    a.since = existing && existing->since ? existing->since : std::optional<QDateTime>(t);
    const bool newAction = a.userAction && (!existing || existing->userAction != a.userAction);
    if (existing) {
        if (!a.userAction)
            a.userAction = existing->userAction;
        if (!a.userAction && a.isTransient() && !a.waitingSince) {
            a.waitingSince = existing->waitingSince;
            a.showsAfter = existing->showsAfter;
            if (existing->showsAfter && *existing->showsAfter > t && a.expiresAt)
                a.expiresAt = existing->showsAfter->addMSecs(t.msecsTo(*a.expiresAt));
        }
    }
    if (newAction) {
        const auto p = protectedUntil(a);
        if (p && *p > t) {
            for (auto it = m_activities.begin(); it != m_activities.end(); ++it) {
                Activity &x = it.value();
                if (!x.userAction && x.expiresAt && *x.expiresAt > t)
                    holdBack(x, *p, t);
            }
        }
    } else if (!a.userAction && a.isTransient()) {
        if (const auto q = latestProtection(a.id, t))
            holdBack(a, *q, t);
    }
    m_activities.insert(a.id, a);
    if (m_activities.size() > maxActivities)
        evictOne();
}

void ActivityArbiter::evictOne()
{
    bool anyTransient = std::any_of(m_activities.cbegin(), m_activities.cend(),
                                    [](const Activity &a) { return a.isTransient(); });
    const Activity *victim = nullptr;
    for (const Activity &a : m_activities) {
        if (anyTransient && !a.isTransient())
            continue;
        if (!victim || a.priority < victim->priority ||
            (a.priority == victim->priority && a.createdAt < victim->createdAt) ||
            (a.priority == victim->priority && a.createdAt == victim->createdAt && idBefore(a.id, victim->id)))
            victim = &a;
    }
    if (victim)
        m_activities.remove(victim->id);
}

void ActivityArbiter::removeAll(const QString &moduleID)
{
    m_activities.removeIf([&](const auto &it) { return it.value().moduleID == moduleID; });
}

bool ActivityArbiter::prune(const QDateTime &now)
{
    return m_activities.removeIf([&](const auto &it) { return !arbiterLiveAt(it.value(), now); }) > 0;
}

std::optional<Activity> ActivityArbiter::current(const QDateTime &now, double rotation) const
{
    QList<const Activity *> live;
    for (const Activity &a : m_activities)
        if (arbiterLiveAt(a, now) && !yielding(a))
            live.append(&a);
    QList<const Activity *> protectedOnes;
    for (const Activity *a : live) {
        const auto end = protectedUntil(*a);
        if (end && *end > now)
            protectedOnes.append(a);
    }
    if (!protectedOnes.isEmpty()) {
        QList<const Activity *> released;
        for (const Activity *a : live)
            if (!a->userAction && a->showsAfter && *a->showsAfter <= now)
                released.append(a);
        if (!released.isEmpty())
            return *arbiterStrongest(released);
        const Activity *best = nullptr;
        for (const Activity *a : protectedOnes)
            if (!best || *a->userAction > *best->userAction ||
                (*a->userAction == *best->userAction && idBefore(best->id, a->id)))
                best = a;
        return *best;
    }
    QList<const Activity *> transient;
    for (const Activity *a : live)
        if (a->isTransient())
            transient.append(a);
    if (!transient.isEmpty())
        return *arbiterStrongest(transient);
    std::stable_sort(live.begin(), live.end(), [](const Activity *a, const Activity *b) { return rankBefore(*a, *b); });
    QList<const Activity *> eligible;
    for (const Activity *a : live)
        if (a->priority >= 6)
            eligible.append(a);
    if (!eligible.isEmpty()) {
        if (rotation > 0) {
            const qint64 slot = qint64(std::floor(referenceSeconds(now) / rotation));
            return *eligible[arbiterFloorMod(slot, eligible.size())];
        }
        return *eligible.first();
    }
    if (live.isEmpty())
        return std::nullopt;
    return *live.first();
}

std::optional<QDateTime> ActivityArbiter::nextChange(const QDateTime &now) const
{
    std::optional<QDateTime> best;
    auto consider = [&](const std::optional<QDateTime> &t) {
        if (t && *t > now && (!best || *t < *best))
            best = t;
    };
    for (const Activity &a : m_activities) {
        consider(a.expiresAt);
        consider(a.showsAfter);
        consider(protectedUntil(a));
    }
    return best;
}

double ActivityArbiter::untilNextRotation(const QDateTime &now)
{
    const double s = referenceSeconds(now);
    return rotationInterval - (s - std::trunc(s / rotationInterval) * rotationInterval);
}

ActivityArbiter::Candidates ActivityArbiter::candidates() const
{
    Candidates out;
    for (const Activity &a : m_activities)
        if (!a.isTransient() && a.priority >= 6 && !yielding(a))
            out.append(&a);
    std::stable_sort(out.begin(), out.end(), [](const Activity *a, const Activity *b) { return rankBefore(*a, *b); });
    return out;
}

QList<Activity> ActivityArbiter::rotationCandidates() const
{
    QList<Activity> out;
    for (const Activity *a : candidates())
        out.append(*a);
    return out;
}

EarLineup ActivityArbiter::lineup(const QDateTime &now, const MusicFront &front, bool dual, double rotation) const
{
    const std::optional<Activity> m = current(now, rotation);
    if (m) {
        const auto end = protectedUntil(*m);
        if (m->isTransient() || (end && *end > now))
            return {m, std::nullopt};
    }
    const Candidates c = candidates();
    if (c.size() < 2)
        return {m, std::nullopt};
    const Activity *music = nullptr;
    if (front.on)
        for (const Activity *a : c)
            if (a->id == MusicFront::musicID) {
                music = a;
                break;
            }
    if (music) {
        Candidates others;
        for (const Activity *a : c)
            if (a->id != music->id)
                others.append(a);
        const Activity *fresh = nullptr;
        for (const Activity *a : others) {
            if (!a->since)
                continue;
            const bool after = !music->since || *a->since > *music->since;
            if (after && arbiterPlus(*a->since, MusicFront::newEvent) > now && (!fresh || *a->since > *fresh->since))
                fresh = a;
        }
        if (fresh)
            return {*fresh, std::nullopt};
        const Activity *s = dual && !others.isEmpty() ? others[0] : nullptr;
        Candidates rest = others;
        if (s)
            rest.remove(0);
        const auto k = arbiterGlanceIndex(now, music->since.value_or(now), front.glanceMinutes);
        if (k && !rest.isEmpty())
            return {*rest[arbiterFloorMod(*k, rest.size())], std::nullopt};
        return {*music, s ? std::optional<Activity>(*s) : std::nullopt};
    }
    if (!dual)
        return {m, std::nullopt};
    const qint64 slot = rotation > 0 ? qint64(std::floor(referenceSeconds(now) / rotation)) : 0;
    const qint64 n = c.size();
    return {*c[0], *c[1 + arbiterFloorMod(slot, n - 1)]};
}

std::optional<QDateTime> ActivityArbiter::nextLineupChange(const QDateTime &now, const MusicFront &front,
                                                           bool dual) const
{
    std::optional<QDateTime> best = nextChange(now);
    auto add = [&](const QDateTime &t) {
        if (!best || t < *best)
            best = t;
    };
    const Candidates c = candidates();
    const Activity *music = nullptr;
    if (front.on && c.size() >= 2)
        for (const Activity *a : c)
            if (a->id == MusicFront::musicID) {
                music = a;
                break;
            }
    if (!music) {
        if ((!dual && c.size() > 1) || (dual && c.size() > 2))
            add(arbiterPlus(now, untilNextRotation(now)));
        return best;
    }
    int others = 0;
    for (const Activity *a : c) {
        if (a->id == music->id)
            continue;
        ++others;
        if (a->since) {
            const QDateTime end = arbiterPlus(*a->since, MusicFront::newEvent);
            if (end > now)
                add(end);
        }
    }
    const int m = front.glanceMinutes;
    if (others >= (dual ? 2 : 1) && m >= 1) {
        const QDateTime f = music->since.value_or(now);
        const double p = 60.0 * m;
        const double e = std::max(0.0, arbiterSecondsBetween(f, now));
        const double k = std::floor(e / p);
        if (k >= 1 && e < k * p + MusicFront::glance)
            add(arbiterPlus(f, k * p + MusicFront::glance));
        else
            add(arbiterPlus(f, (k + 1) * p));
    }
    return best;
}

namespace EarTransition {

bool animates(const std::optional<Activity> &from, const std::optional<Activity> &to)
{
    if (!from && !to)
        return false;
    if (!from || !to)
        return true;
    if (from->id != to->id)
        return true;
    if (from->left.transitionKey() != to->left.transitionKey())
        return true;
    return from->right.transitionKey() != to->right.transitionKey();
}

} // namespace EarTransition

} // namespace quendle
