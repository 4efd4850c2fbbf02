#pragma once

#include <QSet>
#include <QString>

#include <optional>

namespace quendle {

// One element that takes part in linked hover: the things it stands for, what
// it links to strongly or loosely, and the visual group it belongs to.
struct HoverElement {
    QString key;
    QSet<QString> entities;
    QSet<QString> strong;
    QSet<QString> cross;
    std::optional<QString> group;

    // `links` is split at blanks; a piece starting with "x" links loosely to
    // the rest of the piece, every other piece links strongly.
    static HoverElement make(const QString &key, const QSet<QString> &entities, const QString &links,
                             const std::optional<QString> &group);

    friend bool operator==(const HoverElement &, const HoverElement &) = default;
};

size_t qHash(const HoverElement &element, size_t seed = 0);

// How an element reacts to the current highlight.
enum class HoverReaction { none, linked, cross, dimmed };

} // namespace quendle
