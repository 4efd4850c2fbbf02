#include "WembrelCore/events/AlertCardPlan.h"

#include <gtest/gtest.h>

using namespace quendle;

namespace {

using Primary = AlertCardPlan::Primary;

AlertCardPlan cardPlan(const QString &kind, const QString &module, std::optional<QString> title = std::nullopt,
                       std::optional<QString> body = std::nullopt,
                       std::optional<AlertRecord::Action> action = std::nullopt, bool privateContent = false,
                       std::optional<QString> agent = std::nullopt, std::optional<QString> project = std::nullopt,
                       std::optional<QUrl> url = std::nullopt, std::optional<Brand> brand = std::nullopt,
                       std::optional<QString> symbol = std::nullopt)
{
    return AlertCardPlan::make(kind, module, title, body, action, privateContent, agent, project, url, brand, symbol);
}

} // namespace

TEST(AlertCardPlanTest, FirstLineExcerpt)
{
    struct Case {
        std::optional<QString> text;
        int limit;
        std::optional<QString> expected;
    };
    const Case cases[] = {
        {std::nullopt, 10, std::nullopt},
        {"", 10, std::nullopt},
        {" \t\x01 \n second", 10, std::nullopt},
        {"\n\r\nsecond line\nthird", 80, "second line"},
        {QString::fromUtf8("a\u2028b"), 80, "a"},
        {QString::fromUtf8("\u00A0 padded\t "), 80, "padded"},
        {QString("x").repeated(300), 120, QString("x").repeated(120)},
        // A flag is one character of two code points.
        {QString::fromUtf8("\U0001F1E9\U0001F1EAok"), 2, QString::fromUtf8("\U0001F1E9\U0001F1EAo")},
        {"a\x07" "b", 80, "ab"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(firstLineExcerpt(c.text, c.limit), c.expected) << c.text.value_or("<none>").toStdString();
}

TEST(AlertCardPlanTest, UnknownModuleAndKindFallBack)
{
    const AlertCardPlan plan = cardPlan("nope.thing", "nope", "  \x02 ");
    EXPECT_EQ(plan.symbol, "questionmark.square");
    EXPECT_EQ(plan.tintHex, "#8E8E93");
    EXPECT_EQ(plan.eyebrow, "nope");
    EXPECT_EQ(plan.headline, "nope") << "a blank title gives the kind's title";
    EXPECT_EQ(plan.primary, Primary::open("nope"));
    EXPECT_EQ(plan.primaryTitle(), "Open Quendle");
    EXPECT_EQ(plan.primarySymbol(), "arrow.up.forward.app.fill");
}

TEST(AlertCardPlanTest, AgentCards)
{
    const AlertCardPlan stuck = cardPlan("ai.stuck", "ai", "Claude Code: Allow edits?", std::nullopt, std::nullopt,
                                         false, "Claude Code", "shop");
    EXPECT_EQ(stuck.eyebrow, "Claude Code needs you");
    EXPECT_EQ(stuck.headline, "Allow edits?");
    EXPECT_EQ(stuck.badge, "hand.raised.fill");
    EXPECT_EQ(stuck.brand, Brand::claude);
    EXPECT_EQ(stuck.tintHex, "#D97757");
    EXPECT_EQ(stuck.context, "shop");
    EXPECT_EQ(stuck.symbol, "sparkles");
    EXPECT_EQ(stuck.primary, Primary::openTerminal());
    EXPECT_EQ(stuck.primaryTitle(), "Open Terminal");

    const AlertCardPlan bare = cardPlan("ai.stuck", "ai", "Allow edits?", std::nullopt, std::nullopt, false,
                                        "Claude Code");
    EXPECT_EQ(bare.headline, AlertCardPlan::waitingHeadline);

    const AlertCardPlan finished = cardPlan("ai.finished", "ai", "t", "");
    EXPECT_EQ(finished.eyebrow, "Your agent finished");
    EXPECT_EQ(finished.headline, "Finished.");
    EXPECT_FALSE(finished.brand);
    EXPECT_EQ(finished.tintHex, "#D97757") << "the module's accent";
    EXPECT_EQ(cardPlan("ai.finished", "ai", "t", "", std::nullopt, false, std::nullopt, std::nullopt, std::nullopt,
                       Brand::codex)
                  .brand,
              Brand::codex);
}

TEST(AlertCardPlanTest, PrivateContentHidesEverythingAndSkipsKindRules)
{
    const AlertCardPlan plan = cardPlan("ai.stuck", "ai", "Claude Code: secret", "secret body",
                                        AlertRecord::Action{AlertRecord::Open{"calendar"}}, true, "Claude Code",
                                        "proj", std::nullopt, std::nullopt, "lock");
    EXPECT_EQ(plan.eyebrow, "AI Agents");
    EXPECT_FALSE(plan.context);
    EXPECT_EQ(plan.headline, "You have a new message.");
    EXPECT_EQ(plan.symbol, "lock");
    EXPECT_EQ(plan.primary, Primary::open("ai")) << "the open action is ignored";
}

TEST(AlertCardPlanTest, PrimaryByKindAndAction)
{
    EXPECT_EQ(cardPlan("devServers.up", "devServers", "up", {}, {}, false, {}, {}, QUrl("https://example.com"))
                  .primary,
              Primary::open("devServers"));
    const AlertCardPlan local =
        cardPlan("devServers.up", "devServers", "up", {}, {}, false, {}, {}, QUrl("HTTP://LOCALHOST:3000/x"));
    EXPECT_EQ(local.primary.kind, Primary::Kind::openURL);
    EXPECT_EQ(local.primaryTitle(), "Open in browser");
    // An open action naming a catalogued module wins, also over openURL.
    EXPECT_EQ(cardPlan("devServers.up", "devServers", "up", {}, AlertRecord::Action{AlertRecord::Open{"git"}}, false,
                       {}, {}, QUrl("http://127.0.0.1:3000"))
                  .primary,
              Primary::open("git"));
    EXPECT_EQ(cardPlan("devServers.up", "devServers", "up", {}, AlertRecord::Action{AlertRecord::Open{"nope"}}).primary,
              Primary::open("devServers"));

    const QUrl zoom("https://us02web.zoom.us/j/123");
    const AlertCardPlan meeting = cardPlan("calendar.meeting", "calendar", "Standup", {},
                                           AlertRecord::Action{AlertRecord::Join{zoom}});
    EXPECT_EQ(meeting.primary, Primary::join(zoom));
    EXPECT_EQ(meeting.brand, Brand::zoom);
    EXPECT_EQ(meeting.primaryTitle(), "Join");
    EXPECT_EQ(cardPlan("calendar.meeting", "calendar", "Standup", {}, AlertRecord::Action{AlertRecord::Open{"git"}})
                  .primary,
              Primary::open("calendar"));
}

TEST(AlertCardPlanTest, KindRows)
{
    const AlertCardPlan reminder = cardPlan("calendar.reminder", "calendar", "Title", "Buy milk\nlater", {}, false, {},
                                            {}, {}, Brand::github);
    EXPECT_EQ(reminder.headline, "Buy milk");
    EXPECT_EQ(reminder.eyebrow, "Reminder");
    EXPECT_FALSE(reminder.brand);
    EXPECT_FALSE(reminder.context);
    EXPECT_EQ(reminder.symbol, "checklist");

    const AlertCardPlan timer = cardPlan("timers.done", "timers", "Tea", "ctx");
    EXPECT_EQ(timer.eyebrow, "Timer");
    EXPECT_FALSE(timer.context);
    EXPECT_EQ(timer.tintHex, "#FF9F0A");

    EXPECT_EQ(cardPlan("git.ciFail", "git", "CI").badge, "xmark");
    EXPECT_EQ(cardPlan("git.ciFail", "git", "CI").brand, Brand::github);
    EXPECT_EQ(cardPlan("audio.onCall", "audio", "Call", {}, {}, false, {}, {}, {}, {}, "mic").symbol, "mic");
    EXPECT_EQ(cardPlan("audio.onCall", "audio", "Call").symbol, "video.fill");
    EXPECT_EQ(cardPlan("git.reviewsWaiting", "git", "PR").brand, Brand::github);
    EXPECT_FALSE(cardPlan("ai.localModel", "ai", "m", {}, {}, false, {}, {}, {}, Brand::claude).brand);
    EXPECT_EQ(cardPlan("disk.cleaned", "disk", "x").eyebrow, "Maintenance");
}
