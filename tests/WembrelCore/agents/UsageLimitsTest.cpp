#include "WembrelCore/agents/LimitTexts.h"
#include "WembrelCore/agents/UsageLimits.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace quendle;

namespace {

// The pinned clock of these tests.
const QDateTime limitsNow = QDateTime(QDate(2026, 3, 2), QTime(10, 0), Qt::UTC);

QDateTime at(double seconds)
{
    return limitsNow.addMSecs(qint64(std::llround(seconds * 1000)));
}

UsageWindow window(const QString &id, double percent, std::optional<QDateTime> resets = std::nullopt,
                   QDateTime observed = limitsNow)
{
    return UsageWindow{id, id == "h5" ? "5 h" : "7 d", percent, resets, std::nullopt, "test", observed};
}

ProviderUsage reading(QList<UsageWindow> windows, std::optional<ClaudeAccount> account = std::nullopt,
                      AIProviderID provider = AIProviderID::claudeCode)
{
    return ProviderUsage{provider, windows, std::nullopt, limitsNow, account};
}

using Alerts = QList<LimitAlertTracker::Alert>;
LimitAlertTracker::Alert crossed(LimitAlertTracker::Level level, double percent)
{
    return LimitAlertTracker::Crossed{level, percent};
}

} // namespace

TEST(UsageWindows, LabelsFreshnessAndFilters)
{
    for (auto [minutes, text] : {std::pair{300, "5 h"}, {10080, "7 d"}, {1440, "1 d"}, {120, "2 h"}, {90, "90 min"},
                                 {0, "0 d"}})
        EXPECT_EQ(UsageWindow::labelFor(minutes), QString(text));

    using K = WindowFreshness::Kind;
    struct Case {
        std::optional<QDateTime> resets;
        double observedOffset; // seconds after now
        K kind;
    } cases[] = {
        {limitsNow, 0, K::resetWaiting},        // reset exactly now wins over a recent reading
        {std::nullopt, -600, K::fresh},         // age equal to the limit
        {std::nullopt, -600.5, K::stale},
        {std::nullopt, 120, K::fresh},          // two minutes in the future is still trusted
        {std::nullopt, 121, K::stale},
        {at(60), -10, K::fresh},
    };
    for (const Case &c : cases) {
        const UsageWindow w = window("h5", 10, c.resets, at(c.observedOffset));
        EXPECT_EQ(w.freshness(limitsNow, 600).kind, c.kind) << c.observedOffset;
    }
    EXPECT_EQ(window("h5", 1, std::nullopt, at(-700)).freshness(limitsNow, 600).asOf, at(-700));

    const ProviderUsage r = reading({window("h5", 1, limitsNow), window("d7", 2), window("h5", 3, at(1), at(-9000))});
    EXPECT_EQ(r.current(limitsNow).windows.size(), 2);
    const ProviderUsage none = r.actionable(limitsNow.addSecs(5000), 600);
    EXPECT_TRUE(none.windows.isEmpty());
    EXPECT_EQ(none.observedAt, r.observedAt);

    EXPECT_EQ(reading({}, std::nullopt, AIProviderID::codex).rowID(), "codex");
    EXPECT_EQ(reading({}, ClaudeAccount{"oauth", "a@b"}).rowID(), "claudeCode.oauth");
    EXPECT_EQ((ClaudeAccount{"oauth", std::nullopt}).title(), "This computer's Claude login");
    EXPECT_EQ((ClaudeAccount{"x1", std::nullopt}).title(), "Other Claude account");

    EXPECT_EQ(LimitWindowText::status({K::fresh, {}}), std::nullopt);
    EXPECT_EQ(LimitWindowText::status({K::resetWaiting, {}}), QString::fromUtf8("Reset \u00B7 waiting for new data"));
    EXPECT_TRUE(LimitWindowText::status({K::stale, limitsNow})->startsWith("as of "));
    EXPECT_EQ(enumFromName<AIProviderID>(u"claude"), std::nullopt);
}

TEST(LimitAlertTracker, LevelsFireOncePerWindow)
{
    using L = LimitAlertTracker::Level;
    struct Step {
        double percent;
        Alerts expected;
    };
    struct Case {
        QList<qint64> thresholds;
        QList<Step> steps;
    } cases[] = {
        {{}, {{74.9, {}}, {75, {crossed(L::warn, 75)}}, {90, {crossed(L::high, 90)}},
              {100, {crossed(L::reached, 100)}}, {100, {}}}},
        {{90, 50}, {{60, {crossed(L::warn, 60)}}}},
        {{80}, {{85, {crossed(L::warn, 85)}}, {90, {crossed(L::high, 90)}}}},
        {{75, 90}, {{96, {crossed(L::high, 96)}}, {80, {}}, {100, {crossed(L::reached, 100)}}}},
    };
    const QDateTime reset = at(3600);
    for (const Case &c : cases) {
        LimitAlertTracker tracker;
        for (const Step &s : c.steps)
            EXPECT_EQ(tracker.update("k", s.percent, reset, c.thresholds, true, limitsNow), s.expected) << s.percent;
    }
}

TEST(LimitAlertTracker, ResetsExpiryAndFile)
{
    using L = LimitAlertTracker::Level;
    LimitAlertTracker tracker;
    tracker.update("k", 80, at(0), {}, true, limitsNow);
    // Moved by 61 s, no clock: the window rolled over; the reset comes first.
    EXPECT_EQ(tracker.update("k", 95, at(61), {}, true, std::nullopt),
              (Alerts{LimitAlertTracker::Reset{}, crossed(L::high, 95)}));
    // A stored reset more than a minute ahead keeps its window, whatever the reading says.
    EXPECT_EQ(tracker.update("k", 95, at(9000), {}, true, at(-100)), Alerts{});
    EXPECT_EQ(tracker.states.value("k").resetsAt, at(61));
    // Off switch, or a window that never alerted: no reset alert, but the set is cleared.
    tracker.update("quiet", 10, at(0), {}, true, limitsNow);
    EXPECT_EQ(tracker.update("quiet", 80, at(500), {}, true, std::nullopt), (Alerts{crossed(L::warn, 80)}));
    EXPECT_EQ(tracker.update("k", 80, at(9000), {}, false, std::nullopt), (Alerts{crossed(L::warn, 80)}));

    LimitAlertTracker sweep;
    sweep.update("b", 80, at(-5), {}, true, at(-100));
    sweep.update("a", 80, limitsNow, {}, true, at(-100));
    sweep.update("c", 10, at(-5), {}, true, at(-100));
    sweep.update("later", 80, at(100), {}, true, at(-100));
    sweep.update("never", 80, std::nullopt, {}, true, at(-100));
    EXPECT_EQ(sweep.nextReset(), at(-5));
    const QByteArray saved = sweep.toJson();
    EXPECT_EQ(LimitAlertTracker::fromJson(saved), sweep);
    EXPECT_EQ(sweep.expire(limitsNow, true),
              (QList<LimitAlertTracker::Expired>{{"a"}, {"b"}})); // "c" never alerted
    EXPECT_EQ(sweep.states.keys().size(), 2);
    EXPECT_EQ(LimitAlertTracker{}.nextReset(), std::nullopt);

    // Dates since 2001; "resetsAt" optional; the rest required.
    const auto read = LimitAlertTracker::fromJson(R"({"states":{"k":{"resetsAt":0,"fired":[1,0],"reachedFirst":true}}})");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->states.value("k").resetsAt, QDateTime(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC));
    EXPECT_EQ(read->states.value("k").fired, (QSet<int>{0, 1}));
    for (const char *bad : {"", "[]", "{}", R"({"states":{"k":{"fired":[]}}})",
                            R"({"states":{"k":{"fired":[0.5],"reachedFirst":true}}})",
                            R"({"states":{"k":{"fired":[],"reachedFirst":1}}})"})
        EXPECT_EQ(LimitAlertTracker::fromJson(bad), std::nullopt) << bad;
}

TEST(NearLimit, PickKeepsThePreviousWithinTheMargin)
{
    const ProviderUsage claude = reading({window("h5", 85), window("d7", 88)});
    const auto first = NearLimit::pick({claude}, 80, limitsNow, 900, std::nullopt);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->id(), "claudeCode.d7");
    const NearLimit::Pick onH5{AIProviderID::claudeCode, window("h5", 85), std::nullopt};
    EXPECT_EQ(NearLimit::pick({claude}, 80, limitsNow, 900, onH5)->window.id, "h5"); // 3 apart
    EXPECT_EQ(NearLimit::pick({reading({window("h5", 85), window("d7", 90)})}, 80, limitsNow, 900, onH5)->window.id,
              "h5"); // exactly the margin
    EXPECT_EQ(NearLimit::pick({reading({window("h5", 85), window("d7", 91)})}, 80, limitsNow, 900, onH5)->window.id,
              "d7");
    EXPECT_EQ(NearLimit::pick({reading({window("h5", 70), window("d7", 81)})}, 80, limitsNow, 900, onH5)->window.id,
              "d7"); // the previous fell below the ear level
    EXPECT_EQ(NearLimit::pick({reading({window("h5", 99, std::nullopt, at(-1000))})}, 80, limitsNow, 900, std::nullopt),
              std::nullopt); // stale
}

TEST(LimitIngest, PlanSamplesAlertsAndWake)
{
    LimitAlertTracker tracker;
    const ClaudeAccount account{"ab12", std::nullopt};
    const ProviderUsage r = reading({window("h5", 80, at(3600)), window("d7", 95, at(86400))}, account);
    const LimitIngest::Plan plan = LimitIngest::plan(r, limitsNow, 900, tracker, {75, 90}, true);
    ASSERT_EQ(plan.samples.size(), 2);
    EXPECT_EQ(plan.samples[0], (LimitIngest::Sample{"claudeCode.ab12.h5", 80, limitsNow, at(3600)}));
    ASSERT_EQ(plan.alerts.size(), 2);
    EXPECT_EQ(plan.alerts[0].window.id, "h5");
    EXPECT_EQ(plan.alerts[1].alert, crossed(LimitAlertTracker::Level::high, 95));
    EXPECT_EQ(LimitIngest::key(reading({}), window("h5", 0)), "claudeCode.h5");

    const LimitAlertTracker before = tracker;
    const ProviderUsage stale = reading({window("h5", 99, at(3600), at(-1000)), window("d7", 99, at(-1))});
    EXPECT_EQ(LimitIngest::plan(stale, limitsNow, 900, tracker, {}, true), LimitIngest::Plan{});
    EXPECT_EQ(tracker, before);

    EXPECT_EQ(LimitIngest::label("claudeCode.ab12.d7", {r}), QString("7 d"));
    EXPECT_EQ(LimitIngest::label("claudeCode.zz.d7", {r}), std::nullopt);

    EXPECT_EQ(LimitIngest::nextWake({}, std::nullopt, limitsNow, 900), std::nullopt);
    EXPECT_EQ(LimitIngest::nextWake({window("h5", 1, std::nullopt, at(-10))}, std::nullopt, limitsNow, 900), at(890));
    EXPECT_EQ(LimitIngest::nextWake({window("h5", 1, std::nullopt, at(300))}, std::nullopt, limitsNow, 900), at(180));
    EXPECT_EQ(LimitIngest::nextWake({window("h5", 1, limitsNow, at(-10))}, at(20), limitsNow, 900), at(20));
}

TEST(BurnEstimator, ProjectionOnAPinnedClock)
{
    using E = BurnEstimator::Estimate;
    struct Case {
        const char *name;
        QList<std::pair<double, double>> samples; // seconds after now, percent
        std::optional<QDateTime> resets;
        E expected;
    } cases[] = {
        {"steady climb", {{-300, 10}, {-150, 12}, {0, 14}}, at(5 * 3600), E{E::FullAt{at(6450)}}},
        {"resets first", {{-300, 10}, {-150, 12}, {0, 14}}, at(3600), E{E::ResetsFirst{}}},
        {"299 s span", {{-299, 10}, {-150, 12}, {0, 14}}, std::nullopt, E{}},
        {"300 s span", {{-300, 10}, {-150, 12}, {0, 14}}, std::nullopt, E{E::FullAt{at(6450)}}},
        {"two samples", {{-300, 10}, {0, 14}}, std::nullopt, E{}},
        {"old samples", {{-4000, 10}, {-3000, 12}, {-2000, 14}}, std::nullopt, E{}},
        {"flat", {{-600, 10}, {-300, 10}, {0, 10}}, std::nullopt, E{}},
        {"falling", {{-600, 14}, {-300, 12}, {0, 11}}, std::nullopt, E{}},
    };
    for (const Case &c : cases) {
        BurnEstimator burn;
        for (auto [offset, p] : c.samples)
            burn.record("k", p, at(offset), c.resets);
        EXPECT_EQ(burn.estimate("k", limitsNow), c.expected) << c.name;
    }
    EXPECT_EQ(BurnEstimator{}.estimate("k", limitsNow), E{});
}

TEST(BurnEstimator, SeriesRestartsAndRepeats)
{
    BurnEstimator burn;
    burn.record("k", 10, at(0), at(3600));
    burn.record("k", 11, at(10), at(3660)); // 60 s move keeps the series
    EXPECT_EQ(burn.sampleCount("k"), 2);
    burn.record("k", 12, at(20), at(3721)); // 121 s from the series' own reset: a new series
    EXPECT_EQ(burn.sampleCount("k"), 1);
    burn.record("k", 46, at(30), at(3721));
    burn.record("k", 41, at(40), at(3721)); // 5 points down: appended
    EXPECT_EQ(burn.sampleCount("k"), 3);
    burn.record("k", 35.9, at(50), at(3721)); // more than 5 down: restarted
    EXPECT_EQ(burn.sampleCount("k"), 1);
    burn.record("k", 35.9, at(70), at(3721)); // repeat within 30 s
    EXPECT_EQ(burn.sampleCount("k"), 1);
    burn.record("k", 35.9, at(80), at(3721)); // 30 s after the last kept one
    burn.record("k", 36, at(81), at(3721));   // a new value a second later
    EXPECT_EQ(burn.sampleCount("k"), 3);
    for (int i = 0; i < 70; ++i)
        burn.record("k", 40 + i * 0.5, at(100 + i * 40), at(3721));
    EXPECT_EQ(burn.sampleCount("k"), BurnEstimator::cap);
    EXPECT_EQ(burn.series.value("k").samples.first().p, 40 + 6 * 0.5);
    burn.remove("k");
    EXPECT_EQ(burn.sampleCount("k"), 0);
}

TEST(LimitTexts, AgeAndComparison)
{
    for (auto [age, text] : {std::pair{59.0, "just now"}, {-30.0, "just now"}, {60.0, "1 m ago"}, {3599.0, "59 m ago"},
                             {3600.0, "1 h ago"}, {86399.0, "23 h ago"}, {86400.0, "1 d ago"}})
        EXPECT_EQ(AgeText::describe(at(-age), limitsNow), QString(text)) << age;

    const QList<double> week{100, 100, 100, 100, 100};
    for (auto [today, text] : {std::pair{110.0, "+10 % vs 7-day avg"}, {100.4, "same as 7-day avg"},
                               {100.6, "+1 % vs 7-day avg"}, {98.4, "\u22122 % vs 7-day avg"},
                               {50.0, "\u221250 % vs 7-day avg"}})
        EXPECT_EQ(UsageComparison::vsAverage(today, week), QString::fromUtf8(text)) << today;
    EXPECT_EQ(UsageComparison::vsAverage(110, {100, 100, 100, 100}), std::nullopt);
    EXPECT_EQ(UsageComparison::vsAverage(110, {0, 0, 0, 0, 0}), std::nullopt);
    // Only the last seven days count.
    EXPECT_EQ(UsageComparison::vsAverage(110, {9000, 100, 100, 100, 100, 100, 100, 100}),
              QString("+10 % vs 7-day avg"));
    EXPECT_EQ(UsageComparison::vsAverage(1e300, {1e-300, 1e-300, 1e-300, 1e-300, 1e-300}), std::nullopt);
}
