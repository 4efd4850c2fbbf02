#include "WembrelCore/permissions/PermissionGuide.h"

#include "WembrelCore/foundation/PlatformWords.h"
namespace quendle {

const QString PermissionGuide::privacyRoot
    = QStringLiteral("x-apple.systempreferences:com.apple.settings.PrivacySecurity.extension");

namespace {
QStringList privacyLinks(const QString &anchor)
{
    return {QStringLiteral("x-apple.systempreferences:com.apple.preference.security?") + anchor,
            QStringLiteral("x-apple.systempreferences:com.apple.settings.PrivacySecurity.extension?") + anchor,
            PermissionGuide::privacyRoot};
}

QStringList notificationLinks(const QString &bundleID)
{
    return {QStringLiteral("x-apple.systempreferences:com.apple.Notifications-Settings.extension?id=") + bundleID,
            QStringLiteral("x-apple.systempreferences:com.apple.Notifications-Settings.extension")};
}
} // namespace

PermissionGuide PermissionGuide::guide(PermissionID id, const QString &bundleID)
{
    using G = Grant;
    using D = Detection;
    const auto make = [id](G grant, D detection, QStringList links) {
        return PermissionGuide{id, grant, detection, std::move(links)};
    };
    switch (id) {
    case PermissionID::accessibility:
        return make(G::promptThenSettings, D::recheck, privacyLinks(QStringLiteral("Privacy_Accessibility")));
    case PermissionID::screenRecording:
        return make(G::promptThenSettings, D::afterRelaunch, privacyLinks(QStringLiteral("Privacy_ScreenCapture")));
    case PermissionID::calendars:
        return make(G::prompt, D::callback, privacyLinks(QStringLiteral("Privacy_Calendars")));
    case PermissionID::reminders:
        return make(G::prompt, D::callback, privacyLinks(QStringLiteral("Privacy_Reminders")));
    case PermissionID::microphone:
        return make(G::prompt, D::callback, privacyLinks(QStringLiteral("Privacy_Microphone")));
    case PermissionID::speechRecognition:
        return make(G::prompt, D::callback, privacyLinks(QStringLiteral("Privacy_SpeechRecognition")));
    case PermissionID::systemAudioRecording:
        return make(G::prompt, D::recheck, privacyLinks(QStringLiteral("Privacy_AudioCapture")));
    case PermissionID::camera:
        return make(G::prompt, D::callback, privacyLinks(QStringLiteral("Privacy_Camera")));
    case PermissionID::fullDiskAccess:
        return make(G::settingsAdd, D::recheck, privacyLinks(QStringLiteral("Privacy_AllFiles")));
    case PermissionID::contacts:
        return make(G::prompt, D::callback, privacyLinks(QStringLiteral("Privacy_Contacts")));
    case PermissionID::automation:
        return make(G::prompt, D::recheck, privacyLinks(QStringLiteral("Privacy_Automation")));
    case PermissionID::notifications:
        return make(G::prompt, D::callback, notificationLinks(bundleID));
    case PermissionID::location:
        return make(G::prompt, D::callback, privacyLinks(QStringLiteral("Privacy_LocationServices")));
    }
    return make(G::prompt, D::callback, {privacyRoot});
}

QString PermissionGuide::paneTitle(int macOSMajor) const
{
    switch (id) {
    case PermissionID::accessibility:
        return macOSMajor < 27 ? QStringLiteral("Accessibility") : QStringLiteral("Device Control and Data Access");
    case PermissionID::screenRecording:
    case PermissionID::systemAudioRecording:
        return macOSMajor < 15 ? QStringLiteral("Screen Recording") : QStringLiteral("Screen & System Audio Recording");
    case PermissionID::location:
        return QStringLiteral("Location Services");
    default:
        // The other panes carry the permission's own title.
        return Permissions::title(id);
    }
}

QString PermissionGuide::path(int macOSMajor) const
{
    if (id == PermissionID::notifications)
        return PlatformWords::settingsPath({QStringLiteral("Notifications"), QStringLiteral("Quendle")});
    return PlatformWords::settingsPath({QStringLiteral("Privacy & Security"), paneTitle(macOSMajor)});
}

} // namespace quendle
