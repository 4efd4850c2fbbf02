#include "DesignSystem/forms/DSFormFold.h"

#include <QVariant>
#include <QWidget>

#include "DesignSystem/tokens/DSEnvironment.h"

namespace quendle {

namespace FormFold {

SectionOutcome section(const std::optional<QString> &title, const DSFormFold &fold)
{
    if (!title)
        return fold.advanced ? SectionOutcome::hidden : SectionOutcome::shown;
    if (!fold.advanced)
        return fold.sections.contains(*title) ? SectionOutcome::hidden : SectionOutcome::shown;
    if (fold.sections.contains(*title))
        return SectionOutcome::shownWhole;
    return fold.mixed.contains(*title) ? SectionOutcome::shown : SectionOutcome::hidden;
}

bool rowShown(const QStringList &keys, bool whole, const DSFormFold &fold)
{
    bool isAdvanced = false;
    for (const QString &key : keys)
        isAdvanced = isAdvanced || fold.rows.contains(key);
    if (!fold.advanced)
        return !isAdvanced;
    return whole || isAdvanced;
}

void setFold(QWidget *container, const std::optional<DSFormFold> &fold)
{
    if (fold)
        DSEnvironment::set(container, foldKey, QVariant::fromValue(*fold));
    else
        DSEnvironment::unset(container, foldKey);
}

std::optional<DSFormFold> fold(const QWidget *widget)
{
    const QVariant v = DSEnvironment::value(widget, foldKey);
    if (v.metaType() != QMetaType::fromType<DSFormFold>())
        return std::nullopt;
    return v.value<DSFormFold>();
}

void setHighlight(QWidget *container, const std::optional<QString> &label)
{
    if (label)
        DSEnvironment::set(container, highlightKey, *label);
    else
        DSEnvironment::unset(container, highlightKey);
}

std::optional<QString> highlight(const QWidget *widget)
{
    const QVariant v = DSEnvironment::value(widget, highlightKey);
    if (!v.isValid())
        return std::nullopt;
    return v.toString();
}

bool whole(const QWidget *widget)
{
    return DSEnvironment::flag(widget, wholeKey);
}

bool rowShownAt(const QWidget *widget, const QStringList &keys)
{
    const auto f = fold(widget);
    return !f || rowShown(keys, whole(widget), *f);
}

void setVisibility(QWidget *widget, bool shown)
{
    // A piece without a parent is never shown as a window.
    const bool hiddenByFold = widget->property("dsFoldHidden").toBool();
    if (!shown && !hiddenByFold) {
        widget->setProperty("dsFoldHidden", true);
        widget->hide();
    } else if (shown && hiddenByFold) {
        widget->setProperty("dsFoldHidden", false);
        if (widget->parentWidget())
            widget->show();
    }
}

} // namespace FormFold

QString DSFormAnchor::id(const QString &title)
{
    return QStringLiteral("section:") + title;
}

} // namespace quendle
