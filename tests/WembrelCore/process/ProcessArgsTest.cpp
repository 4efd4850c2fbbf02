#include "WembrelCore/process/ProcessArgs.h"

#include <gtest/gtest.h>

using namespace quendle;

namespace {

QByteArray argBlock(quint32 count, const QByteArray &rest)
{
    QByteArray out(4, '\0');
    for (int i = 0; i < 4; ++i)
        out[i] = char(count >> (8 * i) & 0xFF);
    return out + rest;
}

} // namespace

TEST(ProcessArgs, ParsesTheKernelBlock)
{
    using namespace Qt::StringLiterals;
    const QByteArray body("/bin/node\0\0\0node\0a\xff"
                          "b\0PATH=/bin\0=bad\0noequals\0EMPTY=\0X=a=b\0PATH=again\0\0TAIL=1\0",
        67);
    const ProcessArgs parsed = ProcessArgs::parse(argBlock(2, body));
    EXPECT_EQ(parsed.argv, (QStringList { "node", u"a\uFFFDb"_s }));
    EXPECT_EQ(parsed.environment, (QHash<QString, QString> { { "PATH", "/bin" }, { "EMPTY", "" }, { "X", "a=b" } }));
}

TEST(ProcessArgs, UnreadableBlocksGiveNothing)
{
    struct Case {
        const char *what;
        QByteArray block;
        QStringList argv;
    };
    const QList<Case> cases {
        { "four bytes", argBlock(1, {}), {} },
        { "count 0", argBlock(0, QByteArray("/x\0a\0", 5)), {} },
        { "count 10000", argBlock(10000, QByteArray("/x\0a\0", 5)), {} },
        { "count 9999 accepted", argBlock(9999, QByteArray("/x\0a\0", 5)), { "a" } },
        { "path without end", argBlock(1, "/x"), {} },
        { "only NULs after the path", argBlock(1, QByteArray("/x\0\0\0", 5)), {} },
        { "count beyond the strings", argBlock(5, QByteArray("/x\0a\0b", 6)), { "a", "b" } },
        { "empty entry ends the environment", argBlock(1, QByteArray("/x\0a\0\0K=V\0", 10)), { "a" } },
    };
    for (const Case &c : cases) {
        const ProcessArgs parsed = ProcessArgs::parse(c.block);
        EXPECT_EQ(parsed.argv, c.argv) << c.what;
        EXPECT_TRUE(parsed.environment.isEmpty()) << c.what;
    }
}

TEST(ProcessArgs, ReadsProcCommandLineAndEnvironment)
{
    const ProcessArgs parsed = ProcessArgs::parseProc(
        QByteArray("python3\0-m\0\0http.server\0", 24), QByteArray("HOME=/h\0HOME=/x\0bad\0", 21));
    EXPECT_EQ(parsed.argv, (QStringList { "python3", "-m", "", "http.server" }));
    EXPECT_EQ(parsed.environment, (QHash<QString, QString> { { "HOME", "/h" } }));
    // A process that rewrote its title may leave no final NUL.
    EXPECT_EQ(ProcessArgs::parseProc("nginx: worker", {}).argv, QStringList { "nginx: worker" });
    EXPECT_TRUE(ProcessArgs::parseProc({}, {}).argv.isEmpty());
}
