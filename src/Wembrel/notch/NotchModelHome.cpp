#include "Wembrel/notch/NotchModel.h"

#include "WembrelCore/home/HomeWidgetLayout.h"
#include "WembrelCore/home/HomeCanvas.h"
#include "WembrelCore/notch/NotchClock.h"
#include "WembrelCore/settings/Keys.h"
#include "WembrelCore/settings/SettingsStore.h"

namespace quendle {

namespace {

std::optional<HomeWidgetKind> widgetOf(const std::optional<QString> &focusID)
{
    if (!focusID || !focusID->startsWith(QStringLiteral("w.")))
        return std::nullopt;
    return enumFromName<HomeWidgetKind>(QStringView(*focusID).mid(2));
}

double mediaClockSeconds()
{
    return double(NotchClock::now().toMSecsSinceEpoch()) / 1000.0;
}

} // namespace

void NotchModel::setHomeEditing()
{
    if (m_presentation == NotchPresentation::expanded) {
        if (m_surface != Surface::home || m_detail)
            showSurface(Surface::home);
    } else {
        openModule(QStringLiteral("home"));
    }
    if (m_homeEditing)
        return;
    HomeRowReveal reveal = m_homeReveal;
    reveal.beginEditing();
    if (!(reveal == m_homeReveal)) {
        m_homeReveal = reveal;
        emit homeRevealChanged();
    }
    withAnimation(animation(MotionPreset::navigate), [&] {
        assign(m_homeEditing, true, &NotchModel::homeEditingChanged);
        if (m_shortcutCard)
            refreshLayout();
    });
    setPin(PinReasons::Reason::homeEdit, true);
}

void NotchModel::endHomeEditing()
{
    if (!m_homeEditing)
        return;
    withAnimation(animation(MotionPreset::navigate), [&] {
        assign(m_homeEditing, false, &NotchModel::homeEditingChanged);
        assign(m_homeGalleryOpen, false, &NotchModel::homeGalleryOpenChanged);
        refreshLayout();
    });
    setPin(PinReasons::Reason::homeEdit, false);
}

void NotchModel::setHomeGalleryOpen(bool open)
{
    if (!m_homeEditing || open == m_homeGalleryOpen)
        return;
    withAnimation(animation(MotionPreset::navigate), [&] {
        assign(m_homeGalleryOpen, open, &NotchModel::homeGalleryOpenChanged);
        refreshLayout();
    });
}

void NotchModel::toggleHomeEditing()
{
    if (m_homeEditing)
        endHomeEditing();
    else if (m_surface == Surface::home && !m_detail)
        setHomeEditing();
}

void NotchModel::saveHomeLayout(const QStringList &kinds, const QMap<QString, QString> &sizes)
{
    if (m_settings.value(Keys::homeWidgets) != kinds)
        m_settings.setValue(Keys::homeWidgets, kinds);
    if (m_settings.value(Keys::homeWidgetSizes) != sizes)
        m_settings.setValue(Keys::homeWidgetSizes, sizes);
    refreshLayout();
}

void NotchModel::homeEditKey(PanelFocus::Move move, HomeEditAction action)
{
    if (!m_focus.visible()) {
        if (m_focus.id())
            m_focus.setVisible(true);
        return;
    }
    if (!m_homeEditing)
        return;
    const auto kind = widgetOf(m_focus.id());
    if (!kind)
        return;
    const QString focused = *m_focus.id();
    const QStringList kinds = m_settings.value(Keys::homeWidgets);
    const QMap<QString, QString> sizes = m_settings.value(Keys::homeWidgetSizes);
    QList<PanelFocus::Item> items;
    for (const PanelFocusEntry &e : m_focusEntries)
        items.append(e.item);
    switch (action) {
    case HomeEditAction::reorder: {
        const auto target = PanelFocus::target(focused, move, items);
        if (!target || *target == focused)
            return;
        const auto onto = enumFromName<HomeWidgetKind>(QStringView(*target).mid(2));
        if (!onto || !target->startsWith(QStringLiteral("w.")))
            return;
        const QStringList moved = HomeEdit::move(*kind, *onto, kinds);
        withAnimation(animation(MotionPreset::navigate), [&] { saveHomeLayout(moved, sizes); });
        break;
    }
    case HomeEditAction::remove: {
        const auto target = PanelFocus::target(focused, PanelFocus::Move::next, items);
        const QStringList kept = HomeEdit::remove(*kind, kinds);
        withAnimation(animation(MotionPreset::navigate), [&] { saveHomeLayout(kept, sizes); });
        m_focus.setId(target == focused ? std::nullopt : target);
        break;
    }
    case HomeEditAction::resize: {
        for (const auto &[placed, size] : visibleHomeWidgets()) {
            if (placed != *kind)
                continue;
            const auto resized = HomeEdit::resize(*kind, nextSize(*kind, size), sizes);
            withAnimation(animation(MotionPreset::navigate), [&] { saveHomeLayout(kinds, resized); });
            return;
        }
        break;
    }
    }
}

bool NotchModel::homeWidgetAvailable(HomeWidgetKind kind) const
{
    return !isRunning || isRunning(moduleID(kind));
}

void NotchModel::homeScrolled(double offset, double visible)
{
    const double t = mediaClockSeconds();
    double velocity = 0;
    if (m_lastHomeScroll && t - m_lastHomeScroll->second > 0.001)
        velocity = (offset - m_lastHomeScroll->first) / (t - m_lastHomeScroll->second);
    m_lastHomeScroll = std::make_pair(offset, t);
    HomeRowReveal reveal = m_homeReveal;
    if (reveal.update(offset, visible, m_homeRows, velocity)) {
        m_homeReveal = reveal;
        emit homeRevealChanged();
    }
}

bool NotchModel::homeTakesDrop()
{
    if (m_surface != Surface::home || m_detail || m_homeEditing)
        return false;
    const auto widgets = visibleHomeWidgets();
    qsizetype shelfAt = -1;
    QList<WidgetSize> sizes;
    for (qsizetype i = 0; i < widgets.size(); ++i) {
        if (shelfAt < 0 && widgets[i].first == HomeWidgetKind::shelf)
            shelfAt = i;
        sizes.append(widgets[i].second);
    }
    if (shelfAt < 0)
        return false;
    const QList<HomeCanvas::Slot> placed = HomeCanvas::pack(sizes, 4);
    return shelfAt < placed.size() && placed[shelfAt].row <= 1;
}

} // namespace quendle
