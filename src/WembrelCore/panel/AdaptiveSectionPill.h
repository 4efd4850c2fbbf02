#pragma once

#include "WembrelCore/design/AdaptiveDisclosure.h"
#include "WembrelCore/design/AdaptiveList.h"

#include <QString>

#include <optional>

namespace quendle {

// The row under an adaptive list: whether a pill shows, its note, and whether and
// how it is focusable.
namespace AdaptiveSectionPill {

struct Row {
    bool empty = true; // no pill at all: the row takes no space
    bool pill = false; // a pill button shows
    std::optional<QString> note;
    std::optional<QString> focusLabel; // none: not focusable
    QString focusID;                   // "adaptive." + the list's raw name
    friend bool operator==(const Row &, const Row &) = default;
};

inline constexpr double height = 22, spacing = 8, focusRadius = 11;

Row row(const std::optional<AdaptiveFlatLayout::Pill> &pill, AdaptiveListID list,
        const std::optional<QString> &title);
// The focus id of a list's pill and the scroll key of its scrolling rows.
QString focusID(AdaptiveListID list);
// Where focus goes when the pill disappears: the fallback when the pill was
// focused, else the focus stays.
std::optional<QString> focusAfterRemoval(const std::optional<QString> &focused, AdaptiveListID list,
                                         const std::optional<QString> &fallback);

// How rows of an adaptive list come and go: a fade, and unless motion is reduced
// a move from 6 points above; the same both ways.
struct RowTransition {
    double offsetY = 0;
    bool fades = true;
    friend bool operator==(const RowTransition &, const RowTransition &) = default;
};
RowTransition rowTransition(bool reduceMotion);

} // namespace AdaptiveSectionPill

} // namespace quendle
