#include "WembrelCore/foundation/ByteFormat.h"
#include "WembrelCore/design/DSMetrics.h"
#include "WembrelCore/ears/EarWidth.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <cstdint>

using namespace quendle;

TEST(ByteFormat, CountsAndRates)
{
    struct Case {
        qint64 bytes;
        const char *text;
    };
    const Case cases[] = {
        {0, "0 bytes"},
        {1, "1 bytes"},
        {1023, "1023 bytes"},
        {1024, "1 KB"},
        {1075, "1 KB"},
        {1536, "1.5 KB"},
        {1048575, "1024 KB"},
        {1048576, "1 MB"},
        {qint64(5.5 * 1024 * 1024 * 1024), "5.5 GB"},
        {(qint64(1) << 40) - 1, "1024 GB"},
        {qint64(1) << 50, "1024 TB"},
        {1234567, "1.2 MB"},
        {-5, "0 bytes"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ByteFormat::string(c.bytes), QString::fromLatin1(c.text)) << c.bytes;

    EXPECT_EQ(ByteFormat::string(std::uint8_t(200)), QStringLiteral("200 bytes"));
    EXPECT_EQ(ByteFormat::string(std::numeric_limits<quint64>::max()), QStringLiteral("16777216 TB"));
    EXPECT_EQ(ByteFormat::rate(1536), QStringLiteral("1.5 KB/s"));
    EXPECT_EQ(ByteFormat::rate(500u), QStringLiteral("500 bytes/s"));
}

TEST(ByteFormat, IgnoresTheUsersLocale)
{
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(ByteFormat::string(1536), QStringLiteral("1.5 KB"));
    EXPECT_EQ(ByteFormat::string(1024LL * 1024 * 1500), QStringLiteral("1.5 GB"));
    QLocale::setDefault(saved);
}

TEST(DSMetrics, MeasuringRules)
{
    struct Width {
        int columns;
        double width;
    };
    for (const Width w : {Width{1, 192}, Width{2, 364}, Width{3, 536}, Width{4, 708}, Width{0, 192}, Width{-3, 192}})
        EXPECT_DOUBLE_EQ(DSMetrics::panelWidth(w.columns), w.width) << w.columns;
    EXPECT_DOUBLE_EQ(DSMetrics::panelWidth(DSMetrics::homeColumns), DSMetrics::homePanelWidth);
    EXPECT_DOUBLE_EQ(DSMetrics::cardM.width(), 2 * DSMetrics::homeCell.width() + DSMetrics::gutter);
    EXPECT_DOUBLE_EQ(DSMetrics::cardL.height(), 2 * DSMetrics::homeCell.height() + DSMetrics::gutter);

    EXPECT_DOUBLE_EQ(DSMetrics::concentric(32, 12), 20);
    EXPECT_DOUBLE_EQ(DSMetrics::concentric(12, 8), 8);
    EXPECT_DOUBLE_EQ(DSMetrics::concentric(10, 30), 8);

    struct Pair {
        double in, out;
    };
    for (const Pair p : {Pair{1.2, 1.0}, Pair{1.25, 1.5}, Pair{-1.25, -1.5}, Pair{0.25, 0.5}, Pair{0.24, 0.0}})
        EXPECT_DOUBLE_EQ(DSMetrics::snap(p.in), p.out) << p.in;
    for (const Pair p : {Pair{707.2, 708}, Pair{708, 708}, Pair{709, 710}, Pair{0.1, 2}, Pair{0, 0}})
        EXPECT_DOUBLE_EQ(DSMetrics::evenWidth(p.in), p.out) << p.in;
}

TEST(EarWidth, PointsAndRawValues)
{
    EXPECT_DOUBLE_EQ(points(EarWidth::compact), 80);
    EXPECT_DOUBLE_EQ(points(EarWidth::regular), 96);
    EXPECT_DOUBLE_EQ(points(EarWidth::wide), 128);
    for (EarWidth w : enumCases<EarWidth>())
        EXPECT_EQ(enumFromName<EarWidth>(enumName(w)), w);
    EXPECT_FALSE(enumFromName<EarWidth>(u"Wide").has_value());
}
