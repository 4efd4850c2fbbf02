#pragma once

#include <QByteArray>
#include <QCoreApplication>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

// One application object for the whole run, as in the app: some Qt classes
// need it.
extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    return 0;
}

namespace quendle::fuzz {

inline QByteArray bytes(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

// A property the parser promises, checked on every input: a failure is a
// finding, reported by libFuzzer with the input that caused it.
inline void require(bool holds)
{
    if (!holds)
        std::abort();
}

} // namespace quendle::fuzz
