#include "WembrelCore/permissions/PermissionID.h"

#include "WembrelCore/foundation/PlatformWords.h"
namespace quendle {

QString Permissions::title(PermissionID id)
{
    switch (id) {
    case PermissionID::accessibility: return QStringLiteral("Accessibility");
    case PermissionID::screenRecording: return QStringLiteral("Screen Recording");
    case PermissionID::calendars: return QStringLiteral("Calendars");
    case PermissionID::reminders: return QStringLiteral("Reminders");
    case PermissionID::microphone: return QStringLiteral("Microphone");
    case PermissionID::speechRecognition: return QStringLiteral("Speech Recognition");
    case PermissionID::systemAudioRecording: return QStringLiteral("System Audio Recording");
    case PermissionID::camera: return QStringLiteral("Camera");
    case PermissionID::fullDiskAccess: return QStringLiteral("Full Disk Access");
    case PermissionID::contacts: return QStringLiteral("Contacts");
    case PermissionID::automation: return QStringLiteral("Automation");
    case PermissionID::notifications: return QStringLiteral("Notifications");
    case PermissionID::location: return QStringLiteral("Location");
    }
    return {};
}

QString Permissions::why(PermissionID id)
{
    switch (id) {
    case PermissionID::accessibility:
        return QStringLiteral(
                   "Lets Quendle react to the keys and menus you already use: paste clipboard items into the app you're "
                   "using, show the volume HUD, notice %1 and %2 while %3 is in front to move files, rename "
                   "with F2 and paste images as files, hold back an accidental %4, fit the ears beside your menu bar "
                   "(it reads where the menu bar items are), run Quick toggles and lock the keyboard during Cleaning "
                   "mode. It never reads your screen and never records what you type.")
            .arg(PlatformWords::shortcut(QStringLiteral("X")), PlatformWords::shortcut(QStringLiteral("V")),
                 PlatformWords::fileManager, PlatformWords::shortcut(QStringLiteral("Q")));
    case PermissionID::screenRecording:
        return QStringLiteral("Needed only when you copy text from the screen (OCR). The captured area is processed "
                              "on this %1 and discarded.")
            .arg(PlatformWords::computer);
    case PermissionID::calendars:
        return QStringLiteral("Shows your agenda and meeting countdowns with a Join button. Events stay on this %1.")
            .arg(PlatformWords::computer);
    case PermissionID::reminders:
        return QStringLiteral("Shows reminders that are due and lets you complete or add them from the notch.");
    case PermissionID::microphone:
        return QStringLiteral("Shows a live microphone level in the Audio tab when you click Show level, and lets "
                              "you talk to your notch pet. Sound is never recorded or saved.");
    case PermissionID::speechRecognition:
        return QStringLiteral(
                   "Turns what you say to your notch pet into text, on this %1 only. Nothing is recorded or sent.")
            .arg(PlatformWords::computer);
    case PermissionID::systemAudioRecording:
        return QStringLiteral("Lets the App mixer set each app's volume in the Audio tab, and Media's real-time "
                              "visualizer follow the music's loudness. Nothing is recorded or saved.");
    case PermissionID::camera:
        return QStringLiteral(
            "Shows a mirror so you can check yourself before a call. Only on while the camera tab is open.");
    case PermissionID::fullDiskAccess:
        return QStringLiteral(
                   "Lets Quendle read new iMessages so they can appear in the notch. Read-only; nothing leaves your %1.")
            .arg(PlatformWords::computer);
    case PermissionID::contacts:
        return QStringLiteral("Shows the sender's name and photo on message cards. Contacts never leave this %1.")
            .arg(PlatformWords::computer);
    case PermissionID::automation:
        return QStringLiteral(
                   "Lets Quendle ask %1 to move the files you cut, save pasted images and empty the Trash; ask System "
                   "Events to switch Dark mode and show or hide desktop icons; control Music/Spotify, open projects in "
                   "your terminal, bring an agent's exact terminal window to the front and send replies through "
                   "Messages. %2 asks once for each app.")
            .arg(PlatformWords::fileManager, PlatformWords::capitalized(PlatformWords::system));
    case PermissionID::notifications:
        return QStringLiteral(
            "Lets Quendle also send a %1 notification for alerts you choose (e.g. CI failed, agent finished).")
            .arg(PlatformWords::desktop);
    case PermissionID::location:
        return QStringLiteral(
            "Picks the weather for where you are (you can type a city instead). Used only for weather and Wi-Fi name.");
    }
    return {};
}

} // namespace quendle
