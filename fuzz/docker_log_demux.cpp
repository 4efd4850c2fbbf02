// The engine's multiplexed log stream.
#include "FuzzSupport.h"

#include "WembrelCore/runtime/RuntimeRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = quendle::fuzz::bytes(data, size);
    quendle::DockerLogDemux whole;
    const auto all = whole.feed(bytes);
    // Byte by byte gives the same lines.
    quendle::DockerLogDemux bytewise;
    QList<quendle::DockerLogLine> lines;
    for (char byte : bytes)
        lines += bytewise.feed(QByteArray(1, byte));
    quendle::fuzz::require(lines == all);
    for (const quendle::DockerLogLine &line : all)
        quendle::fuzz::require(!line.text.isEmpty());
    return 0;
}
