#include "WembrelCore/foundation/PlatformWords.h"
#include "WembrelCore/keepawake/GuardrailPolicy.h"
#include "WembrelCore/keepawake/StepAwayRecords.h"

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace quendle {

const QSet<QString> &LockMethod::lockScreenTitles()
{
    static const QSet<QString> titles{
        u"Lock Screen"_s,     u"Kunci Layar"_s,    u"Bildschirm sperren"_s,
        u"Verrouiller l\u2019\u00e9cran"_s, u"Bloquear pantalla"_s, u"Blocca schermo"_s,
        u"\u753b\u9762\u3092\u30ed\u30c3\u30af"_s, u"\u9501\u5b9a\u5c4f\u5e55"_s, u"\ud654\uba74 \uc7a0\uae08"_s,
    };
    return titles;
}

LockMethod LockMethod::resolve(bool apiPresent, bool accessibility, const QHash<QString, QString> &keyEquivalents)
{
    if (apiPresent)
        return privateAPI();
    if (!accessibility)
        return unavailable(Reason::noAccessibility);
    static const QString lockChord = u"^@q"_s;
    for (auto it = keyEquivalents.cbegin(); it != keyEquivalents.cend(); ++it) {
        const bool lockTitle = lockScreenTitles().contains(it.key());
        if (lockTitle != (it.value() == lockChord))
            return unavailable(Reason::shortcutRemapped);
    }
    return shortcut();
}

LockMethod LockMethod::resolve(bool apiPresent, bool accessibility, const std::optional<QString> &lockShortcut)
{
    QHash<QString, QString> equivalents;
    if (lockShortcut)
        equivalents.insert(u"Lock Screen"_s, *lockShortcut);
    return resolve(apiPresent, accessibility, equivalents);
}

QString LockMethod::unavailableReason(Reason reason)
{
    switch (reason) {
    case Reason::noAccessibility:
        return u"Away Mode can't lock the screen on this "_s + PlatformWords::computer + u": "_s + PlatformWords::system + u"'s lock call isn't available and Quendle doesn't have Accessibility to press "_s + PlatformWords::lockScreenKeys + u"."_s;
    case Reason::shortcutRemapped:
        return u"Away Mode can't lock the screen on this "_s + PlatformWords::computer + u": "_s + PlatformWords::system + u"'s lock call isn't available and the Lock Screen shortcut was changed from "_s + PlatformWords::lockScreenKeys + u"."_s;
    }
    return {};
}

QString LockMethod::describe() const
{
    switch (kind) {
    case Kind::privateAPI:
        return u"privateAPI"_s;
    case Kind::shortcut:
        return u"shortcut"_s;
    case Kind::unavailable:
        break;
    }
    return reason == Reason::noAccessibility ? u"unavailable(noAccessibility)"_s : u"unavailable(shortcutRemapped)"_s;
}

namespace {

using SessionEffect = AwaySession::Effect;
using SessionEffectKind = AwaySession::Effect::Kind;

QString stepAwayStoppedName(AwaySummary::Stopped stopped)
{
    switch (stopped) {
    case AwaySummary::Stopped::batteryLow:
        return u"batteryLow"_s;
    case AwaySummary::Stopped::thermal:
        return u"thermal"_s;
    case AwaySummary::Stopped::durationCap:
        return u"durationCap"_s;
    }
    return {};
}

double stepAwayElapsed(const QDateTime &from, const QDateTime &to) { return double(from.msecsTo(to)) / 1000.0; }

} // namespace

QString AwaySession::Effect::describe() const
{
    static const char *const names[] = {"showSummary",     "record",         "holdAwake",   "releaseAwake",
                                        "showAwayState",   "hideAwayState",  "lock",        "startMonitoring",
                                        "stopMonitoring",  "afterUnlock",    "report"};
    QString text = QString::fromLatin1(names[int(kind)]);
    if (kind == Kind::showSummary)
        text += u'(' + QString::number(seconds) + u')';
    if (kind == Kind::record && record) {
        static const char *const records[] = {"guardrail", "durationCap", "workDoneSleep", "workDone"};
        text += u'(' + QString::fromLatin1(records[int(record->kind)]);
        if (record->stopped)
            text += u'(' + stepAwayStoppedName(*record->stopped) + u')';
        text += u')';
    }
    if (kind == Kind::report)
        text += u"(lockNotConfirmed)"_s;
    return text;
}

AwaySession::Effects AwaySession::start(const QDateTime &at)
{
    if (!isIdle())
        return {};
    phase = Locking{at};
    released = false;
    return {SessionEffect::of(SessionEffectKind::holdAwake), SessionEffect::of(SessionEffectKind::showAwayState),
            SessionEffect::of(SessionEffectKind::lock)};
}

AwaySession::Effects AwaySession::lockConfirmed(const QDateTime &at)
{
    if (!isLocking())
        return {};
    phase = Away{at};
    return {SessionEffect::of(SessionEffectKind::startMonitoring)};
}

AwaySession::Effects AwaySession::lockFailed(const QDateTime &)
{
    if (!isLocking())
        return {};
    phase = Idle{};
    return {SessionEffect::of(SessionEffectKind::releaseAwake), SessionEffect::of(SessionEffectKind::hideAwayState),
            SessionEffect::report(Report::lockNotConfirmed)};
}

AwaySession::Effects AwaySession::confirmTimeout(const QDateTime &at) { return lockFailed(at); }

AwaySession::Effects AwaySession::unlocked(const QDateTime &at)
{
    if (isLocking()) {
        phase = Idle{};
        return {SessionEffect::of(SessionEffectKind::releaseAwake), SessionEffect::of(SessionEffectKind::hideAwayState)};
    }
    if (const auto *away = std::get_if<Away>(&phase)) {
        const int seconds = int(std::floor(std::max(0.0, stepAwayElapsed(away->since, at))));
        phase = Idle{};
        return {SessionEffect::of(SessionEffectKind::stopMonitoring), SessionEffect::showSummary(seconds),
                SessionEffect::of(SessionEffectKind::afterUnlock)};
    }
    return {};
}

AwaySession::Effects AwaySession::tick(const QDateTime &at)
{
    const auto *away = std::get_if<Away>(&phase);
    if (!away || released || !(stepAwayElapsed(away->since, at) > cap))
        return {};
    released = true;
    return {SessionEffect::of(SessionEffectKind::releaseAwake),
            SessionEffect::recordOf(Record::of(Record::Kind::durationCap))};
}

AwaySession::Effects AwaySession::guardrailStop(AwaySummary::Stopped stopped, const QDateTime &)
{
    if (!isAway() || released)
        return {};
    released = true;
    return {SessionEffect::of(SessionEffectKind::releaseAwake), SessionEffect::recordOf(Record::guardrail(stopped))};
}

AwaySession::Effects AwaySession::workDone(const QDateTime &)
{
    if (!isAway())
        return {};
    if (sleepWhenWorkDone && !released) {
        released = true;
        return {SessionEffect::of(SessionEffectKind::releaseAwake),
                SessionEffect::recordOf(Record::of(Record::Kind::workDoneSleep))};
    }
    return {SessionEffect::recordOf(Record::of(Record::Kind::workDone))};
}

std::optional<AwaySummary::Stopped> AwaySession::stopReason(const GuardrailDecision &decision)
{
    const auto *stop = std::get_if<GuardrailDecision::Stop>(&decision.value);
    if (!stop)
        return std::nullopt;
    if (stop->reason == StopReason::thermal)
        return AwaySummary::Stopped::thermal;
    if (stop->reason == StopReason::battery)
        return AwaySummary::Stopped::batteryLow;
    return std::nullopt;
}

namespace AwayRestore {

QString Step::describe() const
{
    switch (kind) {
    case Kind::setAuto:
        return value ? u"setAuto(true)"_s : u"setAuto(false)"_s;
    case Kind::stopClosedLid:
        return u"stopClosedLid"_s;
    case Kind::stopManual:
        return u"stopManual"_s;
    case Kind::keepAwakeIndefinitely:
        return u"keepAwakeIndefinitely"_s;
    case Kind::stopEverything:
        break;
    }
    return u"stopEverything"_s;
}

QList<Step> steps(const State &before, const State &now, AwayAfterUnlock afterUnlock)
{
    if (afterUnlock == AwayAfterUnlock::stop)
        return {Step::of(Step::Kind::stopEverything)};
    QList<Step> out;
    if (before.autoEnabled != now.autoEnabled)
        out.append(Step::setAuto(before.autoEnabled));
    if (now.closedLidOn && !before.closedLidOn)
        out.append(Step::of(Step::Kind::stopClosedLid));
    if (afterUnlock == AwayAfterUnlock::restore) {
        if (now.manualOn && !before.manualOn)
            out.append(Step::of(Step::Kind::stopManual));
    } else if (afterUnlock == AwayAfterUnlock::keepOn && !now.manualOn) {
        out.append(Step::of(Step::Kind::keepAwakeIndefinitely));
    }
    return out;
}

} // namespace AwayRestore

KeepAwakeInputs KeepAwakeInputs::steppingAway(bool away) const
{
    KeepAwakeInputs copy = *this;
    if (away) {
        copy.choice = LidChoice::sleepWhenDone;
        copy.stay.reset();
    }
    return copy;
}

void StepAwayPresence::displaySlept()
{
    present = false;
    waitingSince.reset();
}

void StepAwayPresence::displayWoke(const QDateTime &at)
{
    if (!present && !waitingSince)
        waitingSince = at;
}

bool StepAwayPresence::input(const QDateTime &lastInput)
{
    if (!watchesInput())
        return false;
    if (lastInput.msecsTo(*waitingSince) > qint64(wakeSlack * 1000))
        return false;
    present = true;
    waitingSince.reset();
    return true;
}

namespace StepAwayMetrics {

ReturnLayout returnDetail(int rows, double budget)
{
    const int r = rows < 2 ? 1 : rows;
    const double b = std::floor(budget / 4) * 4;
    const auto h = [](int n) { return 44.0 * n + 52; };
    int n = r;
    while (n > 2 && h(n) > b)
        --n;
    if (n == 2 && h(2) > b)
        n = 1;
    return {n, h(n), n < r};
}

} // namespace StepAwayMetrics

bool containsControlCharacter(const QString &text)
{
    for (const char32_t scalar : text.toUcs4()) {
        if (scalar < 32 || scalar == 127)
            return true;
    }
    return false;
}

} // namespace quendle
