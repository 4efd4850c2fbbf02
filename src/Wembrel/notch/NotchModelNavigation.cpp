#include "Wembrel/notch/NotchModel.h"

#include "WembrelCore/panel/ModulePlacement.h"
#include "WembrelCore/navigation/NavMotion.h"
#include "WembrelCore/navigation/NavRoutes.h"
#include "Wembrel/notch/NotchLog.h"
#include "WembrelCore/settings/Keys.h"
#include "WembrelCore/settings/SettingsStore.h"
#include "DesignSystem/tokens/DSMotion.h"

namespace quendle {

namespace {

QString surfaceKey(Surface s)
{
    return QStringLiteral("surface.") + enumName(s);
}

QString detailKey(const QString &id)
{
    return QStringLiteral("detail.") + id;
}

} // namespace

QString NotchModel::fromKey() const
{
    return m_detail ? detailKey(*m_detail) : surfaceKey(m_surface);
}

std::optional<SurfaceSection> NotchModel::section(Surface surface) const
{
    const auto chosen = m_sections.constFind(surface);
    if (chosen != m_sections.constEnd())
        return *chosen;
    const QList<SurfaceSection> all = quendle::sections(surface);
    if (all.isEmpty())
        return std::nullopt;
    return all.first();
}

// --- module and page moves ---

void NotchModel::openModule(const QString &moduleID)
{
    if (recordHabit)
        recordHabit(QStringLiteral("module:") + moduleID);
    const auto placement = ModulePlacement::of(moduleID);
    if (!placement)
        return;
    if (m_presentation != NotchPresentation::expanded) {
        placeModule(moduleID);
        send(NotchEvent::click());
        return;
    }
    using K = ModulePlacement::Kind;
    switch (placement->kind) {
    case K::activity:
    case K::widget:
    case K::action:
    case K::inbox: openDetail(moduleID); break;
    case K::canvas: showSurface(Surface::home); break;
    case K::section:
        if (placement->surface == m_surface && !m_detail) {
            selectSection(placement->section);
        } else {
            setSectionChoice(placement->surface, placement->section);
            showSurface(placement->surface);
        }
        break;
    }
}

void NotchModel::openDetail(const QString &id, const std::optional<QString> &source)
{
    const bool other = m_detail != id;
    if (other) {
        releaseEditorPin();
        setMediaPinned(false);
    }
    endHomeEditing();
    m_surfaceOrigin.reset();
    if (other)
        forgetScroll(detailKey(id));
    const int signpost = beginSignpost("hero");
    assign(m_detailOwner, std::optional<QString>(source.value_or(id)), &NotchModel::detailOwnerChanged);
    if (source)
        m_detailSource = source;
    else if (NavRoutes::linkTitleDetails().contains(id))
        m_detailSource = id;
    else
        m_detailSource.reset();
    const NavSpec spec = detailNavSpec(id, false);
    beginNavTransition(
        spec, std::make_pair(fromKey(), detailKey(id)), [this, id] { setDetail(id); },
        [this, signpost] { endSignpost(signpost, "hero"); });
}

void NotchModel::closeDetail()
{
    if (!m_detail)
        return;
    const QString id = *m_detail;
    releaseEditorPin();
    setMediaPinned(false);
    forgetScroll(detailKey(id));
    m_entrance.reset();
    const int signpost = beginSignpost("hero.back");
    const NavSpec spec = detailNavSpec(id, true);
    beginNavTransition(
        spec, std::make_pair(detailKey(id), surfaceKey(m_surface)), [this] { setDetail(std::nullopt); },
        [this, signpost] { endSignpost(signpost, "hero.back"); });
}

void NotchModel::showSurface(Surface target)
{
    setOverflowOpen(false);
    releaseEditorPin();
    if (target == m_surface && !m_detail)
        return;
    setMediaPinned(false);
    m_entrance.reset();
    if (target != Surface::home)
        endHomeEditing();
    forgetScroll(surfaceKey(target));
    const int direction = dockLayout().direction(m_surface, target);
    const NavSpec spec = NavSpec::make(NavPattern::sibling, std::nullopt, direction, std::nullopt, false, std::nullopt,
                                       QStringLiteral("panel"));
    m_surfaceOrigin.reset();
    const int signpost = beginSignpost("navigate");
    beginNavTransition(
        spec, std::nullopt,
        [this, target] {
            setSurface(target);
            setDetail(std::nullopt);
            setScrub(0);
        },
        [this, signpost] { endSignpost(signpost, "navigate"); });
}

void NotchModel::jumpToSurface(Surface surface, std::optional<SurfaceSection> section)
{
    if (section)
        setSectionChoice(surface, *section);
    settleNavigation();
    m_surfaceOrigin.reset();
    setSurface(surface);
    setDetail(std::nullopt);
    setScrub(0);
    m_scrollGeometry.clear();
    refreshLayout();
}

void NotchModel::openPinnedEditor(const std::optional<QString> &detailID, const std::optional<QString> &moduleID)
{
    if (detailID) {
        if (m_presentation != NotchPresentation::expanded)
            openModule(QStringLiteral("home"));
        openDetail(*detailID);
    } else if (moduleID) {
        openModule(*moduleID);
    }
    m_editorPinned = true;
    m_editorVisited = false;
    setPin(PinReasons::Reason::editor, true);
}

void NotchModel::toggleInbox()
{
    const QString inbox = QStringLiteral("inbox");
    if (m_detail == inbox) {
        closeDetail();
        return;
    }
    const bool onHome = m_surface == Surface::home && !m_detail;
    openDetail(inbox, onHome ? std::optional<QString>(inbox) : std::nullopt);
}

void NotchModel::placeModule(const QString &moduleID)
{
    const auto placement = ModulePlacement::of(moduleID);
    if (!placement)
        return;
    using K = ModulePlacement::Kind;
    switch (placement->kind) {
    case K::section:
        setSectionChoice(placement->surface, placement->section);
        setSurface(placement->surface);
        setDetail(std::nullopt);
        break;
    case K::canvas:
        setSurface(Surface::home);
        setDetail(std::nullopt);
        break;
    case K::activity:
    case K::widget:
    case K::action:
    case K::inbox:
        setDetail(moduleID);
        assign(m_detailOwner, std::optional<QString>(moduleID), &NotchModel::detailOwnerChanged);
        m_detailSource.reset();
        break;
    }
    refreshLayout();
}

// --- sections ---

void NotchModel::selectSection(SurfaceSection s)
{
    releaseEditorPin();
    const Surface owner = quendle::surface(s);
    if (owner != m_surface)
        return;
    const auto shown = section(owner);
    if (!shown || *shown == s)
        return;
    const QList<SurfaceSection> all = quendle::sections(owner);
    const qsizetype i = std::max<qsizetype>(all.indexOf(*shown), 0);
    const qsizetype j = std::max<qsizetype>(all.indexOf(s), 0);
    forgetScroll(surfaceKey(owner));
    m_entrance.reset();
    m_surfaceOrigin.reset();
    const NavSpec spec = NavSpec::make(NavPattern::sibling, std::nullopt, i < j ? 1 : -1, std::nullopt, false,
                                       std::nullopt, QStringLiteral("tab"));
    const auto pair = std::make_pair(QStringLiteral("tab.") + enumName(*shown), QStringLiteral("tab.") + enumName(s));
    beginNavTransition(spec, pair, [this, s] { setSectionChoice(m_surface, s); });
}

void NotchModel::cycleSection(int step)
{
    if (m_detail)
        return;
    const QList<SurfaceSection> all = quendle::sections(m_surface);
    if (all.size() < 2)
        return;
    const auto shown = section(m_surface);
    if (!shown)
        return;
    const qsizetype n = all.size();
    const qsizetype k = std::max<qsizetype>(all.indexOf(*shown), 0);
    selectSection(all.at(((k + step) % n + n) % n));
}

NavSpec NotchModel::detailNavSpec(const QString &detailID, bool reverse) const
{
    const NavPattern pattern = NavRoutes::patternForDetail(detailID, m_detailSource.has_value());
    const QString scope = QStringLiteral("panel");
    if (pattern == NavPattern::container)
        return NavSpec::make(NavPattern::container, NavRoutes::routeForDetail(detailID), 1, m_detailSource, reverse,
                             std::nullopt, scope);
    std::optional<NavRoute> route;
    std::optional<QString> owner;
    if (NavRoutes::linkTitleDetails().contains(detailID) && m_detailSource) {
        for (const NavRoute &r : NavRoutes::all())
            if (r.host.kind == NavRoute::Host::Kind::detail && r.host.id == detailID) {
                route = r;
                break;
            }
        owner = m_detailSource;
    }
    return NavSpec::make(NavPattern::push, route, 1, owner, reverse, std::nullopt, scope);
}

// --- transitions ---

bool NotchModel::canReverseNavigation(const NavSpec &spec, const std::optional<std::pair<QString, QString>> &pair) const
{
    if (pair)
        return m_navPair && pair->first == m_navPair->second && pair->second == m_navPair->first;
    if (!m_navSpec || m_navPair)
        return false;
    if (spec.scope != m_navSpec->scope)
        return false;
    if (spec.pattern == NavPattern::sibling || m_navSpec->pattern == NavPattern::sibling)
        return false;
    return m_navTarget != (spec.reverse ? 0.0 : 1.0);
}

void NotchModel::beginNavTransition(const NavSpec &given, const std::optional<std::pair<QString, QString>> &pair,
                                    const std::function<void()> &apply, std::function<void()> completion)
{
    NavSpec spec = given;
    spec.reduce = reducesMotion();
    if (!animationsEnabled) {
        apply();
        bumpAdaptiveRevision();
        refreshLayout();
        settleNavigation();
        if (completion)
            completion();
        return;
    }
    if (navigationInFlight() && m_navSpec && canReverseNavigation(spec, pair)) {
        apply();
        m_navTarget = m_navTarget == 1.0 ? 0.0 : 1.0;
        if (m_navPair)
            m_navPair = std::make_pair(m_navPair->second, m_navPair->first);
        m_navSettledAction = std::move(completion);
        runNavigationMotion(*m_navSpec);
        return;
    }
    settleNavigation();
    ++m_navEpoch;
    emit navEpochChanged();
    m_navSpec = spec;
    m_navPair = pair;
    m_navTarget = spec.reverse ? 0.0 : 1.0;
    m_navSettledAction = std::move(completion);
    withAnimation(std::nullopt,
                  [&] { assign(m_navProgress, spec.reverse ? 1.0 : 0.0, &NotchModel::navProgressChanged); });
    apply();
    bumpAdaptiveRevision();
    const int epoch = m_navEpoch;
    cancel(m_navWarmTask);
    m_navWarmTask = schedule(0.034, [epoch](NotchModel &m) {
        if (m.m_navEpoch == epoch && m.m_navSettled != epoch && m.m_navSpec)
            m.runNavigationMotion(*m.m_navSpec);
    });
}

void NotchModel::runNavigationMotion(const NavSpec &spec)
{
    const int epoch = m_navEpoch;
    const double target = m_navTarget;
    const std::optional<double> duration = navigationDuration(spec);
    std::optional<NotchAnimation> anim;
    if (animationsEnabled && duration) {
        if (spec.reduce)
            anim = NotchAnimation::timed(NotchAnimation::Curve::linear, *duration);
        else
            anim = NotchAnimation::springOf(DS::Spring{*duration, 1.0, 0, 1.0});
    }
    withAnimation(anim, [&] {
        assign(m_navProgress, target, &NotchModel::navProgressChanged);
        refreshLayout();
    });
    const double factor = spec.reduce ? 1.0 : NavMotion::time(0.998);
    const double delay = duration.value_or(0) * factor + 0.017;
    cancel(m_navSettleTask);
    m_navSettleTask = schedule(delay, [epoch, target](NotchModel &m) {
        if (m.m_navEpoch == epoch && m.m_navTarget == target)
            m.settleNavigation();
    });
}

void NotchModel::settleNavigation()
{
    if (m_navEpoch == m_navSettled)
        return;
    m_navSettled = m_navEpoch;
    emit navSettledChanged();
    std::function<void()> action = std::move(m_navSettledAction);
    m_navSettledAction = {};
    if (action)
        action();
}

std::optional<double> NotchModel::navigationDuration(const std::optional<NavSpec> &given)
{
    if (!animationsEnabled)
        return std::nullopt;
    const std::optional<NavSpec> spec = given ? given : m_navSpec;
    if (!spec)
        return std::nullopt;
    const double base = spec->reduce ? 0.15 : (spec->pattern == NavPattern::sibling ? 0.34 : 0.36);
    return base / (clampedSpeed() * DS::Motion::debugSpeed);
}

} // namespace quendle
