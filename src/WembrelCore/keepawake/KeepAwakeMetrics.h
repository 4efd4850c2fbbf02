#pragma once

#include <variant>

namespace quendle {

// Measures of the keep-awake panel and its Awake Radar page, in points. Heights
// are whole multiples of 4: budgets round down, computed heights round up.
namespace KeepAwakeMetrics {

inline constexpr double gap = 12;
inline constexpr double innerGap = 8;
inline constexpr double heroPad = 12;
inline constexpr double heroTitle = 20;
inline constexpr double heroTitleGap = 2;
inline constexpr double heroSub = 32;
inline constexpr double heroChipsGap = 8;
inline constexpr double chip = 24;
inline constexpr double hero = 110;
inline constexpr double flowTile = 28;
inline constexpr double flowLabel = 14;
inline constexpr double flow = 46;
inline constexpr double eyebrow = 14;
inline constexpr double eyebrowGap = 8;
inline constexpr double option = 44;
inline constexpr double choice = 66;
inline constexpr double cardHeader = 24;
inline constexpr double row = 44;
inline constexpr double keepNow = 28;
inline constexpr double safety = 16;
inline constexpr double helperCard = 44;
inline constexpr double recapRow = 24;
inline constexpr double recapPad = 8;
inline constexpr double quickTimer = 44;
inline constexpr double detailHeader = 28;
inline constexpr double footnote = 30;
inline constexpr double emptyRow = 28;
inline constexpr double detailPadding = 12;
inline constexpr double statusRow = 52;
inline constexpr double approvalTitle = 16;
inline constexpr double approvalTextGap = 8;
inline constexpr double approvalText = 34;
inline constexpr double approvalCheckGap = 3;
inline constexpr double approvalCheck = 15;
inline constexpr double approvalButton = 26;
inline constexpr double approvalCard = 175;

constexpr double helperDetail(bool needsApproval) { return needsApproval ? 364 : 332; }
constexpr int safetyRows(bool needsApproval) { return needsApproval ? 4 : 5; }
constexpr double safetyRow(bool needsApproval) { return needsApproval ? 32 : 44; }

// What the panel shows.
struct Mode {
    struct Holding {
        int holders = 0;
        friend bool operator==(const Holding &, const Holding &) = default;
    };
    struct Recap {
        int rows = 0;
        friend bool operator==(const Recap &, const Recap &) = default;
    };
    struct Idle { friend bool operator==(const Idle &, const Idle &) = default; };
    struct Stopped { friend bool operator==(const Stopped &, const Stopped &) = default; };

    std::variant<Holding, Recap, Idle, Stopped> value = Idle{};
    friend bool operator==(const Mode &, const Mode &) = default;
};

struct Layout {
    bool flow = false;
    bool choice = false;
    bool helperCard = false;
    int holderRows = 0;
    int hiddenHolders = 0;
    bool keepNow = false;
    int recapRows = 0;
    bool safety = false;
    bool quickTimer = false;
    double height = 0;
    // Even the smallest layout is taller than the budget.
    bool overflows = false;
    friend bool operator==(const Layout &, const Layout &) = default;
};

struct RadarLayout {
    int mineRows = 0;
    int otherRows = 0;
    int hiddenOthers = 0;
    double height = 0;
    bool overflows = false;
    friend bool operator==(const RadarLayout &, const RadarLayout &) = default;
};

// The panel height of a layout, rounded up to a multiple of 4.
double height(const Layout &layout);
// Fits the panel into the budget, dropping sections in a fixed order.
Layout layout(const Mode &mode, bool helperCard, double budget, bool quickTimer);
// Fits the Awake Radar page: other processes' rows go first, down to one.
RadarLayout radar(int mine, int others, double budget);

} // namespace KeepAwakeMetrics

} // namespace quendle
