#include "WembrelCore/process/LineSplitter.h"

#include <gtest/gtest.h>

using namespace quendle;

namespace {

QStringList split(const QByteArray &input, qsizetype limit, qsizetype chunk)
{
    QStringList lines;
    LineSplitter splitter(limit, [&](const QString &line) { lines.append(line); });
    for (qsizetype at = 0; at < input.size(); at += chunk)
        splitter.feed(input.constData() + at, std::min(chunk, input.size() - at));
    splitter.finish();
    return lines;
}

} // namespace

TEST(LineSplitter, SameLinesHoweverTheInputIsCut)
{
    struct Case
    {
        const char *name;
        QByteArray input;
        qsizetype limit;
        QStringList lines;
    };
    const QByteArray longRun(2000, 'x');
    const Case cases[] = {
        {"over-long line dropped whole", "abc\n" + longRun + "\nxyz\n", 1024, {"abc", "xyz"}},
        {"unfinished last line kept", "one\ntwo", 1024, {"one", "two"}},
        {"carriage return stays", "a\r\nb\r\n", 1024, {"a\r", "b\r"}},
        {"empty lines kept", "\n\nz\n", 1024, {"", "", "z"}},
        {"line at the limit kept", QByteArray(8, 'k') + "\n" + QByteArray(9, 'l') + "\nend", 8,
         {QString(8, QLatin1Char('k')), "end"}},
        {"endless last line dropped", "ok\n" + longRun, 1024, {"ok"}},
    };
    for (const Case &c : cases) {
        for (qsizetype chunk : {qsizetype(1), qsizetype(3), qsizetype(7), qsizetype(1000), c.input.size()})
            EXPECT_EQ(split(c.input, c.limit, chunk), c.lines) << c.name << " in chunks of " << chunk;
    }
}

TEST(LineSplitter, InvalidUtf8IsRepaired)
{
    EXPECT_EQ(split("a\xff" "b\n", 1024, 64), QStringList{QStringLiteral("a\uFFFDb")});
}
