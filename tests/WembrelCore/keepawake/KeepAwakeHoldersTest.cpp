#include "WembrelCore/keepawake/KeepAwakeHolders.h"

#include <gtest/gtest.h>

namespace quendle {
namespace {

const QDateTime holdersNow = QDateTime::fromSecsSinceEpoch(1'800'000'000, Qt::UTC);

QString holdersClock(const QDateTime &) { return QStringLiteral("18:30"); }

Workload holdersWork(qint32 pid, const char *label, WorkloadKind kind)
{
    return Workload{pid, QString::fromLatin1(label), kind, std::nullopt, std::nullopt, 9};
}

QStringList holderIDs(const QList<KeepAwakeHolder> &rows)
{
    QStringList ids;
    for (const KeepAwakeHolder &h : rows)
        ids.append(h.id + u'|' + h.sub);
    return ids;
}

TEST(KeepAwakeHolders, ListsWhatHoldsTheMachine)
{
    KeepAwakeInputs in;
    const KeepAwakeRules rules{true, true, {}, true, true};
    EXPECT_TRUE(KeepAwakeHolders::rows(in, {}, {}, rules, true, true, holdersNow, holdersClock).isEmpty());

    in.manual = KeepAwakeSession{KeepAwakeMode::duration(3600), holdersNow.addSecs(-600)};
    in.stay = StayHold{holdersNow, holdersNow.addSecs(3600)};
    in.helper = HelperState::ready;
    in.rule = {KeepAwakeRuleState::Awake{{KeepAwakeReason::Power{}}}};
    const QList<Workload> work{holdersWork(1, "claude", WorkloadKind::agent), holdersWork(2, "make", WorkloadKind::build),
                               holdersWork(3, "claude", WorkloadKind::agent), holdersWork(4, "claude", WorkloadKind::agent)};
    const auto rows = KeepAwakeHolders::rows(in, work, {{QStringLiteral("a.b"), QStringLiteral("Figma")}}, rules, false,
                                             true, holdersNow, holdersClock);
    EXPECT_EQ(holderIDs(rows), (QStringList{
                                   QStringLiteral("stay|Until 18:30 · keeps the computer awake, lid closed too"),
                                   QStringLiteral("manual|50m left · lid open only"),
                                   QStringLiteral("work.Claude Code|3 sessions · keeps the computer awake, lid closed too"),
                                   QStringLiteral("work.make|running · keeps the computer awake, lid closed too"),
                                   QStringLiteral("app.a.b|Rule: while this app is open"),
                                   QStringLiteral("display|Rule: while a display is connected"),
                               }));
    EXPECT_EQ(rows[0].stop, KeepAwakeHolder::Stop::stay);
    EXPECT_EQ(rows[4].tone, KeepAwakeHolder::Tone::rule);
}

TEST(KeepAwakeHolders, WorkRowsNeedTheAgentsRuleOrStepAway)
{
    KeepAwakeInputs in;
    in.rule = {KeepAwakeRuleState::Awake{{KeepAwakeReason::Winding{holdersNow.addSecs(130)}}}};
    const KeepAwakeRules noAgents{false, false, {}, false, false};
    const QList<Workload> builds{holdersWork(1, "make", WorkloadKind::build), holdersWork(2, "make", WorkloadKind::build)};
    EXPECT_TRUE(KeepAwakeHolders::rows(in, builds, {}, noAgents, true, false, holdersNow, holdersClock).isEmpty());
    in.away = true;
    EXPECT_EQ(holderIDs(KeepAwakeHolders::rows(in, builds, {}, noAgents, true, false, holdersNow, holdersClock)),
              (QStringList{QStringLiteral("away|Screen locked · work keeps running"),
                           QStringLiteral("work.make|2 processes · keeps the computer awake while the lid is open")}));
    EXPECT_EQ(holderIDs(KeepAwakeHolders::rows(in, {}, {}, noAgents, true, false, holdersNow, holdersClock)).last(),
              QStringLiteral("winding|Sleeps in 3 min unless work starts again"));

    // A paused rule shows no rule rows, but the user's own holds stay.
    KeepAwakeInputs paused;
    paused.rule = {KeepAwakeRuleState::Paused{KeepAwakeGuard::hot}};
    paused.manual = KeepAwakeSession{KeepAwakeMode::indefinite(), holdersNow};
    EXPECT_EQ(holderIDs(KeepAwakeHolders::rows(paused, builds, {}, KeepAwakeRules{true, true, {}, true, true}, true,
                                               true, holdersNow, holdersClock)),
              QStringList{QStringLiteral("manual|Until you stop it · lid open only")});
}

} // namespace
} // namespace quendle
