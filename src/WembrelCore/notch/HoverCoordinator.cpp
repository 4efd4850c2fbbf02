#include "WembrelCore/notch/HoverCoordinator.h"

#include <algorithm>

namespace quendle {

HoverElement HoverElement::make(const QString &key, const QSet<QString> &entities, const QString &links,
                                const std::optional<QString> &group)
{
    HoverElement element{key, entities, {}, {}, group};
    const QStringList pieces = links.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &piece : pieces) {
        if (piece.startsWith(QLatin1Char('x')))
            element.cross.insert(piece.mid(1));
        else
            element.strong.insert(piece);
    }
    return element;
}

namespace {
size_t unorderedHash(const QSet<QString> &set)
{
    size_t h = 0;
    for (const QString &member : set)
        h ^= qHash(member);
    return h;
}
} // namespace

size_t qHash(const HoverElement &element, size_t seed)
{
    size_t h = qHash(element.key, seed);
    h = h * 31 + unorderedHash(element.entities);
    h = h * 31 + unorderedHash(element.strong);
    h = h * 31 + unorderedHash(element.cross);
    h = h * 31 + (element.group ? 1 : 0);
    if (element.group)
        h = h * 31 + qHash(*element.group);
    return h;
}

HoverCoordinator::HoverCoordinator(QSet<QString> groups)
    : dimGroups(std::move(groups))
{
}

void HoverCoordinator::registerElement(const HoverElement &element)
{
    elements.insert(element.key, element);
    if (source)
        recompute();
}

void HoverCoordinator::unregisterElement(const QString &key)
{
    elements.remove(key);
    if (pointer == key)
        pointer.reset();
    if (focused == key)
        focused.reset();
    if (pending && pending->key == key)
        pending.reset();
    if (source == key)
        clearHighlight();
    else if (source)
        recompute();
}

void HoverCoordinator::enter(const QString &key, double at)
{
    pointer = key;
    exitAt.reset();
    if (source == key)
        pending.reset();
    else
        pending = Pending{key, at + intent};
}

void HoverCoordinator::leave(const QString &key, double at)
{
    if (pointer != key)
        return;
    pointer.reset();
    if (pending && pending->key == key)
        pending.reset();
    if (source && !focused)
        exitAt = at + grace;
}

void HoverCoordinator::focus(const QString &key, double)
{
    focused = key;
    pending.reset();
    exitAt.reset();
    activate(key);
}

void HoverCoordinator::blur(const QString &key, double)
{
    if (focused != key)
        return;
    focused.reset();
    if (pointer)
        activate(*pointer);
    else
        clearHighlight();
}

void HoverCoordinator::advance(double to)
{
    const double tolerant = to + 1e-9;
    for (;;) {
        // The earlier deadline runs first; the pending one wins a tie.
        const bool pendingFirst = pending && (!exitAt || pending->at <= *exitAt);
        if (pendingFirst && pending->at <= tolerant) {
            const QString key = pending->key;
            pending.reset();
            activate(key);
        } else if (!pendingFirst && exitAt && *exitAt <= tolerant) {
            exitAt.reset();
            clearHighlight();
        } else {
            break;
        }
    }
}

std::optional<double> HoverCoordinator::nextDeadline() const
{
    if (pending && exitAt)
        return std::min(pending->at, *exitAt);
    if (pending)
        return pending->at;
    return exitAt;
}

HoverReaction HoverCoordinator::reaction(const QString &key) const
{
    if (linked.contains(key))
        return HoverReaction::linked;
    if (cross.contains(key))
        return HoverReaction::cross;
    if (dimmed.contains(key))
        return HoverReaction::dimmed;
    return HoverReaction::none;
}

QStringList HoverCoordinator::relatedLabels(const std::function<std::optional<QString>(const QString &)> &label) const
{
    QStringList labels;
    for (const QString &key : linked) {
        if (key == source)
            continue;
        if (auto text = label(key))
            labels.append(*text);
    }
    std::sort(labels.begin(), labels.end());
    return labels;
}

void HoverCoordinator::activate(const QString &key)
{
    if (!elements.contains(key))
        return;
    if (source != key)
        ++activations;
    source = key;
    exitAt.reset();
    recompute();
}

void HoverCoordinator::clearHighlight()
{
    source.reset();
    linked.clear();
    cross.clear();
    dimmed.clear();
}

void HoverCoordinator::recompute()
{
    if (!source || !elements.contains(*source)) {
        clearHighlight();
        return;
    }
    const HoverElement from = elements.value(*source);
    linked = {*source};
    cross.clear();
    dimmed.clear();
    for (auto it = elements.cbegin(); it != elements.cend(); ++it) {
        if (it.key() == *source)
            continue;
        if (from.strong.intersects(it->entities))
            linked.insert(it.key());
        else if (from.cross.intersects(it->entities))
            cross.insert(it.key());
    }
    QSet<QString> activeGroups;
    for (const QString &key : std::as_const(linked)) {
        const auto group = elements.value(key).group;
        if (group && dimGroups.contains(*group))
            activeGroups.insert(*group);
    }
    for (auto it = elements.cbegin(); it != elements.cend(); ++it) {
        if (linked.contains(it.key()) || cross.contains(it.key()))
            continue;
        if (it->group && activeGroups.contains(*it->group))
            dimmed.insert(it.key());
    }
}

} // namespace quendle
