#include "Wembrel/notch/NotchModel.h"

#include "WembrelCore/notch/NotchClock.h"
#include "WembrelCore/panel/PanelScroll.h"

#include <QSet>

namespace quendle {

namespace {

const QString cardEscapeID = QStringLiteral("shortcutCard.escape");

QList<PanelFocus::Item> itemsOf(const QList<PanelFocusEntry> &entries)
{
    QList<PanelFocus::Item> items;
    items.reserve(entries.size());
    for (const PanelFocusEntry &entry : entries)
        items.append(entry.item);
    return items;
}

} // namespace

void NotchModel::escape()
{
    if (m_shortcutCard) {
        dismissShortcutCard();
        return;
    }
    if (m_homeGalleryOpen) {
        setHomeGalleryOpen(false);
        return;
    }
    if (m_homeEditing) {
        endHomeEditing();
        return;
    }
    if (m_mediaPinned) {
        setMediaPinned(false);
        return;
    }
    if (!m_detail && m_presentation == NotchPresentation::expanded && inlineBack && inlineBack())
        return;
    if (m_detail)
        closeDetail();
    else
        send(NotchEvent::escape());
}

bool NotchModel::handleSectionKey(const QString &characters, bool command, bool editingText)
{
    if (m_presentation != NotchPresentation::expanded || m_detail)
        return false;
    const auto shown = section(m_surface);
    if (!shown || m_surface == Surface::home)
        return false;
    const auto handler = sectionKeys.constFind(*shown);
    if (handler == sectionKeys.constEnd() || !*handler)
        return false;
    return (*handler)(SectionKey{characters, command, editingText});
}

// --- keyboard focus ---

void NotchModel::setFocusEntries(const QList<PanelFocusEntry> &entries)
{
    m_focusEntries = PanelFocus::unique<PanelFocusEntry>(entries, [](const PanelFocusEntry &e) { return e.item.id; });
    const QList<PanelFocus::Item> items = itemsOf(m_focusEntries);
    const auto has = [&](const QString &id) {
        return std::any_of(items.cbegin(), items.cend(), [&](const PanelFocus::Item &i) { return i.id == id; });
    };
    if (m_focus.id() && !has(*m_focus.id()))
        m_focus.setId(std::nullopt);
    if (m_focus.visible() && !m_focus.id())
        m_focus.setId(PanelFocus::first(items));
    if (m_focus.visible())
        if (const auto target = m_focusWrap.target(m_focus.id(), items, NotchClock::now()))
            m_focus.setId(target);
}

bool NotchModel::hasFocusTargets() const
{
    return std::any_of(m_focusEntries.cbegin(), m_focusEntries.cend(), [](const PanelFocusEntry &e) {
        return !e.item.id.startsWith(QStringLiteral("shortcuts."));
    });
}

void NotchModel::moveFocus(PanelFocus::Move move)
{
    using M = PanelFocus::Move;
    if ((move == M::left || move == M::right) && !m_detail && inlinePage && inlinePage(move == M::left ? -1 : 1))
        return;
    const QList<PanelFocus::Item> items = itemsOf(m_focusEntries);
    const auto target = PanelFocus::target(m_focus.id(), move, items);
    if (move == M::left && !m_detail && inlineBack &&
        (!m_focus.visible() || !m_focus.id() || target == m_focus.id()) && inlineBack())
        return;
    m_focus.setVisible(true);
    const bool wrapped = m_focusWrap.moved(m_focus.id(), move, items, NotchClock::now());
    m_focus.setId(items.isEmpty() ? std::nullopt : target);
    if (wrapped)
        m_focus.requestScrollToEnd();
}

void NotchModel::activateFocus(bool primary, bool alternate)
{
    const auto id = m_focus.id();
    const PanelFocusEntry *entry = nullptr;
    if (id)
        for (const PanelFocusEntry &e : m_focusEntries)
            if (e.item.id == *id) {
                entry = &e;
                break;
            }
    if (!entry) {
        moveFocus(PanelFocus::Move::next);
        return;
    }
    if (!m_focus.visible()) {
        m_focus.setVisible(true);
        return;
    }
    // The action may replace the entries; run a copy.
    std::function<void()> action;
    if (alternate && entry->alternate)
        action = entry->alternate;
    else if (primary && entry->primary)
        action = entry->primary;
    else
        action = entry->activate;
    if (action)
        action();
}

bool NotchModel::focusedDeletable() const
{
    const auto id = m_focus.id();
    if (!id)
        return false;
    return std::any_of(m_focusEntries.cbegin(), m_focusEntries.cend(),
                       [&](const PanelFocusEntry &e) { return e.item.id == *id && e.remove; });
}

void NotchModel::deleteFocused()
{
    const auto id = m_focus.id();
    if (!m_focus.visible()) {
        if (id)
            m_focus.setVisible(true);
        return;
    }
    if (!id || !focusedDeletable())
        return;
    QSet<QString> removable;
    std::function<void()> action;
    for (const PanelFocusEntry &e : m_focusEntries) {
        if (e.remove)
            removable.insert(e.item.id);
        if (e.item.id == *id)
            action = e.remove;
    }
    const auto next = PanelFocus::afterRemoval(*id, itemsOf(m_focusEntries), removable);
    action();
    m_focus.setId(next);
}

void NotchModel::showFocus()
{
    m_focus.setVisible(true);
    if (!m_focus.id())
        m_focus.setId(PanelFocus::first(itemsOf(m_focusEntries)));
}

void NotchModel::beginKeyboardSession()
{
    if (m_presentation != NotchPresentation::expanded) {
        setDetail(std::nullopt);
        refreshLayout();
        send(NotchEvent::click());
    }
    if (!m_keyboardSession) {
        m_keyboardSession = true;
        setPin(PinReasons::Reason::keyboard, true);
        notchKeyboardActive.store(true, std::memory_order_relaxed);
        // The panel's own key handling sees Escape during a session.
        if (m_registersCardKeys) {
            if (m_mediaPinned)
                unbindEscape(QStringLiteral("media.pin.escape"));
            if (m_shortcutCard)
                unbindEscape(cardEscapeID);
        }
    }
    showFocus();
}

void NotchModel::endKeyboardSession()
{
    m_focus.setVisible(false);
    if (!m_keyboardSession)
        return;
    m_keyboardSession = false;
    notchKeyboardActive.store(false, std::memory_order_relaxed);
    // Escape goes back to the global keys the session held off.
    if (m_registersCardKeys) {
        if (m_mediaPinned && m_machine.hovering())
            bindEscape(QStringLiteral("media.pin.escape"), [](NotchModel &model) { model.setMediaPinned(false); });
        if (m_shortcutCard)
            bindEscape(cardEscapeID, [](NotchModel &model) { model.dismissShortcutCard(); });
    }
    setPin(PinReasons::Reason::keyboard, false);
}

// --- shortcut card ---

ShortcutGuide::Context NotchModel::shortcutContext() const
{
    if (m_detail)
        return ShortcutGuide::Context::inDetail(*m_detail);
    if (m_surface != Surface::home)
        if (const auto shown = section(m_surface))
            return ShortcutGuide::Context::inSection(*shown);
    return ShortcutGuide::Context::home();
}

void NotchModel::toggleShortcutCard()
{
    if (m_presentation != NotchPresentation::expanded || m_shortcutCard)
        return;
    const ShortcutGuide::Context context = shortcutContext();
    if (!ShortcutGuide::hasCard(context))
        return;
    withAnimation(animation(MotionPreset::disclose), [&] { showShortcutCard(context); });
    if (m_registersCardKeys && !m_keyboardSession)
        bindEscape(cardEscapeID, [](NotchModel &model) { model.dismissShortcutCard(); });
}

void NotchModel::showShortcutCard(const ShortcutGuide::Context &context)
{
    assign(m_shortcutCard, std::optional(context), &NotchModel::shortcutCardChanged);
    refreshLayout();
}

void NotchModel::dismissShortcutCard()
{
    if (!m_shortcutCard)
        return;
    if (m_registersCardKeys)
        unbindEscape(cardEscapeID);
    withAnimation(animation(MotionPreset::disclose), [&] {
        assign(m_shortcutCard, std::optional<ShortcutGuide::Context>(), &NotchModel::shortcutCardChanged);
        refreshLayout();
    });
}

// --- dock order and swipes ---

void NotchModel::moveDockSurface(Surface surface, int step)
{
    DockLayout after = dockLayout();
    after.move(surface, step);
    changeDock(after);
}

void NotchModel::scrubTo(double delta)
{
    if (m_presentation != NotchPresentation::expanded || m_detail)
        return;
    const QList<Surface> visible = dockLayout().visible();
    const qsizetype n = visible.size();
    const qsizetype i = std::max<qsizetype>(visible.indexOf(m_surface), 0);
    if ((i == 0 && m_scrub >= 0 && delta > 0) || (delta < 0 && m_scrub <= 0 && i == n - 1))
        delta *= SurfaceSwipe::rubberBand;
    setScrub(m_scrub + delta);
}

void NotchModel::endScrub(double velocity)
{
    const QList<Surface> visible = dockLayout().visible();
    const int n = int(visible.size());
    const int i = int(std::max<qsizetype>(visible.indexOf(m_surface), 0));
    const auto target = SurfaceSwipe::target(m_scrub, velocity, m_panelSize.width(), i, n);
    if (!target || *target < 0 || *target >= n || *target == i) {
        withAnimation(animation(MotionPreset::release), [&] { setScrub(0); });
        return;
    }
    showSurface(visible.at(*target));
}

} // namespace quendle
