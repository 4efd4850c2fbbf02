#pragma once

// Private to the transcript readers' .cpp files: simdjson stays out of every
// header that other code includes. The Qt side of the field readers.

#include "WembrelCore/agents/SimdFields.h"

#include <QByteArrayView>
#include <QString>

#include <string>

namespace quendle::SimdLine {

// One parser per thread: simdjson keeps its buffers between lines.
inline od::parser &parser()
{
    thread_local od::parser p;
    return p;
}

// The line copied into a thread-local buffer with the padding simdjson reads past the end.
// A second call on the same thread reuses the buffer, so finish with one document first.
inline simdjson::padded_string_view padded(QByteArrayView bytes)
{
    thread_local std::string buffer;
    buffer.assign(bytes.data(), size_t(bytes.size()));
    const size_t length = buffer.size();
    buffer.resize(length + simdjson::SIMDJSON_PADDING, '\0');
    return simdjson::padded_string_view(buffer.data(), length, buffer.size());
}

inline Got text(od::value v, std::optional<QString> &out)
{
    return stringAs(v, out, [](std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); });
}

inline Got rawText(od::value v, std::optional<std::string> &out)
{
    return stringAs(v, out, [](std::string_view s) { return std::string(s); });
}

// Parses the line as one JSON object and walks its fields; false unless every step decodes.
template <typename OnField> bool line(QByteArrayView bytes, OnField &&onField)
{
    return paddedLine(parser(), padded(bytes), std::forward<OnField>(onField));
}

using TextField = Slot<QString>;

inline std::optional<bool> texts(std::string_view key, od::value v, std::initializer_list<TextField> wanted)
{
    return listed(key, v, wanted, text);
}

} // namespace quendle::SimdLine
