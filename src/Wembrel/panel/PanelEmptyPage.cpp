#include "Wembrel/panel/PanelEmptyPage.h"

#include "Wembrel/panel/PanelFocusTag.h"
#include "DesignSystem/controls/EmptyState.h"

namespace quendle {

EmptyState *makePanelEmptyPage(const SurfacePlan::EmptyPage &page, std::function<void()> action,
                               std::function<void()> secondary)
{
    std::optional<EmptyState::Action> second;
    if (page.secondary)
        second = EmptyState::Action{*page.secondary, secondary ? secondary : [] {}};
    auto *state = new EmptyState(page.symbol, page.title,
                                 page.message.isEmpty() ? std::nullopt : std::optional<QString>(page.message),
                                 EmptyState::Action{page.action, action}, second, page.done,
                                 EmptyState::Level::surface);
    PanelFocusEntry entry;
    entry.item = PanelFocus::Item{page.focusID, page.slot};
    entry.label = page.focusLabel;
    entry.activate = std::move(action);
    PanelFocusTag::attach(state, entry);
    return state;
}

QWidget *makePanelMissingPage(const QString &symbol, const QString &title)
{
    return new EmptyState(symbol, title, QStringLiteral("Not part of this build yet."), std::nullopt, std::nullopt,
                          std::nullopt, EmptyState::Level::surface);
}

} // namespace quendle
