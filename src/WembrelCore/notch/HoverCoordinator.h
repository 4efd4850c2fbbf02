#pragma once

#include "WembrelCore/notch/HoverElement.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace quendle {

// The pure state behind linked hover: which element is the source of the
// highlight (after a short intent delay, or at once on keyboard focus), how
// long the highlight outlives the pointer, and how every element reacts.
// Times are seconds passed in by the caller, which calls `advance` when
// `nextDeadline` is reached.
struct HoverCoordinator {
    struct Pending {
        QString key;
        double at = 0;
        friend bool operator==(const Pending &, const Pending &) = default;
    };

    static constexpr double intent = 0.1; // rest before an element becomes the source
    static constexpr double grace = 0.15; // highlight kept after the pointer leaves

    QSet<QString> dimGroups;
    QHash<QString, HoverElement> elements;
    std::optional<QString> source;
    QSet<QString> linked;
    QSet<QString> cross;
    QSet<QString> dimmed;
    int activations = 0; // times the source changed to a different element
    std::optional<QString> pointer;
    std::optional<QString> focused;
    std::optional<Pending> pending;
    std::optional<double> exitAt;

    explicit HoverCoordinator(QSet<QString> dimGroups = {});

    void registerElement(const HoverElement &element);
    void unregisterElement(const QString &key);

    void enter(const QString &key, double at);
    void leave(const QString &key, double at);
    void focus(const QString &key, double at);
    void blur(const QString &key, double at);
    void advance(double to);

    std::optional<double> nextDeadline() const;
    HoverReaction reaction(const QString &key) const;
    // Labels of the elements linked to the source (not the source itself),
    // sorted; keys without a label are left out.
    QStringList relatedLabels(const std::function<std::optional<QString>(const QString &)> &label) const;

private:
    void activate(const QString &key);
    void clearHighlight();
    void recompute();
};

} // namespace quendle
