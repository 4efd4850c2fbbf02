#include "WembrelCore/agents/AgentSessionGroups.h"
#include "WembrelCore/agents/AgentTimeline.h"

#include <gtest/gtest.h>

using namespace quendle;
using State = AgentTimeline::State;
using Source = AgentTimeline::Source;

namespace {

QDateTime tlAt(double seconds)
{
    return QDateTime::fromMSecsSinceEpoch(qint64(1772000000000.0 + seconds * 1000), Qt::UTC);
}

bool hookEvent(AgentTimeline &t, const QString &id, State state, double at, std::optional<QString> tty = std::nullopt,
               std::optional<QString> branch = std::nullopt, const QString &project = "p")
{
    return t.record(id, "Claude Code", project, std::nullopt, state, tlAt(at), Source::hook, false, tty, branch);
}

bool transcriptEvent(AgentTimeline &t, const QString &id, State state, double at, bool authoritative,
                     std::optional<QString> branch = std::nullopt)
{
    return t.record(id, "Claude Code", "p", std::nullopt, state, tlAt(at), Source::transcript, authoritative,
                    std::nullopt, branch);
}

} // namespace

TEST(AgentTimeline, RecordRules)
{
    AgentTimeline t;
    EXPECT_TRUE(hookEvent(t, "a", State::working, 0));
    EXPECT_FALSE(hookEvent(t, "a", State::working, 0));
    EXPECT_EQ(t.sessions.size(), 1);
    EXPECT_EQ(t.sessions.first().steps.size(), 1);

    EXPECT_FALSE(transcriptEvent(t, "b", State::finished, 1, true));
    EXPECT_EQ(t.sessions.size(), 1);
    EXPECT_TRUE(transcriptEvent(t, "b", State::finished, 1, false));
    EXPECT_EQ(t.sessions.first().id, "b");

    // Same state, new tty: no step, stored, to the front. A new project alone changes nothing.
    EXPECT_TRUE(hookEvent(t, "a", State::working, 2, QString("pts/3")));
    EXPECT_EQ(t.sessions.first().id, "a");
    EXPECT_EQ(t.sessions.first().tty, QString("pts/3"));
    EXPECT_EQ(t.sessions.first().steps.size(), 1);
    EXPECT_FALSE(hookEvent(t, "a", State::working, 3, std::nullopt, std::nullopt, "other"));
    EXPECT_EQ(t.sessions.first().project, "p");

    // A needs-you right after a finish is the idle prompt: ignored under 90 s.
    hookEvent(t, "c", State::finished, 100);
    EXPECT_FALSE(hookEvent(t, "c", State::needsYou, 189));
    EXPECT_TRUE(hookEvent(t, "c", State::needsYou, 190));
    EXPECT_EQ(t.sessions.first().state(), State::needsYou);

    // Transcript working must be later than the last step.
    hookEvent(t, "d", State::finished, 200);
    EXPECT_FALSE(transcriptEvent(t, "d", State::working, 200, false));
    EXPECT_TRUE(transcriptEvent(t, "d", State::working, 200.001, false));

    // A transcript finish while waiting on the user only brings its branch, in place.
    hookEvent(t, "e", State::needsYou, 300);
    hookEvent(t, "f", State::working, 301);
    EXPECT_TRUE(transcriptEvent(t, "e", State::finished, 302, false, QString("main")));
    EXPECT_EQ(t.sessions.at(1).id, "e");
    EXPECT_EQ(t.sessions.at(1).branch, QString("main"));
    EXPECT_EQ(t.sessions.at(1).state(), State::needsYou);

    // The 17th step drops the first.
    AgentTimeline many;
    for (int i = 0; i < 17; ++i)
        hookEvent(many, "s", i % 2 ? State::needsYou : State::working, i);
    EXPECT_EQ(many.sessions.first().steps.size(), 16);
    EXPECT_EQ(many.sessions.first().steps.first().at, tlAt(1));
}

TEST(AgentTimeline, PruneCloseAndClear)
{
    AgentTimeline t;
    hookEvent(t, "old", State::working, 0);
    hookEvent(t, "edge", State::working, 1);
    t.prune(tlAt(604801));
    ASSERT_EQ(t.sessions.size(), 1);
    EXPECT_EQ(t.sessions.first().id, "edge");

    AgentTimeline full;
    for (int i = 0; i < 201; ++i)
        full.sessions.append({QString::number(i), "Codex", "", {}, {}, {}, {}, {{State::working, tlAt(0)}}});
    full.prune(tlAt(0));
    EXPECT_EQ(full.sessions.size(), 200);
    EXPECT_EQ(full.sessions.last().id, "199");

    AgentTimeline quiet;
    hookEvent(quiet, "q1", State::working, 0);
    hookEvent(quiet, "q2", State::needsYou, 1);
    quiet.closeStale(tlAt(1801), 1800);
    EXPECT_EQ(quiet.sessions.at(0).state(), State::needsYou); // exactly 1800 s quiet
    EXPECT_EQ(quiet.sessions.at(1).steps.last(), (AgentTimeline::Step{State::finished, tlAt(0)}));

    quiet.sessions.append({"empty", "Codex", "", {}, {}, {}, {}, {}});
    EXPECT_EQ(quiet.sessions.last().state(), State::working);
    quiet.clearFinished();
    EXPECT_EQ(quiet.sessions.size(), 2);
    quiet.prune(tlAt(2000));
    EXPECT_EQ(quiet.sessions.size(), 1); // no steps: distant past
}

TEST(AgentTimeline, LookupsSummaryAndTurns)
{
    AgentTimeline t;
    hookEvent(t, "x1", State::finished, 0, std::nullopt, std::nullopt, "a");
    hookEvent(t, "x2", State::working, 10, std::nullopt, std::nullopt, "b");
    hookEvent(t, "x3", State::working, 20, std::nullopt, std::nullopt, "a");
    EXPECT_EQ(t.sessionID("Claude Code", "a"), "x3");
    EXPECT_EQ(t.sessionID("Codex", ""), "Codex|");
    const auto groups = t.byProject();
    ASSERT_EQ(groups.size(), 2);
    EXPECT_EQ(groups.at(0).first, "a");
    EXPECT_EQ(groups.at(0).second.size(), 2);
    EXPECT_EQ(groups.at(1).first, "b");

    AgentTimeline::Session s{"s", "Codex", "", {}, {}, {}, {}, {}};
    auto turn = [&](QList<std::pair<State, double>> steps) {
        s.steps.clear();
        for (const auto &[state, at] : steps)
            s.steps.append({state, tlAt(at)});
        return s.lastTurn();
    };
    EXPECT_EQ(turn({{State::working, 0}, {State::needsYou, 1}, {State::working, 2}, {State::finished, 5}}), 3.0);
    EXPECT_EQ(turn({{State::working, 0}, {State::finished, 4}, {State::working, 6}}), 4.0);
    EXPECT_EQ(turn({{State::finished, 4}}), std::nullopt);

    EXPECT_EQ((AgentTimeline::DailySummary{2, 1, 0}.text()), QString::fromUtf8("2 finished \u00B7 1 needed you"));
    EXPECT_EQ(AgentTimeline::DailySummary{}.text(), "No agent sessions yet today");

    const QTimeZone zone("Europe/Berlin");
    const QDateTime noon(QDate(2026, 3, 1), QTime(12, 0), zone);
    AgentTimeline day;
    day.sessions = {{"1", "Codex", "", {}, {}, {}, {}, {{State::needsYou, noon.addSecs(-3600)}, {State::finished, noon}}},
                    {"2", "Codex", "", {}, {}, {}, {}, {{State::working, noon.addDays(-1)}}},
                    {"3", "Codex", "", {}, {}, {}, {}, {{State::needsYou, noon.addDays(-1)}, {State::working, noon}}}};
    EXPECT_EQ(day.summary(noon, zone), (AgentTimeline::DailySummary{1, 1, 1}));
}

TEST(AgentTimeline, JsonAllOrNothing)
{
    AgentTimeline t;
    t.record("a", "Codex", "p", QString("Terminal"), State::needsYou, tlAt(0.25), Source::hook, false, QString("pts/1"),
             QString("main"), QString("/w"));
    hookEvent(t, "b", State::working, 1);
    const auto back = AgentTimeline::load(t.encode());
    EXPECT_FALSE(back.corrupt);
    EXPECT_EQ(back.timeline, t);

    for (const QByteArray &bytes : {QByteArray(), QByteArray("  \n \n")})
        EXPECT_EQ(AgentTimeline::load(bytes).timeline, AgentTimeline{});
    for (const QByteArray &bytes : {QByteArray("{}"), QByteArray("\t"), QByteArray("{\"sessions\":[{\"id\":\"a\"}]}"),
                                   QByteArray("{\"sessions\":[{\"id\":\"a\",\"agent\":\"x\",\"project\":\"\",\"steps\":"
                                              "[{\"state\":\"sleeping\",\"at\":1}]}]}")}) {
        const auto loaded = AgentTimeline::load(bytes);
        EXPECT_TRUE(loaded.corrupt) << bytes.constData();
        EXPECT_FALSE(loaded.timeline);
    }
}

TEST(AgentTimeline, Normalize)
{
    EXPECT_EQ(AgentTimeline::normalize("my  app!"), "my app");
    EXPECT_EQ(AgentTimeline::normalize(" a-b_c.d\t"), "a-b_c.d");
    EXPECT_EQ(AgentTimeline::normalize("session"), "");
    EXPECT_EQ(AgentTimeline::normalize("Session"), "Session");
    EXPECT_EQ(AgentTimeline::normalize("my session"), "my session");
    EXPECT_EQ(AgentTimeline::normalize(QString(100, 'x')), QString(80, 'x'));
    EXPECT_EQ(AgentTimeline::normalize(QString::fromUtf8("caf\u00e9 \u65e5\u672c")), QString::fromUtf8("caf\u00e9 \u65e5\u672c"));
}

TEST(AgentSessionGroups, GroupsChipsAndNaming)
{
    const QTimeZone zone("Europe/Berlin");
    const QDateTime now(QDate(2026, 3, 1), QTime(12, 0), zone);
    auto session = [](const QString &id, QList<AgentTimeline::Step> steps) {
        return AgentTimeline::Session{id, "Codex", "", {}, {}, {}, {}, steps};
    };
    const QDateTime t10(QDate(2026, 3, 1), QTime(10, 0), zone);
    const QList<AgentTimeline::Session> sessions{
        session("late-wait", {{State::needsYou, t10.addSecs(300)}}),
        session("early-wait", {{State::needsYou, t10}}),
        session("empty", {}),
        session("work", {{State::working, t10}, {State::needsYou, t10}, {State::working, t10.addSecs(60)}}),
        session("yesterday", {{State::finished, QDateTime(QDate(2026, 2, 28), QTime(23, 59), zone)}}),
        session("today", {{State::finished, QDateTime(QDate(2026, 3, 1), QTime(0, 1), zone)}}),
    };
    const auto groups = AgentSessionGroups::make(sessions, now, zone);
    EXPECT_EQ(groups.needsYou.first().id, "early-wait");
    ASSERT_EQ(groups.working.size(), 2);
    EXPECT_EQ(groups.working.first().id, "work");
    EXPECT_EQ(groups.working.last().id, "empty");
    ASSERT_EQ(groups.finishedToday.size(), 1);
    EXPECT_EQ(groups.finishedToday.first().id, "today");
    EXPECT_EQ(groups.total(), 5);
    EXPECT_EQ(groups.active(), 4);
    EXPECT_EQ(AgentSessionGroups::make({}, now, zone).total(), 0);

    EXPECT_EQ(AIChips::effective(AIChip::needsYou, 0), AIChip::sessions);
    EXPECT_EQ(AIChips::effective(AIChip::needsYou, 3), AIChip::needsYou);
    EXPECT_EQ(AIChips::effective(AIChip::history, 0), AIChip::history);
    EXPECT_FALSE(enumFromName<AIChip>(u"NeedsYou"));
    EXPECT_FALSE(enumFromName<AIChip>(u""));
    EXPECT_EQ(enumCases<AIChip>().size(), 6u);

    const QList<AgentSessionNaming::KnownProject> known{{"/code", "code"}, {"/code/app", "app"}};
    EXPECT_EQ(AgentSessionNaming::project(QString("/code/app/src"), "fb", known), "app");
    EXPECT_EQ(AgentSessionNaming::project(QString("/code/other"), "fb", known), "code");
    EXPECT_EQ(AgentSessionNaming::project(QString("/code/application"), "fb", {{"/code/app", "app"}}), "fb");
    EXPECT_EQ(AgentSessionNaming::project(QString("/elsewhere"), "fb", known), "fb");
    EXPECT_EQ(AgentSessionNaming::project(QString("relative/dir"), "fb", {{"relative", "relative"}}), "fb");
    EXPECT_EQ(AgentSessionNaming::project(std::nullopt, "fb", known), "fb");
}
