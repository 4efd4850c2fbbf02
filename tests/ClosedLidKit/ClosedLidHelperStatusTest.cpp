#include "ClosedLidKit/ClosedLidHelperStatus.h"

#include <QTimeZone>

#include <gtest/gtest.h>

namespace quendle {
namespace {

QDateTime statusTestDate(double secondsSince2001)
{
    return LidDates::fromReferenceSeconds(secondsSince2001);
}

TEST(ClosedLidHelperStatus, EncodesTheRequiredKeysOnlyInOrder)
{
    const ClosedLidHelperStatus status{5, true, false, false, std::nullopt, std::nullopt, std::nullopt, std::nullopt};
    EXPECT_EQ(status.encoded(), QByteArray(R"({"protocolVersion":5,"ok":true,"holding":false,"sleepDisabled":false})"));
    EXPECT_EQ(ClosedLidHelperStatus::decode(status.encoded()), status);
}

TEST(ClosedLidHelperStatus, EncodesEveryMemberByteForByte)
{
    ClosedLidHelperStatus status{5, false, true, true, std::nullopt, std::nullopt, std::nullopt, std::nullopt};
    status.hold = LidHold{statusTestDate(787'000'000.25), statusTestDate(787'000'300.25), statusTestDate(0), 300, 20};
    status.lastStop = LidStopReason::leaseLapsed;
    status.message = QStringLiteral("Refused: \"x\" / y\n");
    status.leftByUs = false;
    EXPECT_EQ(status.encoded(),
              QByteArray(R"({"protocolVersion":5,"ok":false,"holding":true,"sleepDisabled":true,)"
                         R"("hold":{"startedAt":787000000.25,"leaseUntil":787000300.25,"deadline":0,)"
                         R"("leaseSeconds":300,"batteryFloor":20},"lastStop":"leaseLapsed",)"
                         R"("message":"Refused: \"x\" / y\n","leftByUs":false})"));
    EXPECT_EQ(ClosedLidHelperStatus::decode(status.encoded()), status);
}

TEST(ClosedLidHelperStatus, DecodesLeniently)
{
    const auto withExtras = ClosedLidHelperStatus::decode(
        R"({"sleepDisabled":true,"extra":[1],"ok":true,"holding":false,"protocolVersion":6,"message":null,)"
        R"("hold":null,"lastStop":null,"leftByUs":null,"note":"a\/b"})");
    ASSERT_TRUE(withExtras);
    EXPECT_EQ(*withExtras, (ClosedLidHelperStatus{6, true, false, true, std::nullopt, std::nullopt, std::nullopt, std::nullopt}));

    const auto escapedSlash = ClosedLidHelperStatus::decode(
        R"({"protocolVersion":5,"ok":true,"holding":false,"sleepDisabled":false,"message":"a\/b"})");
    ASSERT_TRUE(escapedSlash);
    EXPECT_EQ(escapedSlash->message, QStringLiteral("a/b"));
}

TEST(ClosedLidHelperStatus, RefusesDamagedDocumentsWhole)
{
    const char *const bad[] = {
        "",
        "[]",
        "5",
        R"({"protocolVersion":5,"ok":true,"holding":false})",
        R"({"protocolVersion":"5","ok":true,"holding":false,"sleepDisabled":false})",
        R"({"protocolVersion":5.5,"ok":true,"holding":false,"sleepDisabled":false})",
        R"({"protocolVersion":5,"ok":1,"holding":false,"sleepDisabled":false})",
        R"({"protocolVersion":5,"ok":true,"holding":false,"sleepDisabled":false,"lastStop":"LeaseLapsed"})",
        R"({"protocolVersion":5,"ok":true,"holding":false,"sleepDisabled":false,"lastStop":3})",
        R"({"protocolVersion":5,"ok":true,"holding":true,"sleepDisabled":false,)"
        R"("hold":{"startedAt":1,"leaseUntil":2,"deadline":3,"leaseSeconds":30}})",
        R"({"protocolVersion":5,"ok":true,"holding":true,"sleepDisabled":false,)"
        R"("hold":{"startedAt":"1","leaseUntil":2,"deadline":3,"leaseSeconds":30,"batteryFloor":5}})",
        R"({"protocolVersion":5,"ok":true,"holding":false,"sleepDisabled":false,"message":7})",
        R"({"protocolVersion":5,"ok":true,"holding":false,"sleepDisabled":false,"leftByUs":"yes"})",
        R"({"protocolVersion":5,"ok":true,"holding":false,"sleepDisabled":false})" "x",
    };
    for (const char *doc : bad)
        EXPECT_FALSE(ClosedLidHelperStatus::decode(QByteArray(doc))) << doc;
}

} // namespace
} // namespace quendle
