#include "ClosedLidKit/ClosedLidHelperStatus.h"

#include "ClosedLidKit/OrderedJson.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <cmath>

namespace quendle {

QByteArray ClosedLidHelperStatus::encoded() const
{
    OrderedJson json;
    json.add("protocolVersion", helperVersion).add("ok", ok).add("holding", holding).add("sleepDisabled", sleepDisabled);
    if (hold) {
        OrderedJson h;
        h.add("startedAt", LidDates::toReferenceSeconds(hold->startedAt))
            .add("leaseUntil", LidDates::toReferenceSeconds(hold->leaseUntil))
            .add("deadline", LidDates::toReferenceSeconds(hold->deadline))
            .add("leaseSeconds", hold->leaseSeconds)
            .add("batteryFloor", hold->batteryFloor);
        json.add("hold", h);
    }
    if (lastStop)
        json.add("lastStop", LidStopReasons::rawValue(*lastStop));
    if (message)
        json.add("message", *message);
    if (leftByUs)
        json.add("leftByUs", *leftByUs);
    if (!json.valid() || (hold && (!hold->startedAt.isValid() || !hold->leaseUntil.isValid() || !hold->deadline.isValid())))
        return {};
    return json.bytes();
}

std::optional<ClosedLidHelperStatus> ClosedLidHelperStatus::decode(const QByteArray &bytes)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    const QJsonObject o = doc.object();

    const QJsonValue version = o.value(QLatin1StringView("protocolVersion"));
    const QJsonValue ok = o.value(QLatin1StringView("ok"));
    const QJsonValue holding = o.value(QLatin1StringView("holding"));
    const QJsonValue sleepDisabled = o.value(QLatin1StringView("sleepDisabled"));
    if (!version.isDouble() || !ok.isBool() || !holding.isBool() || !sleepDisabled.isBool())
        return std::nullopt;
    const double v = version.toDouble();
    if (!std::isfinite(v) || std::trunc(v) != v || std::fabs(v) > 9.0e15)
        return std::nullopt;

    ClosedLidHelperStatus status;
    status.helperVersion = qint64(v);
    status.ok = ok.toBool();
    status.holding = holding.toBool();
    status.sleepDisabled = sleepDisabled.toBool();

    // Optional members: absent and null both read as absent; anything else must be well formed.
    const QJsonValue hold = o.value(QLatin1StringView("hold"));
    if (!hold.isUndefined() && !hold.isNull()) {
        if (!hold.isObject())
            return std::nullopt;
        status.hold = LidHold::fromJson(hold.toObject());
        if (!status.hold)
            return std::nullopt;
    }
    const QJsonValue lastStop = o.value(QLatin1StringView("lastStop"));
    if (!lastStop.isUndefined() && !lastStop.isNull()) {
        if (!lastStop.isString())
            return std::nullopt;
        status.lastStop = LidStopReasons::fromRawValue(lastStop.toString());
        if (!status.lastStop)
            return std::nullopt;
    }
    const QJsonValue message = o.value(QLatin1StringView("message"));
    if (!message.isUndefined() && !message.isNull()) {
        if (!message.isString())
            return std::nullopt;
        status.message = message.toString();
    }
    const QJsonValue leftByUs = o.value(QLatin1StringView("leftByUs"));
    if (!leftByUs.isUndefined() && !leftByUs.isNull()) {
        if (!leftByUs.isBool())
            return std::nullopt;
        status.leftByUs = leftByUs.toBool();
    }
    return status;
}

} // namespace quendle
