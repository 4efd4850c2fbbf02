#include "WembrelCore/agents/UsageIndexer.h"

#include "TestFiles.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

using namespace quendle;

namespace {

const QDateTime kIndexNow(QDate(2026, 3, 10), QTime(12, 0), Qt::UTC);

QByteArray usageIndexClaudeLine(const QString &id, const QString &when, qint64 input, qint64 output = 1,
                      const QString &session = QStringLiteral("s1"))
{
    return QStringLiteral(R"({"type":"assistant","message":{"id":"%1","model":"claude-sonnet-4-6","content":[{"type":"tool_use","id":"t-%1","name":"Read","input":{"file_path":"/w/a.txt"}}],"usage":{"input_tokens":%2,"output_tokens":%3}},"timestamp":"%4","sessionId":"%5","cwd":"/w/app","gitBranch":"main"})")
               .arg(id)
               .arg(input)
               .arg(output)
               .arg(when, session)
               .toUtf8()
        + '\n';
}

QByteArray usageIndexCodexMeta(const QString &id)
{
    return QStringLiteral(R"({"timestamp":"2026-03-01T09:00:00.000Z","type":"session_meta","payload":{"id":"%1","cwd":"/w/api","git":{"branch":"dev"}}})"
                          "\n"
                          R"({"timestamp":"2026-03-01T09:00:01.000Z","type":"turn_context","payload":{"model":"gpt-5-codex"}})"
                          "\n")
        .arg(id)
        .toUtf8();
}

QByteArray usageIndexCodexCount(const QString &when, qint64 input, qint64 output, double used = 10)
{
    return QStringLiteral(R"({"timestamp":"%1","type":"event_msg","payload":{"type":"token_count","info":{"total_token_usage":{"input_tokens":%2,"cached_input_tokens":0,"output_tokens":%3,"reasoning_output_tokens":0,"total_tokens":0}},"rate_limits":{"primary":{"used_percent":%4,"window_minutes":300,"resets_at":1772960400}}}})")
               .arg(when)
               .arg(input)
               .arg(output)
               .arg(used)
               .toUtf8()
        + '\n';
}

void usageIndexAppendFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write(bytes);
}

// A home with both transcript roots and a data folder.
struct IndexHome {
    QTemporaryDir dir;
    QString claude() const { return dir.path() + "/claude/projects"; }
    QString codex() const { return dir.path() + "/codex/sessions"; }
    QString store(const char *data = "data") const { return dir.path() + "/" + data + "/ai-index.json"; }
    std::unique_ptr<UsageIndexer> open(int workers = 1, const char *data = "data") const
    {
        QDir().mkpath(claude());
        QDir().mkpath(codex());
        auto indexer = std::make_unique<UsageIndexer>(claude(), codex(), store(data), [] { return kIndexNow; });
        indexer->setWorkers(workers);
        return indexer;
    }
};

// The aggregator's entries as records keyed by their record key: equal whatever the intern order.
QMap<quint64, UsageRecord> indexEntries(UsageIndexer &indexer)
{
    return indexer.withAggregator([](const UsageAggregator &agg) {
        QMap<quint64, UsageRecord> out;
        for (auto it = agg.byID.cbegin(); it != agg.byID.cend(); ++it)
            out.insert(it.key(), agg.expand(it.key(), it.value()));
        return out;
    });
}

qint64 indexTokens(UsageIndexer &indexer)
{
    qint64 sum = 0;
    for (const UsageRecord &r : indexEntries(indexer))
        sum += r.usage.total();
    return sum;
}

qsizetype usageIndexLineCount(const QString &path)
{
    return readFile(path).count('\n');
}

} // namespace

TEST(UsageIndexer, StoreRoundTripKeepsRecordsAndReadPositions)
{
    IndexHome home;
    const QString claudeFile = home.claude() + "/-w-app/s1.jsonl";
    const QString codexFile = home.codex() + "/2026/03/01/rollout-1.jsonl";
    writeFile(claudeFile, usageIndexClaudeLine("m1", "2026-03-01T10:00:00Z", 100) + usageIndexClaudeLine("m1", "2026-03-01T10:00:00Z", 100, 50)
                              + usageIndexClaudeLine("m2", "2026-03-02T10:00:00Z", 7));
    writeFile(codexFile, usageIndexCodexMeta("cx") + usageIndexCodexCount("2026-03-01T09:00:10Z", 1000, 100)
                             + usageIndexCodexCount("2026-03-01T09:05:00Z", 1500, 300, 42));
    QMap<quint64, UsageRecord> before;
    {
        auto indexer = home.open();
        indexer->indexAll();
        EXPECT_EQ(indexer->stats().files, 2);
        EXPECT_EQ(indexer->stats().parsedLines, 5);
        EXPECT_EQ(indexTokens(*indexer), 150 + 8 + 1100 + 700);
        ASSERT_TRUE(indexer->save());
        before = indexEntries(*indexer);
        const auto limits = indexer->latestCodexLimits();
        ASSERT_TRUE(limits);
        EXPECT_EQ(limits->windows.value(0).usedPercent, 42);
        EXPECT_EQ(limits->windows.value(0).label, QStringLiteral("5 h"));
        const auto entry = indexer->sessionFiles().value(codexFile);
        EXPECT_EQ(entry.folder, QStringLiteral("/w/api"));
        EXPECT_EQ(entry.branch, QStringLiteral("dev"));
        EXPECT_EQ(indexer->sessionFiles().value(claudeFile).project, QStringLiteral("app"));
    }
    EXPECT_EQ(fileMode(home.store()), 0600u);
    const QString records = home.dir.path() + "/data/ai-index.records.jsonl";
    EXPECT_EQ(fileMode(records), 0600u);
    EXPECT_EQ(usageIndexLineCount(records), 4);
    const QJsonObject snapshot = QJsonDocument::fromJson(readFile(home.store())).object();
    EXPECT_EQ(snapshot.value("version").toInt(), 3);
    EXPECT_FALSE(snapshot.contains("records"));

    auto reopened = home.open(4);
    EXPECT_EQ(indexEntries(*reopened).size(), before.size());
    const QMap<quint64, UsageRecord> after = indexEntries(*reopened);
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        EXPECT_EQ(after.value(it.key()), it.value());
    reopened->indexAll();
    EXPECT_EQ(reopened->stats().parsedLines, 0);
    EXPECT_EQ(reopened->unsavedCount(), 0);
    EXPECT_TRUE(reopened->latestCodexLimits());
}

TEST(UsageIndexer, IncrementalPassesFollowAppendTruncationReplacementAndDeletion)
{
    IndexHome home;
    const QString claudeFile = home.claude() + "/-w-app/s1.jsonl";
    const QString codexFile = home.codex() + "/2026/03/01/rollout-1.jsonl";
    writeFile(claudeFile, usageIndexClaudeLine("m1", "2026-03-01T10:00:00Z", 100));
    writeFile(codexFile, usageIndexCodexMeta("cx") + usageIndexCodexCount("2026-03-01T09:00:10Z", 1000, 100));
    auto indexer = home.open();
    indexer->indexAll();
    EXPECT_EQ(indexTokens(*indexer), 101 + 1100);

    // Append: only the new lines are read; a partial last line waits for its newline.
    usageIndexAppendFile(claudeFile, usageIndexClaudeLine("m2", "2026-03-01T11:00:00Z", 10) + "{\"type\":\"assist");
    usageIndexAppendFile(codexFile, usageIndexCodexCount("2026-03-01T09:10:00Z", 1200, 150));
    EXPECT_EQ(indexer->index({claudeFile, codexFile}), (QStringList{claudeFile, codexFile}));
    EXPECT_EQ(indexer->stats().parsedLines, 4);
    EXPECT_EQ(indexTokens(*indexer), 101 + 11 + 1100 + 250);
    EXPECT_EQ(indexer->index({claudeFile}), QStringList());

    // Truncation: the Codex file restarts smaller; its running totals start again from zero.
    writeFile(codexFile, usageIndexCodexMeta("cx") + usageIndexCodexCount("2026-03-01T09:20:00Z", 5, 5));
    indexer->index({codexFile});
    EXPECT_EQ(indexTokens(*indexer), 101 + 11 + 1100 + 250 + 10);

    // Replacement by a new file (another inode) of the same size is read from its start.
    const QByteArray replacement = usageIndexCodexMeta("cx") + usageIndexCodexCount("2026-03-01T09:30:00Z", 6, 4);
    ASSERT_EQ(replacement.size(), readFile(codexFile).size());
    const QString side = codexFile + ".new";
    writeFile(side, replacement);
    ASSERT_EQ(::rename(QFile::encodeName(side).constData(), QFile::encodeName(codexFile).constData()), 0);
    indexer->index({codexFile});
    EXPECT_EQ(indexTokens(*indexer), 101 + 11 + 1100 + 250 + 10 + 10);

    // A vanished file is forgotten by the next full scan; its records stay.
    ASSERT_TRUE(QFile::remove(claudeFile));
    indexer->indexAll();
    EXPECT_FALSE(indexer->sessionFiles().contains(claudeFile));
    EXPECT_FALSE(indexer->tailsSnapshot().contains(claudeFile));
    EXPECT_EQ(indexer->stats().files, 1);
    EXPECT_EQ(indexTokens(*indexer), 101 + 11 + 1100 + 250 + 10 + 10);
}

TEST(UsageIndexer, LoadingRewritesPrunesAndDistrustsDamage)
{
    IndexHome home;
    const QString records = home.dir.path() + "/data/ai-index.records.jsonl";
    auto lines = [](int n, int distinct, QDateTime at) {
        QByteArray out;
        for (int i = 0; i < n; ++i) {
            UsageRecordLine::append(out, UsageRecord{QString::number(i % distinct), AgentKind::codex, "m", at, "s",
                                                     std::nullopt, TokenUsage{1}});
            out.append('\n');
        }
        return out;
    };
    const QDateTime recent = kIndexNow.addDays(-1);
    writeFile(records, lines(9, 6, recent));
    home.open();
    EXPECT_EQ(usageIndexLineCount(records), 9); // 9 lines for 6 entries: kept as is

    writeFile(records, lines(10, 6, recent) + "not json\n" + lines(1, 1, kIndexNow.addDays(-91)));
    auto indexer = home.open();
    EXPECT_EQ(indexEntries(*indexer).size(), 6);
    EXPECT_EQ(usageIndexLineCount(records), 6);
    for (const QByteArray &line : readFile(records).split('\n')) {
        if (!line.isEmpty()) {
            EXPECT_TRUE(line.contains("\"id\":\"#") && UsageRecordLine::decode(line)->id.size() == 17) << line.constData();
        }
    }
    EXPECT_EQ(indexEntries(*home.open()), indexEntries(*indexer));

    // Version 2: Claude positions go, Codex positions stay; old snapshot records move into the file.
    const QString claudePath = UsageIndexer::canonical(home.claude()) + "/-w/a.jsonl";
    const QString codexPath = UsageIndexer::canonical(home.codex()) + "/a.jsonl";
    UsageIndexer::Snapshot old;
    old.version = 2;
    old.tails.insert(claudePath, TailState{1, 10, 10, false});
    old.tails.insert(codexPath, TailState{2, 20, 20, false});
    old.records = QList<UsageRecord>{UsageRecord{"legacy", AgentKind::claudeCode, "m", recent, "s", "p", TokenUsage{5}}};
    writeFile(home.store(), old.encode());
    auto upgraded = home.open();
    EXPECT_EQ(upgraded->tailsSnapshot().keys(), QList<QString>{codexPath});
    EXPECT_EQ(indexEntries(*upgraded).size(), 7);
    EXPECT_EQ(usageIndexLineCount(records), 7);
    ASSERT_TRUE(upgraded->save());
    EXPECT_FALSE(QJsonDocument::fromJson(readFile(home.store())).object().contains("records"));

    // A damaged snapshot is ignored; read positions without a records file are not trusted.
    const QString transcript = home.codex() + "/b.jsonl";
    writeFile(transcript, usageIndexCodexMeta("b") + usageIndexCodexCount("2026-03-05T09:00:00Z", 10, 10));
    for (const QByteArray &damage : {QByteArray("{\"version\":3,\"tails\":{\"x\":{\"inode\":-1}},\"codex\":{}}"),
                                     QByteArray("{\"version\":3,\"tails\":{}}"), QByteArray("\x00\xff", 2)}) {
        writeFile(home.store(), damage);
        EXPECT_TRUE(home.open()->tailsSnapshot().isEmpty());
    }
    auto first = home.open();
    first->indexAll();
    ASSERT_TRUE(first->save());
    ASSERT_TRUE(QFile::remove(records));
    auto rebuilt = home.open();
    rebuilt->indexAll();
    EXPECT_EQ(rebuilt->stats().parsedLines, 1);
    EXPECT_EQ(rebuilt->unsavedCount(), 1);
}

TEST(UsageIndexer, AnAppendCutShortLosesNoRecord)
{
    // Replays a kill at every few bytes of a records append: the snapshot still
    // holds the old read positions, the records file ends in half a line.
    IndexHome home;
    const QString transcript = home.claude() + "/-w-app/s1.jsonl";
    writeFile(transcript, usageIndexClaudeLine("m1", "2026-03-01T10:00:00Z", 100));
    auto first = home.open();
    first->indexAll();
    ASSERT_TRUE(first->save());
    const QString records = first->recordsURL();
    const QByteArray recordsBefore = readFile(records);
    const QByteArray snapshotBefore = readFile(home.store());
    usageIndexAppendFile(transcript, usageIndexClaudeLine("m2", "2026-03-01T11:00:00Z", 7));
    first->indexAll();
    ASSERT_TRUE(first->save());
    const QMap<quint64, UsageRecord> whole = indexEntries(*first);
    ASSERT_EQ(whole.size(), 2);
    const QByteArray appended = readFile(records).mid(recordsBefore.size());
    ASSERT_GT(appended.size(), 20);

    std::vector<qsizetype> cuts;
    for (qsizetype cut = 1; cut < appended.size(); cut += 9)
        cuts.push_back(cut);
    cuts.push_back(appended.size() - 1);
    for (const qsizetype cut : cuts) {
        // Killed during the append, then started again.
        writeFile(records, recordsBefore + appended.left(cut));
        writeFile(home.store(), snapshotBefore);
        {
            auto again = home.open();
            again->indexAll();
            ASSERT_TRUE(again->save());
        }
        EXPECT_EQ(indexEntries(*home.open()), whole) << "cut after " << cut << " bytes";

        // Half a line left behind while the index runs: the next append starts a line of its own.
        writeFile(records, recordsBefore);
        writeFile(home.store(), snapshotBefore);
        {
            auto running = home.open();
            usageIndexAppendFile(records, appended.left(cut));
            running->indexAll();
            ASSERT_TRUE(running->save());
        }
        EXPECT_EQ(indexEntries(*home.open()), whole) << "left " << cut << " bytes";
    }
}

TEST(UsageIndexer, FailedSaveKeepsUnsavedAndTheOldSnapshot)
{
    IndexHome home;
    writeFile(home.claude() + "/-w-app/s1.jsonl", usageIndexClaudeLine("m1", "2026-03-01T10:00:00Z", 100));
    auto indexer = home.open();
    ASSERT_TRUE(indexer->save()); // nothing unsaved: still writes the snapshot
    const QByteArray snapshot = readFile(home.store());
    EXPECT_FALSE(snapshot.isEmpty());
    QDir().mkpath(indexer->recordsURL()); // a folder where the file belongs
    indexer->indexAll();
    QString error;
    EXPECT_FALSE(indexer->save(&error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(indexer->unsavedCount(), 1);
    EXPECT_EQ(readFile(home.store()), snapshot);
}

TEST(UsageIndexer, LinesAreCheckedCountedAndKeptByRetention)
{
    IndexHome home;
    const QString main = home.claude() + "/-w-app/s1.jsonl";
    const QString sub = home.claude() + "/-w-app/s1/subagents/agent-1.jsonl";
    writeFile(main, QByteArray("  \r\n[1,2]\n {}\n") + usageIndexClaudeLine("m1", "2026-03-01T10:00:00Z", 5)
                        + usageIndexClaudeLine("old", "2025-12-09T10:00:00Z", 5));
    writeFile(sub, usageIndexClaudeLine("m2", "2026-03-01T10:00:00Z", 5, 1, "s1"));
    const QString deep = home.claude() + "/1/2/3/4/5/6/7/8/deep.jsonl";
    writeFile(deep, usageIndexClaudeLine("m3", "2026-03-01T10:00:00Z", 5));
    const QString outside = home.dir.path() + "/elsewhere/x.jsonl";
    writeFile(outside, usageIndexClaudeLine("m4", "2026-03-01T10:00:00Z", 5));
    writeFile(home.claude() + "/-w-app/upper.JSONL", usageIndexClaudeLine("m5", "2026-03-01T10:00:00Z", 5));

    auto indexer = home.open();
    indexer->setSteps(true);
    indexer->indexAll();
    EXPECT_EQ(indexer->stats().files, 2);
    EXPECT_EQ(indexer->stats().skippedLines, 2);
    EXPECT_EQ(indexer->stats().parsedLines, 3); // the 91-day-old one counts but is not kept
    EXPECT_EQ(indexer->unsavedCount(), 2);
    const auto steps = indexer->stepsSnapshot();
    EXPECT_EQ(steps.keys(), QList<QString>{"s1"});
    EXPECT_EQ(steps.value("s1").steps.size(), 2); // the main file's tool calls only

    EXPECT_TRUE(indexer->index({outside, home.claude() + "/-w-app/upper.JSONL"}).isEmpty());
    EXPECT_EQ(indexer->index({deep}), QStringList{UsageIndexer::canonical(deep)});
    EXPECT_EQ(indexer->unsavedCount(), 3);

    EXPECT_EQ(indexer->transcripts({"s1", "agent-1"}), (QHash<QString, QString>{{"s1", main}}));
    indexer->setSteps(false);
    EXPECT_TRUE(indexer->stepsSnapshot().isEmpty());
    EXPECT_TRUE(indexer->backfillSteps({"s1"}, 262144).isEmpty());
    indexer->setSteps(true);
    EXPECT_EQ(indexer->backfillSteps({"s1"}, 1 << 20).value("s1").steps.size(), 2);
    // A window that starts inside the file drops its first, partial line.
    const qint64 lastLine = usageIndexClaudeLine("old", "2025-12-09T10:00:00Z", 5).size();
    EXPECT_EQ(indexer->backfillSteps({"s1"}, lastLine + 10).value("s1").steps.size(), 1);
}

TEST(UsageIndexer, LongPassSavesEvery64FilesAndWorkersMatchThePlainPass)
{
    IndexHome home;
    for (int i = 0; i < 70; ++i) {
        const QString n = QString::number(i);
        writeFile(home.claude() + "/-w-p" + n + "/" + n + ".jsonl",
                  usageIndexClaudeLine("dup", "2026-03-0" + QString::number(1 + i % 9) + "T10:00:00Z", i)
                      + usageIndexClaudeLine("m" + n, "2026-03-01T10:00:00Z", 3, 1, "s" + n));
        writeFile(home.codex() + "/c" + n + ".jsonl",
                  usageIndexCodexMeta("c" + n)
                      + usageIndexCodexCount(QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC).addSecs(60 * i).toString(Qt::ISODate),
                                   10 + i, 1, i));
    }
    auto plain = home.open(1);
    plain->indexAll();
    // The pass saved before its 65th file: some records are already on disk.
    const qsizetype onDisk = usageIndexLineCount(plain->recordsURL());
    EXPECT_GT(onDisk, 0);
    EXPECT_EQ(onDisk + plain->unsavedCount(), indexEntries(*plain).size());

    auto parallel = home.open(4, "data-parallel");
    parallel->indexAll();
    EXPECT_EQ(indexEntries(*parallel), indexEntries(*plain));
    EXPECT_EQ(parallel->tailsSnapshot(), plain->tailsSnapshot());
    EXPECT_EQ(parallel->codexSnapshot(), plain->codexSnapshot());
    EXPECT_EQ(parallel->sessionFilesSnapshot(), plain->sessionFilesSnapshot());
    EXPECT_EQ(usageIndexLineCount(parallel->recordsURL()), onDisk);
    EXPECT_EQ(indexEntries(*parallel).size(), indexEntries(*plain).size());
    EXPECT_EQ(indexTokens(*parallel), indexTokens(*plain));
    EXPECT_EQ(parallel->stats(), plain->stats());
    EXPECT_EQ(parallel->latestCodexLimits()->windows.value(0).usedPercent, 69);
    EXPECT_EQ(parallel->codexSnapshot().size(), 70);
    EXPECT_EQ(parallel->sessionFilesSnapshot().size(), 140);
}

TEST(UsageIndexer, ProjectFoldersResolveByWalkingTheDisk)
{
    QTemporaryDir dir;
    const QString root = QDir(dir.path()).canonicalPath();
    QDir().mkpath(root + "/opt/src/web.app");
    QDir().mkpath(root + "/home/me/Documents/site");
    int budget = 2000;
    EXPECT_EQ(UsageIndexer::findProjectPath(root, "opt-src-web-app", 0, budget, root + "/home/me"),
              root + "/opt/src/web.app");
    budget = 2000;
    EXPECT_FALSE(UsageIndexer::findProjectPath(root, "home-me-Documents-site", 0, budget, root + "/home/me"));
    budget = 2000;
    EXPECT_TRUE(UsageIndexer::findProjectPath(root, "home-me-Documents-site", 0, budget, root + "/elsewhere"));
    budget = 0;
    EXPECT_FALSE(UsageIndexer::findProjectPath(root, "opt", 0, budget, QString()));
    EXPECT_EQ(UsageIndexer::normalizeProjectDir("/opt/src/web.app é"), "-opt-src-web-app--");

    EXPECT_FALSE(UsageIndexer::projectPath("no-leading-dash"));
    EXPECT_FALSE(UsageIndexer::projectPath("-" + QString(512, 'x')));
    EXPECT_FALSE(UsageIndexer::knownProjectPaths().contains(QString()));
    EXPECT_EQ(UsageIndexer::projectName("/h/.claude/projects/-nowhere-at-all-site/1.jsonl", AgentKind::claudeCode),
              QStringLiteral("site"));
    EXPECT_FALSE(UsageIndexer::projectName("/h/.codex/sessions/projects/-x/1.jsonl", AgentKind::codex));
    EXPECT_FALSE(UsageIndexer::projectFolder("/h/.claude/nothing/1.jsonl"));

    struct Case {
        const char *path;
        const char *id;
    };
    const Case cases[] = {
        {"/h/projects/-opt-src-app/1234.jsonl", "1234"},
        {"/h/projects/-opt-src-app/1234/subagents/agent-9.jsonl", "1234"},
        {"/h/x/agent.jsonl", "x"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(UsageIndexer::sessionID(c.path), QString::fromLatin1(c.id)) << c.path;
    EXPECT_EQ(UsageIndexer::sessionID("/h/" + QString(100, 'a') + ".jsonl"), QString(80, 'a'));
}

TEST(UsageIndexer, DefaultRootsFollowTheEnvironment)
{
    const auto none = [](const QString &) -> std::optional<QString> { return std::nullopt; };
    EXPECT_EQ(UsageIndexer::defaultRoots("/h", none),
              (std::pair<QString, QString>{"/h/.claude/projects", "/h/.codex/sessions"}));
    const auto set = [](const QString &name) -> std::optional<QString> {
        return name == "CLAUDE_CONFIG_DIR" ? QString("~/cc") : QString();
    };
    EXPECT_EQ(UsageIndexer::defaultRoots("/h", set),
              (std::pair<QString, QString>{"/h/cc/projects", "/h/.codex/sessions"}));
}
