// Replies of the container engine: list, statistics, events and disk usage.
#include "FuzzSupport.h"

#include "WembrelCore/runtime/DockerRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = quendle::fuzz::bytes(data, size);
    const auto list = quendle::DockerContainer::list(bytes);
    if (const auto *containers = std::get_if<QList<quendle::DockerContainer>>(&list))
        for (const quendle::DockerContainer &c : *containers) {
            c.exitCode();
            quendle::fuzz::require(std::is_sorted(c.ports.begin(), c.ports.end()));
        }
    quendle::DockerStats::parse(bytes);
    quendle::DockerEvent::parse(bytes);
    quendle::DockerDiskUsage::parse(bytes);
    return 0;
}
