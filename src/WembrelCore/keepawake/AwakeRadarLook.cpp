#include "WembrelCore/keepawake/AwakeRadarLook.h"

#include "WembrelCore/foundation/PlatformWords.h"
#include "WembrelCore/keepawake/KeepAwakeMetrics.h"

#include <algorithm>

namespace quendle {

using namespace Qt::Literals::StringLiterals;

double AwakeRadarLook::budget(double adaptiveLimit, double notchHeight)
{
    return std::max(0.0, adaptiveLimit - (notchHeight + 32));
}

QString AwakeRadarLook::othersEyebrow(int hiddenOthers)
{
    if (hiddenOthers < 1)
        return u"Other apps"_s;
    return u"Other apps · +"_s + QString::number(hiddenOthers) + u" more"_s;
}

QString AwakeRadarLook::rowSymbol(const AwakeRadar::Row &row)
{
    if (row.pid == AwakeRadar::sleepDisabledPID)
        return u"moon.zzz"_s;
    if (row.system)
        return u"gearshape"_s;
    return row.canQuit ? u"app"_s : u"terminal"_s;
}

KeepAwakeTint AwakeRadarLook::rowTint(const AwakeRadar::Row &row)
{
    if (row.pid == AwakeRadar::sleepDisabledPID)
        return KeepAwakeTint::error;
    if (row.system)
        return KeepAwakeTint::secondary;
    return row.effect == AwakeRadar::Effect::stopsSleep ? KeepAwakeTint::warn : KeepAwakeTint::caution;
}

bool AwakeRadarLook::offersTurnOn(const AwakeRadar::Row &row, bool helperReady)
{
    return row.pid == AwakeRadar::sleepDisabledPID && helperReady;
}

QString AwakeRadarLook::quitFocusID(qint32 pid)
{
    return u"keepAwake.quit."_s + QString::number(pid);
}

AwakeRadarLook::QuitPress AwakeRadarLook::press(const std::optional<qint32> &armed, qint32 pid)
{
    if (armed != pid)
        return {pid, false};
    return {std::nullopt, true};
}

ClosedLidHelperPageLook::Look ClosedLidHelperPageLook::look(const Facts &f)
{
    Look out;
    out.approval = f.helper != HelperState::ready;
    out.height = KeepAwakeMetrics::helperDetail(out.approval);
    switch (f.helper) {
    case HelperState::installing:
        out.allowTitle = u"Waiting for your password…"_s;
        out.allowEnabled = false;
        break;
    case HelperState::needsUpdate:
        out.allowTitle = u"Update Helper…"_s;
        break;
    case HelperState::needsRepair:
        out.allowTitle = u"Repair Helper…"_s;
        break;
    default:
        out.allowTitle = u"Allow Once…"_s;
        break;
    }
    out.caption = f.lastMessage.value_or(PlatformWords::capitalized(PlatformWords::system) + u" asks for your password one time"_s);
    if (f.lastMessage)
        out.statusLine = *f.lastMessage;
    else if (f.leaseHeld)
        out.statusLine = u"Holding sleep off right now — it turns back on by itself."_s;
    else if (f.staleSleepDisabled && f.staleIsOurs)
        out.statusLine = u"Sleep is still off after Quendle's last hold."_s;
    else if (f.staleSleepDisabled)
        out.statusLine = u"Sleep is turned off on this "_s + PlatformWords::computer + u" (SleepDisabled is on)."_s;
    else
        out.statusLine = u"Keeps running with the lid closed, no password."_s;
    out.restoreShown = f.staleSleepDisabled && f.staleIsOurs;
    return out;
}

QString ClosedLidHelperPageLook::manualRemovalCommand()
{
    // Fixed text: nothing of the outside gets into it.
    return u"sudo systemctl disable --now com.quendle.closedlid-helper.socket com.quendle.closedlid-helper.service"
           " && sudo rm -f /etc/systemd/system/com.quendle.closedlid-helper.service"
           " /etc/systemd/system/com.quendle.closedlid-helper.socket"
           " /usr/local/libexec/quendle/com.quendle.closedlid-helper"
           " /var/lib/quendle/com.quendle.closedlid-helper.hold"_s;
}

QString ClosedLidHelperPageLook::removeHelp()
{
    return u"Asks for your administrator password; sleep comes back first. Without Quendle: "_s
        + manualRemovalCommand();
}

} // namespace quendle
