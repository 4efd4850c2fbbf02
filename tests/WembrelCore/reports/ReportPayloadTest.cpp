#include "WembrelCore/reports/AnonymousMachineId.h"
#include "WembrelCore/foundation/GraphemeText.h"
#include "WembrelCore/reports/ReportPayload.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

using namespace quendle;

TEST(ReportKind, RawValuesTitlesAndFeedbackKinds)
{
    EXPECT_EQ(title(ReportKind::praise), "Praise");
    EXPECT_EQ(enumFromName<ReportKind>(u"error"), ReportKind::error);
    EXPECT_FALSE(enumFromName<ReportKind>(u"Bug"));
    EXPECT_EQ(ReportKinds::feedback(),
              (QList<ReportKind>{ReportKind::bug, ReportKind::idea, ReportKind::praise, ReportKind::other}));
}

TEST(ReportPayload, TrimsCutsAndLeavesOutAbsentMembers)
{
    const ReportPayload bare("mh1", ReportKind::idea, " \n\t ", "  ", "1.0");
    EXPECT_EQ(bare.body(), R"({"kind":"idea","mh":"mh1","version":"1.0"})");
    EXPECT_EQ(bare.preview(), "mh (anonymous computer ID): mh1\nkind: idea\nversion: 1.0");

    // A system version only travels with diagnostics.
    EXPECT_FALSE(ReportPayload("m", ReportKind::bug, "hi", "", "1", QString("Debian 12")).os);

    const ReportPayload full("m", ReportKind::crash, QString(5000, u'a'), " ada@example.com\n", "1",
                             QString(70, u'o'), QString(250, u's'), QString("diag"));
    EXPECT_EQ(full.message->size(), 4000);
    EXPECT_EQ(full.email, "ada@example.com");
    EXPECT_EQ(full.os->size(), 64);
    EXPECT_EQ(full.signature->size(), 200);
    EXPECT_EQ(full.json().keys(),
              (QStringList{"diagnostics", "email", "kind", "message", "mh", "os", "signature", "version"}));
    EXPECT_TRUE(full.preview().endsWith("\ndiagnostics:\ndiag"));
}

TEST(ReportPayload, FitsDiagnosticsUnderTheSizeLimits)
{
    EXPECT_EQ(GraphemeText::count(ReportPayload::cutMarker()), 60);

    const ReportPayload ascii("m", ReportKind::bug, "x", "", "1", QString("os"), std::nullopt, QString(100000, u'd'));
    EXPECT_EQ(ascii.diagnostics->size(), 90000);
    EXPECT_EQ(*ascii.diagnostics, QString(89940, u'd') + ReportPayload::cutMarker());
    EXPECT_LE(ascii.body().size(), ReportPayload::bodyLimit);

    // Three UTF-8 bytes per character, and line feeds written as two bytes: cut again until the body fits.
    for (const auto &[unit, count] : {std::pair{QString(QChar(0x20AC)), 40000}, std::pair{QStringLiteral("\n"), 60000}}) {
        const ReportPayload wide("m", ReportKind::bug, "x", "", "1", QString("os"), std::nullopt, unit.repeated(count));
        ASSERT_TRUE(wide.diagnostics);
        EXPECT_LE(wide.body().size(), ReportPayload::bodyLimit);
        EXPECT_TRUE(wide.diagnostics->endsWith(ReportPayload::cutMarker()));
        EXPECT_TRUE(wide.diagnostics->startsWith(unit.repeated(1000)));
    }

    // When nothing of the diagnostics would remain, they go.
    const ReportPayload threeBytes("m", ReportKind::bug, "x", "", "1", QString("os"), std::nullopt,
                                   QString(95000, QChar(0x20AC)));
    EXPECT_FALSE(threeBytes.diagnostics);
    const ReportPayload crowded("m", ReportKind::bug, "x", "", QString(99000, u'v'), QString("os"), std::nullopt,
                                QString(5000, u'd'));
    EXPECT_FALSE(crowded.diagnostics);
    EXPECT_TRUE(crowded.os);
}

TEST(ReportServerError, Sentences)
{
    EXPECT_EQ(ReportServerError::offline().reportMessage(),
              "Couldn't reach Quendle's server. Check your connection, then try again.");
    EXPECT_EQ(ReportServerError::rateLimited().reportMessage(),
              "This computer has sent today's limit of reports (10 a day, 3 for the same problem). Try again tomorrow.");
    EXPECT_EQ(ReportServerError::unexpected("bad_request").reportMessage(),
              "Quendle's server didn't accept this report. Nothing was saved.");
    EXPECT_EQ(ReportServerError::unexpected("Bad_Request").reportMessage(),
              "Quendle's server couldn't take the report right now. Try again later.");
}

TEST(AnonymousMachineId, HashesTheMachineIdNeverSendsItRaw)
{
    const QByteArray raw = "4c4c4544004b3510804bb4c04f4e3732";
    const auto id = AnonymousMachineId::fromMachineId(raw + "\n");
    ASSERT_TRUE(id);
    EXPECT_EQ(id->size(), 64);
    EXPECT_FALSE(id->contains(QString::fromLatin1(raw)));
    EXPECT_EQ(id, AnonymousMachineId::fromMachineId(raw));
    EXPECT_NE(id, AnonymousMachineId::fromMachineId("another"));
    EXPECT_FALSE(AnonymousMachineId::fromMachineId(" \n"));

    QTemporaryDir dir;
    QFile empty(dir.filePath("empty"));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    QFile real(dir.filePath("machine-id"));
    ASSERT_TRUE(real.open(QIODevice::WriteOnly));
    real.write(raw + "\n");
    real.close();
    EXPECT_EQ(AnonymousMachineId::current({dir.filePath("missing"), empty.fileName(), real.fileName()}), id);
    EXPECT_FALSE(AnonymousMachineId::current({dir.filePath("missing")}));
}
