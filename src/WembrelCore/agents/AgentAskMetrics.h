#pragma once

#include "WembrelCore/agents/AgentAsk.h"

#include <optional>

namespace quendle {

// The approval card's fixed measures and how tall its body wants to be. The
// panel reserves the card's height from these, so the views use the same values.
namespace AgentAskMetrics {

inline constexpr double padding = 12;
inline constexpr double caption = 20;
inline constexpr double gap = 12;
inline constexpr double actions = 28;
inline constexpr double inner = 12;
inline constexpr double title = 22;
inline constexpr double titleGap = 8;
inline constexpr double buttons = 28;
inline constexpr double mono = 16;
inline constexpr double box = 8;
inline constexpr double eyebrow = 14;
inline constexpr double note = 16;
inline constexpr double noteGap = 4;
inline constexpr double pager = 16;
inline constexpr double option = 40;
inline constexpr double optionGap = 6;
inline constexpr double other = 30;
inline constexpr double plan = 160;
inline constexpr double stepNumber = 16;
inline constexpr double stepLine = 17;
inline constexpr double stepGap = 8;
inline constexpr double maxPlan = 340;
inline constexpr int maxCommandLines = 4;
inline constexpr int charsPerLine = 86;
// Everything of the card but its body.
inline constexpr double fixed = 190;
inline constexpr double empty = 44;
inline constexpr double minBody = 64;

struct Layout {
    double total = 0;
    double body = 0;
    bool scrolls = false;
    friend bool operator==(const Layout &, const Layout &) = default;
};

int commandLines(const QString &command);
// Non-empty lines of another tool's input text, 1 to 3.
int otherLines(const QString &text);
double body(const AgentAskContent &content, int page);
Layout layout(const std::optional<AgentAskContent> &content, int page, double budget);

} // namespace AgentAskMetrics

} // namespace quendle
