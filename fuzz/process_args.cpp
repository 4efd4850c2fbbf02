// A process's argument block, and /proc/PID/cmdline with environ.
#include "FuzzSupport.h"

#include "WembrelCore/process/ProcessArgs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = quendle::fuzz::bytes(data, size);
    const quendle::ProcessArgs block = quendle::ProcessArgs::parse(bytes);
    quendle::fuzz::require(block.argv.size() <= 9999);
    const qsizetype split = bytes.indexOf('\x01');
    const quendle::ProcessArgs proc = quendle::ProcessArgs::parseProc(
        split < 0 ? bytes : bytes.left(split), split < 0 ? QByteArray() : bytes.mid(split + 1));
    for (auto it = proc.environment.cbegin(); it != proc.environment.cend(); ++it)
        quendle::fuzz::require(!it.key().isEmpty() && !it.key().contains(u'='));
    return 0;
}
