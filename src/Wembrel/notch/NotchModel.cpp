#include "Wembrel/notch/NotchModel.h"

#include "Wembrel/ears/MenuBarScanner.h"
#include "WembrelCore/hotkeys/HotkeyBinder.h"
#include "WembrelCore/notch/NotchClock.h"
#include "Wembrel/notch/NotchLog.h"
#include "WembrelCore/settings/Keys.h"
#include "WembrelCore/settings/SettingsStore.h"
#include "DesignSystem/tokens/DSMotion.h"

#include <algorithm>

namespace quendle {

// Presentation and motion traces come many a second: their debug lines show
// only when a logging rule asks for them.
Q_LOGGING_CATEGORY(lcNotch, "com.quendle.app.notch", QtInfoMsg)
Q_LOGGING_CATEGORY(lcMotion, "com.quendle.app.motion", QtInfoMsg)

std::atomic<bool> notchKeyboardActive{false};

namespace {
constexpr quint32 escapeKeyCode = 53;
} // namespace

NotchModel::NotchModel(SettingsStore &settings, NotchModelServices services, QObject *parent)
    : QObject(parent), m_settings(settings), m_scheduler(services.scheduler), m_hotkeys(services.hotkeys),
      m_menuBar(services.menuBar), m_registersCardKeys(services.registersCardKeys)
{
    if (!m_scheduler) {
        m_ownedScheduler = std::make_unique<QtNotchScheduler>();
        m_scheduler = m_ownedScheduler.get();
    }
    if (m_menuBar) {
        QPointer<NotchModel> weak(this);
        m_menuBar->setOnChange([weak] {
            if (!weak)
                return;
            const auto anim = weak->m_presentation == NotchPresentation::ears
                                  ? weak->animation(MotionPreset::navigate)
                                  : std::nullopt;
            weak->withAnimation(anim, [weak] { weak->refreshLayout(); });
        });
    }
    refreshLayout();
}

NotchModel::~NotchModel()
{
    for (NotchTaskHandle *task : {&m_petTapTask, &m_chargeRimTask, &m_navWarmTask, &m_navSettleTask, &m_alertTask,
                                  &m_dwellTask, &m_collapseTask, &m_tickTask})
        cancel(*task);
    if (m_menuBar)
        m_menuBar->setOnChange({});
    // A global Escape grab must not outlive the model that asked for it.
    if (m_registersCardKeys && m_mediaPinned)
        unbindEscape(QStringLiteral("media.pin.escape"));
    if (m_registersCardKeys && m_shortcutCard)
        unbindEscape(QStringLiteral("shortcutCard.escape"));
}

// --- small helpers ---

NotchTaskHandle NotchModel::schedule(double seconds, std::function<void(NotchModel &)> action)
{
    QPointer<NotchModel> weak(this);
    return m_scheduler->after(seconds, [weak, action = std::move(action)] {
        if (weak)
            action(*weak);
    });
}

void NotchModel::cancel(NotchTaskHandle &task)
{
    if (task)
        task->cancel();
}

void NotchModel::bindEscape(const QString &id, std::function<void(NotchModel &)> action)
{
    if (!m_hotkeys)
        return;
    QPointer<NotchModel> weak(this);
    m_hotkeys->bind(id, KeyCombo{escapeKeyCode, KeyModifiers{}}, [weak, action = std::move(action)] {
        if (weak)
            action(*weak);
    });
}

void NotchModel::unbindEscape(const QString &id)
{
    if (m_hotkeys)
        m_hotkeys->unbind(id);
}

void NotchModel::withAnimation(const std::optional<NotchAnimation> &animation, const std::function<void()> &change)
{
    const std::optional<NotchAnimation> outer = m_transaction;
    m_transaction = animation;
    change();
    m_transaction = outer;
}

void NotchModel::setConfig(const std::function<void(NotchLayoutConfig &)> &edit)
{
    NotchLayoutConfig next = m_config;
    edit(next);
    assign(m_config, next, &NotchModel::configChanged);
}

void NotchModel::setPresentation(NotchPresentation presentation)
{
    assign(m_presentation, presentation, &NotchModel::presentationChanged);
    emit presentationAssigned(presentation);
}

void NotchModel::setSectionChoice(Surface surface, SurfaceSection section)
{
    if (m_sections.value(surface, section) == section && m_sections.contains(surface))
        return;
    m_sections.insert(surface, section);
    emit sectionsChanged();
}

void NotchModel::bumpAdaptiveRevision()
{
    ++m_adaptiveRevision;
    emit adaptiveRevisionChanged();
}

void NotchModel::setPin(PinReasons::Reason reason, bool on)
{
    if (const auto flipped = m_pins.set(reason, on))
        send(NotchEvent::pin(*flipped));
}

void NotchModel::releaseEditorPin()
{
    m_editorPinned = false;
    m_editorVisited = false;
    setPin(PinReasons::Reason::editor, false);
}

int NotchModel::beginSignpost(const char *name)
{
    const int id = ++m_nextSignpost;
    qCDebug(lcMotion) << "begin" << name << id;
    return id;
}

void NotchModel::endSignpost(int id, const char *name)
{
    qCDebug(lcMotion) << "end" << name << id;
}

// --- metrics ---

void NotchModel::setMetrics(const NotchMetrics &metrics)
{
    if (metrics == m_metrics) {
        refreshLayout();
        return;
    }
    m_metrics = metrics;
    refreshLayout();
    emit metricsChanged();
}

// --- motion ---

double NotchModel::clampedSpeed()
{
    const double speed = m_settings.value(Keys::animationSpeed);
    return std::clamp(speed, 0.25, 4.0);
}

bool NotchModel::reducesMotion()
{
    if (m_settings.value(Keys::reduceEffects))
        return true;
    return systemReducesMotion && systemReducesMotion();
}

std::optional<NotchAnimation> NotchModel::animation(MotionPreset preset)
{
    if (!animationsEnabled)
        return std::nullopt;
    const double speed = clampedSpeed() * DS::Motion::debugSpeed;
    return NotchAnimation::springOf(DS::Motion::animation(preset, reducesMotion(), speed), preset);
}

std::optional<MotionSpec> NotchModel::motionSpec(MotionPreset preset)
{
    if (!animationsEnabled)
        return std::nullopt;
    MotionSpec spec = quendle::spec(preset, reducesMotion());
    spec.duration /= clampedSpeed() * DS::Motion::debugSpeed;
    return spec;
}

} // namespace quendle
