#include "Wembrel/notch/NotchModel.h"

#include "Wembrel/ears/MenuBarScanner.h"
#include "WembrelCore/hotkeys/HotkeyBinder.h"
#include "WembrelCore/ears/EarRoute.h"
#include "WembrelCore/notch/NotchClock.h"
#include "Wembrel/notch/NotchLog.h"
#include "WembrelCore/settings/Keys.h"
#include "WembrelCore/settings/SettingsStore.h"

#include <algorithm>

namespace quendle {

namespace {
const QString mediaEscapeID = QStringLiteral("media.pin.escape");
const QString shortcutCardEscapeID = QStringLiteral("shortcutCard.escape");
} // namespace

// The route switches of the ears; music in front keeps the now-playing route on.
static std::function<bool(EarRoute)> enabledRoutes(SettingsStore &settings)
{
    return [&settings](EarRoute route) {
        return EarRoutes::isOn(route, settings.value(Keys::earRoute(route)), settings.value(Keys::musicInFront));
    };
}

void NotchModel::send(const NotchEvent &event)
{
    using K = NotchEvent::Kind;
    const bool hoverSetting = m_settings.value(Keys::openOnHover);

    // 1. Movie mode never opens on hover.
    m_machine.setOpenOnHover(hoverSetting && !m_movie);

    // 2. The hint invites a click when hovering does not open the panel.
    if (event.kind == K::hoverEnter)
        setClickHint(!hoverSetting);
    else if (event.kind == K::hoverExit)
        setClickHint(false);

    // 3. Movie peek and the shortcut card.
    if (event.kind == K::hoverEnter && m_movie && !m_moviePeek) {
        m_moviePeek = true;
        refreshLineup();
    } else if (event.kind == K::hoverExit && m_moviePeek) {
        m_moviePeek = false;
        refreshLineup();
    }
    if (event.kind == K::hoverExit && m_shortcutCard && !m_keyboardSession)
        dismissShortcutCard();

    // 4. Escape releases the media pin only while the pointer is on the notch.
    if (m_mediaPinned && !m_keyboardSession && m_registersCardKeys) {
        if (event.kind == K::hoverEnter)
            bindEscape(mediaEscapeID, [](NotchModel &model) { model.setMediaPinned(false); });
        else if (event.kind == K::hoverExit)
            unbindEscape(mediaEscapeID);
    }

    // 5. A pinned editor holds until the pointer has been in and left again.
    if (m_editorPinned) {
        if (event.kind == K::hoverEnter) {
            m_editorVisited = true;
        } else if (event.kind == K::hoverExit && m_editorVisited) {
            m_editorPinned = false;
            m_editorVisited = false;
            setPin(PinReasons::Reason::editor, false);
        }
    }

    // 6. A dwell over an ear may open the panel on that ear's module.
    if (event.kind == K::dwellElapsed && m_presentation != NotchPresentation::expanded) {
        const auto target = EarRoutes::hoverTarget(activityUnderPointer(), m_settings.value(Keys::openEarTarget),
                                                   enabledRoutes(m_settings));
        if (target) {
            NotchStateMachine trial = m_machine;
            trial.handle(event);
            if (trial.presentation() == NotchPresentation::expanded) {
                qCInfo(lcNotch).noquote() << "ear route: hover →" << *target;
                placeModule(*target);
            }
        }
    }

    // 7. Reduce and carry out the timers.
    for (NotchEffect effect : m_machine.handle(event)) {
        switch (effect) {
        case NotchEffect::startDwellTimer: {
            cancel(m_dwellTask);
            const qint64 ms = std::clamp<qint64>(m_settings.value(Keys::hoverDelayMs), 0, 2000);
            m_dwellTask = schedule(double(ms) / 1000.0, [](NotchModel &m) { m.send(NotchEvent::dwellElapsed()); });
            break;
        }
        case NotchEffect::cancelDwellTimer: cancel(m_dwellTask); break;
        case NotchEffect::startCollapseTimer: {
            cancel(m_collapseTask);
            const qint64 ms = std::clamp<qint64>(m_settings.value(Keys::collapseDelayMs), 50, 5000);
            m_collapseTask =
                schedule(double(ms) / 1000.0, [](NotchModel &m) { m.send(NotchEvent::collapseElapsed()); });
            break;
        }
        case NotchEffect::cancelCollapseTimer: cancel(m_collapseTask); break;
        }
    }

    // 8. A change of presentation, animated as one transition.
    const NotchPresentation old = m_presentation;
    const NotchPresentation next = m_machine.presentation();
    if (old == next)
        return;
    const bool expanded = next == NotchPresentation::expanded;
    if (next == NotchPresentation::ears && m_menuBar)
        m_menuBar->schedule(MenuBarScanEvent::earsWillShow);
    qCDebug(lcNotch).noquote() << "presentation" << enumName(old) << "→" << enumName(next) << "on" << event.text();
    if (expanded) {
        m_lastHomeScroll.reset();
        if (!(m_homeReveal == HomeRowReveal())) {
            m_homeReveal = HomeRowReveal();
            emit homeRevealChanged();
        }
        assign(m_clickHint, false, &NotchModel::clickHintChanged);
        refreshLayout();
        if (m_detail)
            m_entrance.reset();
        else
            m_entrance = std::make_pair(NotchClock::now(), 0.08);
        if (m_alert)
            setAlertHovered(false);
    } else {
        m_entrance.reset();
    }
    const char *interval = expanded ? "expand" : "collapse";
    const int signpost = beginSignpost(interval);
    if (!expanded) {
        settleNavigation();
        m_surfaceOrigin.reset();
    }
    withAnimation(animation(expanded ? MotionPreset::open : MotionPreset::close),
                  [&] { applyPresentation(next, expanded); });
    endSignpost(signpost, interval);
    if (expanded && m_settings.value(Keys::haptics) && playHaptic)
        playHaptic();
}

void NotchModel::applyPresentation(NotchPresentation presentation, bool expanded)
{
    setPresentation(presentation);
    if (expanded)
        return;
    setDetail(std::nullopt);
    setScrub(0);
    assign(m_overflowOpen, false, &NotchModel::overflowOpenChanged);
    setConfig([](NotchLayoutConfig &c) { c.overflowOpen = false; });
    m_scrollGeometry.clear();
    if (m_homeEditing) {
        assign(m_homeEditing, false, &NotchModel::homeEditingChanged);
        assign(m_homeGalleryOpen, false, &NotchModel::homeGalleryOpenChanged);
    }
    m_keyboardSession = false;
    notchKeyboardActive.store(false, std::memory_order_relaxed);
    m_pins.clear();
    m_editorPinned = false;
    m_machine.releasePin();
    if (m_mediaPinned) {
        assign(m_mediaPinned, false, &NotchModel::mediaPinnedChanged);
        if (m_registersCardKeys)
            unbindEscape(mediaEscapeID);
    }
    m_focus.setVisible(false);
    m_focus.setId(std::nullopt);
    if (m_shortcutCard) {
        assign(m_shortcutCard, std::optional<ShortcutGuide::Context>(), &NotchModel::shortcutCardChanged);
        if (m_registersCardKeys)
            unbindEscape(shortcutCardEscapeID);
    }
}

// --- click and feedback ---

void NotchModel::clickNotch()
{
    const auto target = EarRoutes::clickTarget(activityUnderPointer(), m_settings.value(Keys::openEarTarget),
                                               enabledRoutes(m_settings));
    if (!target) {
        send(NotchEvent::click());
        return;
    }
    if (*target == EarRoutes::updateWindow) {
        if (checkForUpdates)
            checkForUpdates();
        return;
    }
    openModule(*target);
}

void NotchModel::petTapped()
{
    if (reducesMotion() || !animationsEnabled || m_presentation == NotchPresentation::expanded || m_alert)
        return;
    cancel(m_petTapTask);
    withAnimation(NotchAnimation::timed(NotchAnimation::Curve::easeOut, 0.08),
                  [&] { assign(m_petTap, 1.0, &NotchModel::petTapChanged); });
    m_petTapTask = schedule(0.09, [](NotchModel &m) {
        m.withAnimation(NotchAnimation::springOf(DS::Spring{0.4, 0.55, 0, 1.0}),
                        [&] { m.assign(m.m_petTap, 0.0, &NotchModel::petTapChanged); });
    });
}

void NotchModel::flashChargeRim()
{
    cancel(m_chargeRimTask);
    const bool animated = !reducesMotion() && animationsEnabled;
    withAnimation(animated ? std::optional(NotchAnimation::timed(NotchAnimation::Curve::easeOut, 0.3)) : std::nullopt,
                  [&] { assign(m_chargeRim, true, &NotchModel::chargeRimChanged); });
    m_chargeRimTask = schedule(2.5, [animated](NotchModel &m) {
        m.withAnimation(animated ? std::optional(NotchAnimation::timed(NotchAnimation::Curve::easeIn, 0.6))
                                 : std::nullopt,
                        [&] { m.assign(m.m_chargeRim, false, &NotchModel::chargeRimChanged); });
    });
}

void NotchModel::setClickHint(bool on)
{
    const bool value = on && m_presentation != NotchPresentation::expanded;
    if (value == m_clickHint)
        return;
    const bool animated = !reducesMotion() && animationsEnabled;
    withAnimation(animated ? std::optional(NotchAnimation::timed(NotchAnimation::Curve::easeOut, 0.15)) : std::nullopt,
                  [&] { assign(m_clickHint, value, &NotchModel::clickHintChanged); });
}

// --- media pin and movie mode ---

void NotchModel::setMediaPinned(bool on)
{
    if (on == m_mediaPinned)
        return;
    if (on && m_presentation != NotchPresentation::expanded)
        return;
    assign(m_mediaPinned, on, &NotchModel::mediaPinnedChanged);
    if (m_registersCardKeys) {
        if (on && !m_keyboardSession)
            bindEscape(mediaEscapeID, [](NotchModel &model) { model.setMediaPinned(false); });
        else
            unbindEscape(mediaEscapeID);
    }
    setPin(PinReasons::Reason::media, on);
}

void NotchModel::setMovie(bool on)
{
    if (on == m_movie)
        return;
    assign(m_movie, on, &NotchModel::movieChanged);
    m_moviePeek = false;
    refreshLineup();
}

} // namespace quendle
