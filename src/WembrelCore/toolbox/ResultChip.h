#pragma once

#include <QString>

namespace quendle {

// A short labelled status shown with a tool result.
struct ResultChip {
    enum class Tone { ok, warn, critical, info, neutral };

    QString text;
    Tone tone = Tone::neutral;

    friend bool operator==(const ResultChip &, const ResultChip &) = default;
};

} // namespace quendle
