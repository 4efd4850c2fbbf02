#pragma once

#include "WembrelCore/runtime/RuntimeRecords.h"

#include <QByteArray>

#include <variant>

namespace quendle {

// The resource use of one container from one statistics reply.
struct DockerStats {
    double cpuPercent = 0;
    qint64 memoryBytes = 0;
    double cpuTotal = 0;
    double systemTotal = 0;
    double onlineCPUs = 1;

    static std::variant<DockerStats, DockerDecodeError> parse(const QByteArray &body);
    // CPU percent between two samples of one container; 0 when a counter stood still or went back.
    static double cpuPercentBetween(const DockerStats &current, const DockerStats &previous);

    friend bool operator==(const DockerStats &, const DockerStats &) = default;
};

// Space a clean-up of the engine could give back, in bytes.
struct DockerDiskUsage {
    qint64 danglingImages = 0;
    qint64 stoppedContainers = 0;
    qint64 buildCache = 0;

    qint64 total() const { return danglingImages + stoppedContainers + buildCache; }
    static std::variant<DockerDiskUsage, DockerDecodeError> parse(const QByteArray &body);

    friend bool operator==(const DockerDiskUsage &, const DockerDiskUsage &) = default;
};

} // namespace quendle
