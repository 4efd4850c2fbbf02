#include "WembrelCore/reports/CrashLog.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

using namespace quendle;

namespace {
const QString bundle = QStringLiteral("com.quendle.app");
const QDateTime crashTime(QDate(2026, 5, 1), QTime(9, 0), Qt::UTC);

QString header(const QString &bundleID = bundle, const QString &bugType = QStringLiteral("\"309\""))
{
    return QStringLiteral(R"({"bundleID":"%1","bug_type":%2,"app_name":"quendle"})").arg(bundleID, bugType);
}

const QString body = QString::fromUtf8(R"json({
  "exception": {"type": "EXC_BAD_ACCESS", "signal": "SIGSEGV"},
  "usedImages": [{"name": "quendle"}, {"name": "libQt6Core.so.6"}, {}],
  "faultingThread": 1,
  "threads": [
    {"frames": [{"imageIndex": 1, "symbol": "main"}]},
    {"triggered": true, "frames": [
      {"imageIndex": 0, "symbol": "NotchModel::refresh()"},
      {"imageIndex": 1, "imageOffset": 48879},
      {"imageIndex": 2, "symbol": "x"},
      {"imageIndex": 0, "symbol": "fourth frame is ignored"}
    ]}
  ]
})json");

class CrashFolder {
public:
    QString path() const { return m_dir.path(); }
    void write(const QString &name, const QByteArray &bytes, const QDateTime &modified) const
    {
        QFile file(m_dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        ASSERT_TRUE(file.flush());
        ASSERT_TRUE(file.setFileTime(modified, QFileDevice::FileModificationTime));
    }
    void write(const QString &name, const QString &text, const QDateTime &modified) const
    {
        write(name, text.toUtf8(), modified);
    }

private:
    QTemporaryDir m_dir;
};
} // namespace

TEST(CrashLog, ParsesExceptionAndTopFrames)
{
    const auto report = CrashLog::parse(header() + "\n" + body, "quendle-1.ips", crashTime, bundle);
    ASSERT_TRUE(report);
    EXPECT_EQ(report->exception, "EXC_BAD_ACCESS (SIGSEGV)");
    EXPECT_EQ(report->signature,
              "EXC_BAD_ACCESS (SIGSEGV) · quendle: NotchModel::refresh() · libQt6Core.so.6+0xbeef · ?: x");
    EXPECT_EQ(report->fileName, "quendle-1.ips");
    EXPECT_EQ(report->date, crashTime);
    EXPECT_EQ(report->text, header() + "\n" + body);
}

TEST(CrashLog, RejectsFilesThatAreNotOurCrash)
{
    EXPECT_FALSE(CrashLog::parse(header(), "a.ips", crashTime, bundle)); // no line feed
    EXPECT_FALSE(CrashLog::parse(header("com.other.app") + "\n{}", "a.ips", crashTime, bundle));
    EXPECT_FALSE(CrashLog::parse(header(bundle, "\"288\"") + "\n{}", "a.ips", crashTime, bundle));
    EXPECT_FALSE(CrashLog::parse(header(bundle, "309") + "\n{}", "a.ips", crashTime, bundle));
    EXPECT_FALSE(CrashLog::parse("not json\n{}", "a.ips", crashTime, bundle));
}

TEST(CrashLog, FallsBackWhenTheBodyIsThin)
{
    const struct {
        QString body;
        QString signature;
    } cases[] = {
        {"not json at all", "Unknown"},
        {R"({"exception":{"signal":"SIGABRT"}})", "Unknown (SIGABRT)"},
        // No faulting thread and none triggered: thread 0.
        {R"({"usedImages":[{"name":"q"}],"threads":[{"frames":[{"imageIndex":0}]},{"frames":[]}]})", "Unknown · q+0x0"},
        // The first triggered thread.
        {R"({"usedImages":[{"name":"q"}],"threads":[{"frames":[]},{"triggered":true,"frames":[{"imageIndex":0,"symbol":"s"}]}]})",
         "Unknown · q: s"},
        {R"({"faultingThread":5,"threads":[{"frames":[{"symbol":"s"}]}]})", "Unknown"},
        {R"({"usedImages":[{"name":"q"}],"threads":[{"frames":[{"imageIndex":-1,"symbol":"a"},{"imageIndex":1,"symbol":"b"},{"imageIndex":"0","symbol":"c"}]}]})",
         "Unknown · ?: a · ?: b · ?: c"},
    };
    for (const auto &c : cases) {
        const auto report = CrashLog::parse(header() + "\n" + c.body, "a.ips", crashTime, bundle);
        ASSERT_TRUE(report) << c.body.toStdString();
        EXPECT_EQ(report->signature, c.signature) << c.body.toStdString();
    }

    const QString longSymbol(600, u's');
    const auto longOne = CrashLog::parse(
        header() + "\n" + QStringLiteral(R"({"threads":[{"frames":[{"symbol":"%1"}]}]})").arg(longSymbol), "a.ips", crashTime,
        bundle);
    EXPECT_EQ(longOne->signature.size(), 500);
}

TEST(CrashLog, NewestPicksTheLatestUsableCandidate)
{
    CrashFolder folder;
    const QString good = header() + "\n" + body;
    folder.write("quendle-2026-05-01-old.ips", good, crashTime.addSecs(60));
    // Newer, but another app's crash: skipped for the older one.
    folder.write("quendle-2026-05-01-other.ips", header("com.other.app") + "\n" + body, crashTime.addSecs(300));
    // Not candidates: another process whose name starts with ours, wrong extension, not after `after`.
    folder.write("quendlehelper-2026.ips", good, crashTime.addSecs(900));
    folder.write("quendle-2026.crash", good, crashTime.addSecs(900));
    folder.write("quendle-at-after.ips", good, crashTime);
    // Candidates that cannot be read as text or are too large.
    folder.write("quendle-binary.ips", QByteArray("\xff\xfe\x00" "bad", 6), crashTime.addSecs(800));
    folder.write("quendle-huge.ips", (good + QString(int(CrashLog::maxFileSize), u' ')).toUtf8(), crashTime.addSecs(700));

    const auto report = CrashLog::newest(folder.path(), "quendle", bundle, crashTime);
    ASSERT_TRUE(report);
    EXPECT_EQ(report->fileName, "quendle-2026-05-01-old.ips");
    EXPECT_EQ(report->date, crashTime.addSecs(60));

    folder.write("quendle-newest.ips", good, crashTime.addSecs(1000));
    EXPECT_EQ(CrashLog::newest(folder.path(), "quendle", bundle, crashTime)->fileName, "quendle-newest.ips");
    EXPECT_FALSE(CrashLog::newest(folder.path(), "quendle", bundle, crashTime.addSecs(1000)));
    EXPECT_FALSE(CrashLog::newest(folder.path() + "/missing", "quendle", bundle, crashTime));
}
