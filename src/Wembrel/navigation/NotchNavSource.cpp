#include "Wembrel/navigation/NotchNavSource.h"

#include "Wembrel/notch/NotchModel.h"
#include "DesignSystem/tokens/AnimatedValue.h"

namespace quendle {

NotchNavSource::NotchNavSource(NotchModel &model, QObject *parent)
    : NavSource(parent), m_model(model), m_progress(new AnimatedValue(model.navProgress(), this))
{
    connect(&model, &NotchModel::navEpochChanged, this, &NavSource::navStateChanged);
    connect(&model, &NotchModel::navSettledChanged, this, &NavSource::navStateChanged);
    connect(&model, &NotchModel::navProgressChanged, this, &NotchNavSource::progressChanged);
    connect(m_progress, &AnimatedValue::valueChanged, this, &NavSource::navStateChanged);
}

void NotchNavSource::progressChanged()
{
    const double target = m_model.navProgress();
    const std::optional<NotchAnimation> &animation = m_model.transaction();
    if (!animation) {
        m_progress->setImmediately(target);
        return;
    }
    // A timed curve runs as a critically damped spring of the same length.
    const DS::Spring spring = animation->curve == NotchAnimation::Curve::spring
        ? animation->spring
        : DS::Spring{animation->duration, 1.0, 0, 1.0};
    m_progress->setTarget(target, spring);
}

NavState NotchNavSource::navState() const
{
    NavState state;
    state.epoch = m_model.navEpoch();
    state.settled = m_model.navSettled();
    state.spec = m_model.navSpec();
    state.target = m_model.navTarget();
    state.progress = m_progress->value();
    return state;
}

} // namespace quendle
