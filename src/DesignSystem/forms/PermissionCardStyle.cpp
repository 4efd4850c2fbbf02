#include "DesignSystem/forms/PermissionCardStyle.h"

#include "WembrelCore/foundation/PlatformWords.h"

#include <QCoreApplication>

namespace quendle {

namespace {
QString tr(const char *text) { return QCoreApplication::translate("PermissionCard", text); }
} // namespace

PermissionCardStyle PermissionCardStyle::resolve(const PermissionCardState &state)
{
    using K = PermissionCardState::Kind;
    const QString notNow = tr("Not now");
    const QString openSettings = tr("Open %1\u2026").arg(PlatformWords::settings);
    const QString openAgain = tr("Open %1 Again").arg(PlatformWords::settings);
    const QString cont = tr("Continue");
    switch (state.kind) {
    case K::waitingInSettings:
        return {tr("Waiting for you to turn on Quendle in %1").arg(PlatformWords::settings), Tone::neutral, tr("Check Again"), true,
                notNow, state.checking, openAgain};
    case K::notRequested: return {std::nullopt, Tone::neutral, tr("Allow\u2026"), true, notNow, false, std::nullopt};
    case K::granted: return {tr("Allowed"), Tone::ok, cont, true, std::nullopt, false, std::nullopt};
    case K::denied:
        return {tr("Turned off in %1").arg(PlatformWords::settings), Tone::warn, openSettings, true, notNow, false, std::nullopt};
    case K::unavailable:
        return {tr("Not available on this %1").arg(PlatformWords::computer), Tone::neutral, cont, true, std::nullopt, false, std::nullopt};
    case K::info: return {std::nullopt, Tone::neutral, cont, true, std::nullopt, false, std::nullopt};
    case K::waiting:
        return {tr("Answer the %1 prompt").arg(PlatformWords::desktop), Tone::neutral, openSettings, true, notNow, false, tr("Check Again")};
    case K::needsRelaunch:
        return {tr("If you turned it on, %1 applies it after Quendle reopens \u2014 setup continues here").arg(PlatformWords::system),
                Tone::neutral, tr("Relaunch Quendle"), true, notNow, false, openAgain};
    case K::settingsOnly: return {std::nullopt, Tone::neutral, openSettings, true, notNow, false, std::nullopt};
    }
    return {};
}

} // namespace quendle
