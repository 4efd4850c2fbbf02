#include "ModuleTestBed.h"

#include "Wembrel/agents/AgentAskCenter.h"
#include "Wembrel/ai/AIModule.h"
#include "Wembrel/app/ModuleContext.h"
#include "WembrelCore/agents/AgentAskSocket.h"
#include "WembrelCore/agents/AgentKeys.h"
#include "WembrelCore/notch/NotchClock.h"
#include "WembrelCore/notch/NotchKeys.h"
#include "WembrelCore/settings/MemoryUserDefaults.h"
#include "WembrelCore/settings/SettingsStore.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <future>
#include <sys/socket.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace quendle {
namespace {

template <class F> bool aiAsksSpin(F done)
{
    QDeadlineTimer deadline(15000);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// One agent hook waiting on the socket for its answer (none: closed without a reply).
struct AIAsksAgent {
    int fd = -1;
    std::future<std::optional<QByteArray>> reply;

    AIAsksAgent(const QString &path, const AgentAskRequest &request)
    {
        fd = AgentAskSocket::connect(path, 20).value_or(-1);
        const int socket = fd;
        const QByteArray line = request.encoded();
        reply = std::async(std::launch::async, [socket, line] {
            if (socket < 0 || !AgentAskSocket::writeLine(socket, line))
                return std::optional<QByteArray>();
            return AgentAskSocket::readLine(socket, AgentAskSocket::maxLine);
        });
    }
    ~AIAsksAgent()
    {
        if (fd >= 0) {
            ::shutdown(fd, SHUT_RDWR);
            if (reply.valid())
                reply.wait();
            ::close(fd);
        }
    }
    std::optional<AgentAskReply> answer()
    {
        aiAsksSpin([this] { return reply.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
        const std::optional<QByteArray> line = reply.get();
        return line ? AgentAskReply::decode(*line) : std::nullopt;
    }
};

AgentAskRequest aiAsksBash(const QString &session, const QString &command, const QString &project = u"web"_s)
{
    return AgentAskRequest(AgentAskKind::permission, session, project, u"/w/"_s + project, u"org.gnome.Terminal"_s,
                           std::nullopt, u"pts/4"_s, u"Bash"_s,
                           QString::fromUtf8(QJsonDocument(QJsonObject{{"command", command}}).toJson(QJsonDocument::Compact)));
}

class AIModuleAsksTest : public ::testing::Test, protected ModuleTestBed {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        NotchClock::setPinned(QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC));
        socket = dir.path() + u"/data/agent.sock"_s;
        center.start(socket);
        ASSERT_TRUE(center.listening());
        center.openPage = [this] { ++pagesOpened; };
        AIModule::Options options;
        options.dataFolder = dir.path() + u"/data"_s;
        options.home = dir.path();
        options.scheduler = &scheduler;
        options.workQueue = [](std::function<void()> work) { work(); };
        options.limits.now = [] { return NotchClock::now(); };
        module = std::make_unique<AIModule>(std::move(options));
        module->setAskCenter(&center);
        module->start(context);
    }
    void TearDown() override
    {
        module->stop();
        module.reset();
        NotchClock::setPinned(std::nullopt);
    }

    bool waitPending(qsizetype count)
    {
        return aiAsksSpin([&] { return center.pending().size() == count; });
    }
    const Activity *waitingEar() const
    {
        for (qsizetype i = notch.posted.size() - 1; i >= 0; --i) {
            if (notch.posted[i].id == u"ai.stuck.ask.waiting"_s)
                return &notch.posted[i];
        }
        return nullptr;
    }

    QTemporaryDir dir;
    QString socket;
    AgentAskCenter center;
    int pagesOpened = 0;
    std::unique_ptr<AIModule> module;
};

} // namespace

// The road of one request: a card with Allow and Deny, the session waiting; Allow
// reaches the agent, the card goes and the session works again.
TEST_F(AIModuleAsksTest, ARequestBecomesACardWhoseAllowReachesTheAgent)
{
    AIAsksAgent agent(socket, aiAsksBash(u"s-1"_s, u"ls -la"_s));
    ASSERT_TRUE(waitPending(1));
    const QString id = center.pending().first().id;

    ASSERT_EQ(notch.cards.size(), 1);
    const AlertCardModel &card = notch.cards.first();
    EXPECT_EQ(card.id, u"ai.stuck.ask."_s + id);
    EXPECT_EQ(card.content.eyebrow, u"Claude Code needs you"_s);
    EXPECT_EQ(card.content.headline, u"Run a command?"_s);
    EXPECT_EQ(card.content.context, u"web"_s);
    EXPECT_EQ(card.buttonTitles(), (QStringList{u"Deny"_s, u"Allow"_s}));
    EXPECT_TRUE(card.detailMono);
    ASSERT_EQ(module->timeline().sessions.size(), 1);
    EXPECT_EQ(module->timeline().sessions.first().id, u"s-1"_s);
    EXPECT_EQ(module->timeline().sessions.first().state(), AgentTimeline::State::needsYou);
    EXPECT_EQ(module->timeline().sessions.first().tty, u"pts/4"_s);
    const Activity *ear = waitingEar();
    ASSERT_TRUE(ear);
    EXPECT_EQ(ear->right.text0, u"Approve?"_s);
    EXPECT_EQ(ear->tintHex, u"#D97757"_s);

    notch.shownDetail = u"ai.ask"_s;
    notch.primaryRun();
    const std::optional<AgentAskReply> reply = agent.answer();
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->action, AgentAskReply::Action::allow);
    EXPECT_TRUE(center.pending().isEmpty());
    EXPECT_FALSE(notch.alert) << "the card is taken back";
    EXPECT_TRUE(notch.removed.contains(u"ai.stuck.ask."_s + id));
    EXPECT_TRUE(notch.removed.contains(u"ai.stuck.ask.waiting"_s));
    EXPECT_EQ(module->timeline().sessions.first().state(), AgentTimeline::State::working);
    EXPECT_FALSE(notch.shownDetail) << "the last answer closes the ask page";
}

TEST_F(AIModuleAsksTest, TwoRequestsBothAlertAndTheEarCountsThem)
{
    notch.shownDetail = u"ai.ask"_s;
    AIAsksAgent first(socket, aiAsksBash(u"s-1"_s, u"ls"_s));
    ASSERT_TRUE(waitPending(1));
    AgentAskRequest codex = aiAsksBash(u"s-2"_s, u"pwd"_s, u"api"_s);
    codex.agent = AgentAskRequest::codex;
    AIAsksAgent second(socket, codex);
    ASSERT_TRUE(waitPending(2));

    EXPECT_EQ(notch.cards.size(), 2) << "no rate limit between requests";
    EXPECT_EQ(notch.cards.last().content.eyebrow, u"Codex needs you"_s);
    const Activity *ear = waitingEar();
    ASSERT_TRUE(ear);
    EXPECT_EQ(ear->right.text0, u"2 waiting"_s);
    EXPECT_EQ(ear->left.text1, u"Claude Code"_s) << "the first request leads";

    // Denying one of two leaves the page open; the ear goes back to the one label.
    notch.secondaryRuns.first()();
    const std::optional<AgentAskReply> reply = second.answer();
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->action, AgentAskReply::Action::deny);
    EXPECT_EQ(notch.shownDetail, u"ai.ask"_s);
    EXPECT_EQ(waitingEar()->right.text0, u"Approve?"_s);

    // While the pet carries the approval, the ear steps aside.
    outlets.carried = { u"ai.stuck.ask.1"_s };
    context.services().publish<PetOutlet>(&outlets);
    const qsizetype before = notch.posted.size();
    module->refreshAskEar();
    EXPECT_EQ(notch.posted.size(), before);
    EXPECT_EQ(notch.removed.last(), u"ai.stuck.ask.waiting"_s);
}

// A needs-you hook for a session whose approval card already asks raises
// nothing more; another session's hook still does.
TEST_F(AIModuleAsksTest, AHookForASessionTheCardAlreadyAsksAboutRaisesNothing)
{
    settings.setValue(Keys::claudeHookInbox, true);
    AIAsksAgent agent(socket, aiAsksBash(u"s-1"_s, u"ls"_s));
    ASSERT_TRUE(waitPending(1));
    const qsizetype cards = notch.cards.size();
    module->handleInboxItem(
        ClaudeHookItem { { ClaudeHookEvent::Kind::needsInput, u"web"_s }, std::nullopt, u"s-1"_s, std::nullopt });
    EXPECT_EQ(notch.cards.size(), cards);
    module->handleInboxItem(
        ClaudeHookItem { { ClaudeHookEvent::Kind::needsInput, u"api"_s }, std::nullopt, u"s-2"_s, std::nullopt });
    EXPECT_EQ(notch.cards.size(), cards + 1);
}

TEST_F(AIModuleAsksTest, TurningAnswersFromTheNotchOffPassesEveryRequest)
{
    AIAsksAgent agent(socket, aiAsksBash(u"s-1"_s, u"ls"_s));
    ASSERT_TRUE(waitPending(1));
    const QString id = center.pending().first().id;

    settings.setValue(Keys::aiAnswerFromNotch, false);
    module->wireAgentAsk();
    EXPECT_FALSE(center.listening());
    const std::optional<AgentAskReply> passed = agent.answer();
    ASSERT_TRUE(passed);
    EXPECT_EQ(passed->action, AgentAskReply::Action::pass) << "the agent asks in its terminal";
    EXPECT_TRUE(notch.removed.contains(u"ai.stuck.ask."_s + id));
    // Passed, not answered: the session keeps waiting until other evidence comes.
    EXPECT_EQ(module->timeline().sessions.first().state(), AgentTimeline::State::needsYou);

    // No Claude Code nor Codex enabled keeps it off too; both back on starts it again.
    settings.setValue(Keys::aiAnswerFromNotch, true);
    settings.setValue(Keys::aiAgents, QStringList{u"cursor"_s});
    center.start(socket);
    module->wireAgentAsk();
    EXPECT_FALSE(center.listening());
    settings.setValue(Keys::aiAgents, QStringList{u"codex"_s});
    center.start(socket);
    module->wireAgentAsk();
    EXPECT_TRUE(center.listening());
}

TEST_F(AIModuleAsksTest, CardButtonsAnswerOptionsAndOpenTheAskPage)
{
    const QJsonObject input{{"questions", QJsonArray{QJsonObject{
                                              {"question", "Which database?"},
                                              {"header", "DB"},
                                              {"multiSelect", false},
                                              {"options", QJsonArray{QJsonObject{{"label", "Postgres"}},
                                                                     QJsonObject{{"label", "SQLite"}}}}}}}};
    AgentAskRequest question(AgentAskKind::question, u"s-3"_s, u"web"_s, u"/w/web"_s, std::nullopt, std::nullopt,
                             std::nullopt, u"AskUserQuestion"_s,
                             QString::fromUtf8(QJsonDocument(input).toJson(QJsonDocument::Compact)));
    AIAsksAgent asking(socket, question);
    ASSERT_TRUE(waitPending(1));
    AIAsksAgent risky(socket, aiAsksBash(u"s-4"_s, u"rm -rf /"_s));
    ASSERT_TRUE(waitPending(2));
    const AgentAskCenter::Pending riskyPending = center.pending().last();

    ASSERT_EQ(notch.cards.size(), 2);
    EXPECT_EQ(notch.cards.first().buttonTitles(), (QStringList{u"SQLite"_s, u"Postgres"_s}));
    EXPECT_EQ(notch.cards.last().buttonTitles(), QStringList{u"Review"_s}) << "a risky command is never allowed from the card";

    // Review selects the request and opens the ask page; nothing is answered.
    notch.primaryRun();
    EXPECT_EQ(center.shownID(), riskyPending.id);
    EXPECT_EQ(pagesOpened, 1);
    EXPECT_EQ(center.pending().size(), 2);

    // The second option answers with its label under the question's text.
    const QList<CardAction> actions = AIModule::askActions(center.pending().first(), center);
    ASSERT_EQ(actions.size(), 2);
    actions.at(1).run();
    const std::optional<AgentAskReply> reply = asking.answer();
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->action, AgentAskReply::Action::answer);
    EXPECT_EQ(reply->answers, (QMap<QString, QString>{{u"Which database?"_s, u"SQLite"_s}}));
    // A button pressed after its request ended does nothing.
    actions.at(0).run();
    EXPECT_EQ(center.pending().size(), 1);
}

} // namespace quendle
