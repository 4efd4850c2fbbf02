#include "Wembrel/platform/linux/PactlOutputMuter.h"

#include "WembrelCore/process/CommandRunner.h"

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace quendle {

namespace {

constexpr double timeLimit = 5;

// A sink name is passed as its own argument; one that looks like an option is refused.
bool usableName(const QString &name) { return !name.isEmpty() && !name.startsWith(u'-') && !name.contains(u'\n'); }

} // namespace

std::optional<QString> PactlOutputMuter::defaultOutput()
{
    const ProcessResult r = m_commands.run(m_pactl, {u"get-default-sink"_s}, timeLimit);
    const QString name = r.stdout.trimmed();
    if (!r.ok() || !usableName(name))
        return std::nullopt;
    return name;
}

std::optional<bool> PactlOutputMuter::isMuted(const QString &uid)
{
    if (!usableName(uid))
        return std::nullopt;
    const ProcessResult r = m_commands.run(m_pactl, {u"get-sink-mute"_s, uid}, timeLimit);
    if (!r.ok())
        return std::nullopt;
    const QString answer = r.stdout.trimmed();
    if (answer.endsWith(u"yes"_s))
        return true;
    if (answer.endsWith(u"no"_s))
        return false;
    return std::nullopt;
}

bool PactlOutputMuter::setMuted(const QString &uid, bool muted)
{
    return usableName(uid)
        && m_commands.run(m_pactl, {u"set-sink-mute"_s, uid, muted ? u"1"_s : u"0"_s}, timeLimit).ok();
}

bool PactlOutputMuter::setVolume(const QString &uid, float volume)
{
    if (!usableName(uid) || !std::isfinite(volume))
        return false;
    const int percent = int(std::lround(std::clamp(double(volume), 0.0, 1.0) * 100));
    return m_commands.run(m_pactl, {u"set-sink-volume"_s, uid, QString::number(percent) + u'%'}, timeLimit).ok();
}

} // namespace quendle
