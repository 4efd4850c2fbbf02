#include "Wembrel/notch/NotchModel.h"

#include "WembrelCore/notch/MovieMode.h"
#include "WembrelCore/notch/NotchClock.h"
#include "WembrelCore/settings/Keys.h"
#include "WembrelCore/settings/SettingsStore.h"

#include <algorithm>
#include <cmath>

namespace quendle {

void NotchModel::refreshLineup()
{
    const QDateTime now = NotchClock::now();
    m_arbiter.prune(now);
    const LineupInputs inputs = lineupInputs();
    const EarLineup lineup = m_arbiter.lineup(now, inputs.front, inputs.dual, ActivityArbiter::rotationInterval);
    const std::optional<Activity> main = movieFiltered(lineup.main);
    const std::optional<Activity> second = m_movie ? std::nullopt : lineup.second;

    if (!(main == m_current && second == m_second)) {
        const auto lasting = [&](const std::optional<Activity> &a) {
            if (!a)
                return false;
            const auto stored = m_arbiter.activities().constFind(a->id);
            return stored != m_arbiter.activities().constEnd() && !stored->isTransient();
        };
        const bool calm = main && m_current && lasting(main) && lasting(m_current);
        if (EarTransition::animates(m_current, main) || EarTransition::animates(m_second, second)) {
            const auto anim = calm ? std::optional(NotchAnimation::timed(NotchAnimation::Curve::easeInOut, 0.2))
                                   : animation(MotionPreset::hoverIn);
            withAnimation(anim, [&] {
                assign(m_current, main, &NotchModel::currentChanged);
                assign(m_second, second, &NotchModel::secondChanged);
                updateEarExtraRight();
            });
        } else {
            withAnimation(std::nullopt, [&] {
                assign(m_current, main, &NotchModel::currentChanged);
                assign(m_second, second, &NotchModel::secondChanged);
            });
        }
    }

    send(NotchEvent::activityChanged(main.has_value() || m_alert.has_value()));

    cancel(m_tickTask);
    if (m_arbiter.isEmpty())
        return;
    const auto next = m_arbiter.nextLineupChange(now, inputs.front, inputs.dual);
    if (!next)
        return;
    const double delay = double(now.msecsTo(*next)) / 1000.0;
    m_tickTask = schedule(std::max(0.05, delay), [](NotchModel &m) { m.refreshLineup(); });
}

std::optional<Activity> NotchModel::movieFiltered(const std::optional<Activity> &activity) const
{
    if (!m_movie)
        return activity;
    if (activity &&
        MovieMode::showsEar(*activity, m_settings.value(Keys::eventTimeSensitive(activity->kind))))
        return activity;
    if (!m_moviePeek)
        return std::nullopt;
    const std::optional<QString> left = movieTimeLeft ? movieTimeLeft() : std::nullopt;
    if (!left)
        return activity;
    const auto music = m_arbiter.activities().constFind(MusicFront::musicID);
    const bool playing = music != m_arbiter.activities().constEnd();
    Activity peek;
    peek.id = QStringLiteral("movie.timeLeft");
    peek.moduleID = QStringLiteral("media");
    peek.kind = QStringLiteral("movie.timeLeft");
    peek.priority = ActivityPriority::media;
    peek.left = playing ? music->left : EarContent::symbol(QStringLiteral("play.fill"));
    peek.right = EarContent::text(*left);
    peek.tintHex = playing ? music->tintHex : std::nullopt;
    peek.createdAt = playing ? music->createdAt : QDateTime::fromMSecsSinceEpoch(0, Qt::UTC);
    return peek;
}

std::optional<Activity> NotchModel::activityUnderPointer() const
{
    const EarLineup lineup{m_current, m_second};
    const double x = pointerX ? pointerX().value_or(m_metrics.centerX) : m_metrics.centerX;
    return lineup.activity(x, m_metrics.centerX);
}

} // namespace quendle
