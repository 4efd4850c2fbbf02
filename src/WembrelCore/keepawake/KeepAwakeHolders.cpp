#include "WembrelCore/keepawake/KeepAwakeHolders.h"

#include "WembrelCore/foundation/PlatformWords.h"
#include "WembrelCore/keepawake/KeepAwakePlan.h"
#include "WembrelCore/keepawake/KeepAwakeText.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace quendle {

namespace {

QString holderLowerFirst(QString text)
{
    if (!text.isEmpty())
        text[0] = text[0].toLower();
    return text;
}

QString holderSessionText(const KeepAwakeSession &session, const QDateTime &now)
{
    if (const auto *d = std::get_if<KeepAwakeMode::Duration>(&session.mode.value)) {
        const double elapsed = std::max(0.0, double(session.startedAt.msecsTo(now)) / 1000.0);
        return KeepAwakeText::elapsed(std::max(0.0, d->seconds - elapsed) + 59) + u" left"_s;
    }
    if (const auto *p = std::get_if<KeepAwakeMode::WhileProcess>(&session.mode.value))
        return u"While "_s + p->name + u" runs"_s;
    if (std::holds_alternative<KeepAwakeMode::Indefinite>(session.mode.value))
        return u"Until you stop it"_s;
    return u"While dev servers run"_s;
}

} // namespace

QList<KeepAwakeHolder> KeepAwakeHolders::rows(const KeepAwakeInputs &in, const QList<Workload> &workloads,
                                              const QList<RunningApp> &runningApps, const KeepAwakeRules &rules,
                                              bool onPower, bool externalDisplay, const QDateTime &now,
                                              const KeepAwakeRecap::ClockText &clock)
{
    using T = KeepAwakeHolder::Tone;
    using S = KeepAwakeHolder::Stop;
    const QString note = KeepAwakePlan::decide(in).lidLease ? u"Keeps the "_s + PlatformWords::computer + u" awake, lid closed too"_s
                                                            : u"Keeps the "_s + PlatformWords::computer + u" awake while the lid is open"_s;
    const QString tail = u" · "_s + holderLowerFirst(note);
    QList<KeepAwakeHolder> out;

    if (in.stay) {
        const QString time = clock ? clock(in.stay->deadline) : in.stay->deadline.toString(u"HH:mm"_s);
        out.append({u"stay"_s, u"sun.max"_s, u"Stay awake"_s, u"Until "_s + time + tail, u"On"_s, T::working, S::stay});
    }
    if (in.manual)
        out.append({u"manual"_s, u"cup.and.saucer"_s, u"Keep awake now"_s,
                    holderSessionText(*in.manual, now) + u" · lid open only"_s, u"On"_s, T::working, S::manual});
    if (in.away)
        out.append({u"away"_s, u"lock"_s, u"Step away"_s, u"Screen locked · work keeps running"_s, u"On"_s, T::working,
                    std::nullopt});

    const auto *awake = std::get_if<KeepAwakeRuleState::Awake>(&in.rule.value);
    if (!awake)
        return out;

    if (in.away || rules.agents) {
        struct Group {
            QString name;
            WorkloadKind kind;
            int count;
        };
        QList<Group> groups;
        for (const Workload &w : workloads) {
            const QString name = w.kind == WorkloadKind::agent ? WorkloadNames::name(w.label) : w.label;
            auto it = std::find_if(groups.begin(), groups.end(), [&](const Group &g) { return g.name == name; });
            if (it == groups.end())
                groups.append({name, w.kind, 1});
            else
                ++it->count;
        }
        for (const Group &g : groups) {
            const bool agent = g.kind == WorkloadKind::agent;
            const QString count = agent ? (g.count == 1 ? u"1 session"_s : QString::number(g.count) + u" sessions"_s)
                                        : (g.count == 1 ? u"running"_s : QString::number(g.count) + u" processes"_s);
            out.append({u"work."_s + g.name, agent ? u"sparkles"_s : u"hammer"_s, g.name, count + tail, u"Working"_s,
                        T::working, std::nullopt});
        }
        const auto *winding = std::get_if<KeepAwakeReason::Winding>(&awake->reason.value);
        if (groups.isEmpty() && winding) {
            const qint64 minutes = std::max<qint64>(0, now.secsTo(winding->until)) / 60 + 1;
            out.append({u"winding"_s, u"moon"_s, u"Work finished"_s,
                        u"Sleeps in "_s + QString::number(minutes) + u" min unless work starts again"_s,
                        u"Winding down"_s, T::winding, std::nullopt});
        }
    }
    if (rules.apps) {
        for (const RunningApp &app : runningApps)
            out.append({u"app."_s + app.id, u"app"_s, app.name, u"Rule: while this app is open"_s, u"Open"_s, T::rule,
                        std::nullopt});
    }
    if (rules.display && externalDisplay)
        out.append({u"display"_s, u"display"_s, u"External display"_s, u"Rule: while a display is connected"_s,
                    u"Rule"_s, T::rule, std::nullopt});
    if (rules.power && onPower)
        out.append({u"power"_s, u"powerplug"_s, u"Power adapter"_s, u"Rule: while on power adapter"_s, u"Rule"_s,
                    T::rule, std::nullopt});
    return out;
}

} // namespace quendle
