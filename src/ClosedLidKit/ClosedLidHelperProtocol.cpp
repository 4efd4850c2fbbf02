#include "ClosedLidKit/ClosedLidHelperProtocol.h"

#include "ClosedLidKit/OrderedJson.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <array>
#include <cmath>
#include <limits>

namespace quendle::ClosedLidHelperProtocol {

namespace {

struct CallName {
    Call call;
    const char *name;
};

constexpr std::array<CallName, 5> protocolCallNames{{
    {Call::hold, "hold"},
    {Call::renew, "renew"},
    {Call::release, "release"},
    {Call::status, "status"},
    {Call::allowSleep, "allowSleep"},
}};

// Whole numbers only; huge ones are held at the 64-bit ends (the daemon clamps anyway).
std::optional<qint64> protocolInteger(const QJsonValue &value)
{
    if (!value.isDouble())
        return std::nullopt;
    const double d = value.toDouble();
    if (!std::isfinite(d) || std::trunc(d) != d)
        return std::nullopt;
    if (d >= 9.2e18)
        return std::numeric_limits<qint64>::max();
    if (d <= -9.2e18)
        return std::numeric_limits<qint64>::min();
    return qint64(d);
}

} // namespace

QByteArray encodeRequest(const Request &request)
{
    OrderedJson json;
    for (const auto &n : protocolCallNames) {
        if (n.call == request.call)
            json.add("call", QString::fromLatin1(n.name));
    }
    if (request.call == Call::hold) {
        json.add("leaseSeconds", request.leaseSeconds)
            .add("hardDeadlineSeconds", request.hardDeadlineSeconds)
            .add("batteryFloor", request.batteryFloor);
    }
    return json.bytes() + '\n';
}

std::optional<Request> decodeRequest(const QByteArray &line)
{
    if (line.size() > maxLine)
        return std::nullopt;
    QByteArray body = line;
    if (body.endsWith('\n'))
        body.chop(1);
    if (body.contains('\n'))
        return std::nullopt;
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    const QJsonObject o = doc.object();
    const QJsonValue call = o.value(QLatin1StringView("call"));
    if (!call.isString())
        return std::nullopt;
    std::optional<Call> which;
    for (const auto &n : protocolCallNames) {
        if (call.toString() == QLatin1StringView(n.name))
            which = n.call;
    }
    if (!which)
        return std::nullopt;
    Request request;
    request.call = *which;
    if (request.call == Call::hold) {
        const auto lease = protocolInteger(o.value(QLatin1StringView("leaseSeconds")));
        const auto deadline = protocolInteger(o.value(QLatin1StringView("hardDeadlineSeconds")));
        const auto floor = protocolInteger(o.value(QLatin1StringView("batteryFloor")));
        if (!lease || !deadline || !floor)
            return std::nullopt;
        request.leaseSeconds = *lease;
        request.hardDeadlineSeconds = *deadline;
        request.batteryFloor = *floor;
    }
    return request;
}

} // namespace quendle::ClosedLidHelperProtocol
