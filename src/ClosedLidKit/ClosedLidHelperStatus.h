#pragma once

#include "ClosedLidKit/LidHoldRecords.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace quendle {

// The helper daemon's reply to every call, as compact JSON with a fixed key
// order: "protocolVersion", "ok", "holding", "sleepDisabled", then whichever of
// "hold", "lastStop", "message", "leftByUs" are present.
struct ClosedLidHelperStatus {
    qint64 helperVersion = 0;
    bool ok = false;
    bool holding = false;
    bool sleepDisabled = false;
    std::optional<LidHold> hold;
    std::optional<LidStopReason> lastStop;
    std::optional<QString> message;
    std::optional<bool> leftByUs;

    // Empty when the status cannot be written (a date out of range).
    QByteArray encoded() const;
    // None unless the bytes are a whole, valid status document.
    static std::optional<ClosedLidHelperStatus> decode(const QByteArray &bytes);

    friend bool operator==(const ClosedLidHelperStatus &, const ClosedLidHelperStatus &) = default;
};

} // namespace quendle
