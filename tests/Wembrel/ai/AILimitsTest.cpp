#include "FakeNotchAccess.h"
#include "FakePlatform.h"
#include "TestFiles.h"
#include "Wembrel/ai/AILimits.h"
#include "Wembrel/app/EventDelivery.h"
#include "Wembrel/app/ModuleContext.h"
#include "WembrelCore/agents/AgentKeys.h"
#include "WembrelCore/settings/MemoryUserDefaults.h"
#include "WembrelCore/settings/SettingsStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace quendle;

namespace {

const QDateTime limitsStart = QDateTime(QDate(2026, 3, 2), QTime(10, 0), Qt::UTC);

QByteArray limitsRecord(double h5, qint64 resetIn, const QDateTime &at, std::optional<QString> label = std::nullopt)
{
    const qint64 ts = at.toSecsSinceEpoch();
    QJsonObject o{{"v", 1}, {"ts", ts}, {"h5", QJsonObject{{"p", h5}, {"t", ts}, {"r", ts + resetIn}}}};
    if (label)
        o.insert("l", *label);
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

// Waits for queued work (background reads and polls) to come back; no timing is judged.
template <typename Pred>
bool limitsWaitFor(Pred done)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

class AILimitsTest : public ::testing::Test {
protected:
    std::unique_ptr<AILimits> make(ClaudeOAuth::Reader reader = {}, ClaudeOAuth::Transport transport = {})
    {
        AILimits::Environment env;
        env.dataFolder = dir.path();
        env.now = [this] { return now; };
        env.deliver = [this](const EventRequest &r) { events.append(r); };
        env.readCredential = std::move(reader);
        env.transport = std::move(transport);
        return std::make_unique<AILimits>(env);
    }
    QStringList kinds() const
    {
        QStringList out;
        for (const EventRequest &e : events)
            out << e.kind;
        return out;
    }

    QTemporaryDir dir;
    QDateTime now = limitsStart;
    MemoryUserDefaults defaults;
    SettingsStore settings{defaults};
    FakeNotchAccess notch;
    FakePlatform platform;
    ModuleContext context{settings, platform, &notch};
    QList<EventRequest> events;
};

} // namespace

TEST_F(AILimitsTest, ReadingsRaiseAlertsOnceAcrossRestartsAndShowTheEar)
{
    auto limits = make();
    EXPECT_EQ(limits->staleSeconds(), 900);
    limits->start(&context);
    EXPECT_EQ(limits->staleSeconds(), 15 * 60);
    limits->applyStatusFiles({{"claude.json", limitsRecord(89.6, 3600, now)}});
    ASSERT_EQ(kinds(), QStringList{"ai.limitWarn"});
    EXPECT_EQ(events[0].title, QString("Claude Code at 90% of the 5 h limit"));
    EXPECT_EQ(events[0].priority, 70);
    EXPECT_EQ(events[0].key, QString("claudeCode.h5"));
    EXPECT_EQ(events[0].brand, Brand::claude);
    EXPECT_TRUE(events[0].body->startsWith("Resets ")); // one account: no account title
    ASSERT_EQ(limits->usages().size(), 1);
    EXPECT_EQ(limits->claudeLastUpdate(), now);
    ASSERT_FALSE(notch.posted.isEmpty());
    const Activity ear = notch.posted.last();
    EXPECT_EQ(ear.id, "ai.limit");
    EXPECT_EQ(ear.priority, 36);
    EXPECT_EQ(ear.left, EarContent::symbolText("gauge.with.dots.needle.67percent", "90%"));
    EXPECT_TRUE(ear.detail->startsWith(QString::fromUtf8("Claude Code \u00B7 5 h window")));

    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(limits->ledgerFile()).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    // Same level again: nothing. A restart reads the ledger and stays quiet too.
    now = now.addSecs(60);
    limits->applyStatusFiles({{"claude.json", limitsRecord(89.9, 3540, now)}});
    limits->stop();
    EXPECT_EQ(notch.removed.last(), "ai.limit");
    // A copy a killed save left behind goes at the next start.
    writeFile(limits->ledgerFile() + ".tmp-Qw12Er", "half a ledger");
    auto again = make();
    again->start(&context);
    EXPECT_FALSE(QFile::exists(limits->ledgerFile() + ".tmp-Qw12Er"));
    again->applyStatusFiles({{"claude.json", limitsRecord(89.9, 3480, now.addSecs(60))}});
    EXPECT_EQ(kinds(), QStringList{"ai.limitWarn"});
    again->applyStatusFiles({{"claude.json", limitsRecord(100, 3480, now.addSecs(61))}});
    EXPECT_EQ(kinds(), (QStringList{"ai.limitWarn", "ai.limitReached"}));
    EXPECT_EQ(events.last().title, QString("Claude Code 5 h limit reached"));
    EXPECT_EQ(notch.posted.last().left, EarContent::symbolText("gauge.with.dots.needle.100percent", "100%"));

    // The window resets: expiry raises the reset alert on the next pass.
    now = now.addSecs(4000);
    again->systemDidWake();
    EXPECT_EQ(kinds().last(), "ai.limitReset");
    EXPECT_EQ(events.last().title, QString("Claude Code 5 h window reset"));
    EXPECT_EQ(events.last().body, std::nullopt);
}

TEST_F(AILimitsTest, SwitchedOffProvidersAndRepeatedCodexReadings)
{
    settings.setValue(Keys::aiLimitsClaude, false);
    auto limits = make();
    limits->start(&context);
    limits->applyStatusFiles({{"claude.json", limitsRecord(99, 3600, now)}});
    EXPECT_TRUE(events.isEmpty());
    EXPECT_TRUE(limits->usages().isEmpty());
    EXPECT_EQ(limits->burn().sampleCount("claudeCode.h5"), 0);
    EXPECT_TRUE(limits->tracker().states.isEmpty());

    const ProviderUsage codex{AIProviderID::codex,
                              {UsageWindow{"primary", "5 h", 95, now.addSecs(600), 300, "Codex session log", now}},
                              std::nullopt, now, std::nullopt};
    limits->updateCodex(codex);
    limits->updateCodex(codex);
    limits->updateCodex(std::nullopt);
    EXPECT_EQ(kinds(), QStringList{"ai.limitHigh"});
    EXPECT_EQ(events[0].brand, Brand::codex);
    ASSERT_EQ(limits->usages().size(), 1);
    EXPECT_EQ(limits->usages()[0].provider, AIProviderID::codex);
}

TEST_F(AILimitsTest, StatusFolderReadTakesNineNamesAndSkipsOversizedFiles)
{
    QDir().mkpath(dir.path() + "/status");
    const auto write = [&](const QString &name, const QByteArray &bytes) {
        QFile f(dir.path() + "/status/" + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    for (char c = 'a'; c <= 'k'; ++c)
        write(QString("claude.%1.json").arg(c), limitsRecord(10, 3600, now));
    write("claude.a.json", limitsRecord(10, 3600, now) + QByteArray(4097, ' '));
    write("notes.txt", "x");
    auto limits = make();
    const auto files = limits->readStatusFiles(limits->statusFolder());
    EXPECT_EQ(files.keys(), (QStringList{"claude.b.json", "claude.c.json", "claude.d.json", "claude.e.json",
                                         "claude.f.json", "claude.g.json", "claude.h.json", "claude.i.json"}));
}

TEST_F(AILimitsTest, AccountPollIsSparingAndDropsLateResults)
{
    int reads = 0;
    ClaudeOAuth::KeychainRead answer{ClaudeOAuth::KeychainRead::Kind::found,
                                     R"({"claudeAiOauth":{"accessToken":"secret"}})"};
    const auto reader = [&] {
        ++reads;
        return answer;
    };
    const auto transport = [](const HttpRequest &r) -> std::optional<ClaudeOAuth::Reply> {
        return ClaudeOAuth::Reply{R"({"five_hour":{"utilization":91}})", 200, r.url};
    };
    auto limits = make(reader, transport);
    limits->start(&context);
    limits->accountPollTick(); // off by default
    EXPECT_EQ(reads, 0);

    settings.setValue(Keys::aiLimitsClaudeOAuth, true);
    limits->applyPollSetting();
    limits->accountPollTick();
    ASSERT_TRUE(limitsWaitFor([&] { return !limits->pollRunning(); }));
    EXPECT_EQ(reads, 1);
    ASSERT_TRUE(limits->oauthStatus());
    EXPECT_EQ(limits->oauthStatus()->kind, ClaudeOAuth::Status::Kind::ok);
    ASSERT_EQ(limits->usages().size(), 1);
    EXPECT_EQ(limits->usages()[0].windows[0].source, ClaudeOAuth::sourceLabel);
    EXPECT_EQ(kinds(), QStringList{"ai.limitHigh"});

    now = now.addSecs(299);
    limits->accountPollTick(); // under five minutes since the last poll
    EXPECT_FALSE(limits->pollRunning());
    now = now.addSecs(1);
    answer = {ClaudeOAuth::KeychainRead::Kind::declined, {}};
    limits->accountPollTick();
    ASSERT_TRUE(limitsWaitFor([&] { return !limits->pollRunning(); }));
    EXPECT_EQ(limits->oauthStatus()->kind, ClaudeOAuth::Status::Kind::declined);
    EXPECT_EQ(limits->usages().size(), 1); // the last good reading stays
    now = now.addSecs(600);
    limits->accountPollTick(); // declined: no more asking until switched off and on
    EXPECT_EQ(reads, 2);

    // A status-line report within ten minutes blocks the poll.
    settings.setValue(Keys::aiLimitsClaudeOAuth, false);
    limits->applyPollSetting();
    EXPECT_EQ(limits->oauthStatus(), std::nullopt);
    EXPECT_EQ(limits->oauthLastPoll(), std::nullopt);
    settings.setValue(Keys::aiLimitsClaudeOAuth, true);
    limits->applyPollSetting();
    limits->applyStatusFiles({{"claude.json", limitsRecord(10, 3600, now.addSecs(-599))}});
    limits->accountPollTick();
    EXPECT_FALSE(limits->pollRunning());

    // A result of an older generation changes nothing.
    const qint64 stale = limits->oauthGeneration() - 1;
    limits->applyPollResult(ClaudeOAuth::Status{ClaudeOAuth::Status::Kind::expired, std::nullopt, 0}, stale);
    EXPECT_EQ(limits->oauthStatus(), std::nullopt);
}
