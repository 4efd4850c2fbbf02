#include "ClosedLidKit/ClosedLidHelperProtocol.h"

#include <gtest/gtest.h>

namespace quendle {
namespace {

using ClosedLidHelperProtocol::Call;
using ClosedLidHelperProtocol::Request;

TEST(ClosedLidHelperProtocol, RequestsRoundTripAsOneLine)
{
    EXPECT_EQ(ClosedLidHelperProtocol::encodeRequest(Request{Call::hold, 900, 3600, 15}),
              QByteArray(R"({"call":"hold","leaseSeconds":900,"hardDeadlineSeconds":3600,"batteryFloor":15})" "\n"));
    EXPECT_EQ(ClosedLidHelperProtocol::encodeRequest(Request{Call::allowSleep}), QByteArray("{\"call\":\"allowSleep\"}\n"));
    for (const Call c : {Call::hold, Call::renew, Call::release, Call::status, Call::allowSleep}) {
        const Request r{c, c == Call::hold ? 5 : 0, c == Call::hold ? -3 : 0, 0};
        EXPECT_EQ(ClosedLidHelperProtocol::decodeRequest(ClosedLidHelperProtocol::encodeRequest(r)), r);
    }
}

TEST(ClosedLidHelperProtocol, HugeTermsAreHeldAtTheEnds)
{
    const auto r = ClosedLidHelperProtocol::decodeRequest(
        R"({"call":"hold","leaseSeconds":1e300,"hardDeadlineSeconds":-1e300,"batteryFloor":0})");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->leaseSeconds, std::numeric_limits<qint64>::max());
    EXPECT_EQ(r->hardDeadlineSeconds, std::numeric_limits<qint64>::min());
}

TEST(ClosedLidHelperProtocol, RefusesAnythingElse)
{
    const QByteArray bad[] = {
        "",
        "\n",
        "{}",
        R"({"call":"Hold"})",
        R"({"call":"hold"})",
        R"({"call":"hold","leaseSeconds":1.5,"hardDeadlineSeconds":60,"batteryFloor":5})",
        R"({"call":"hold","leaseSeconds":"30","hardDeadlineSeconds":60,"batteryFloor":5})",
        R"({"call":5})",
        "[\"status\"]",
        "{\"call\":\"status\"}\n{\"call\":\"status\"}",
        "{\"call\":\"status\"}" + QByteArray(ClosedLidHelperProtocol::maxLine, ' '),
    };
    for (const QByteArray &line : bad)
        EXPECT_FALSE(ClosedLidHelperProtocol::decodeRequest(line)) << line.left(80).constData();
}

} // namespace
} // namespace quendle
