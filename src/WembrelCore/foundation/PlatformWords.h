#pragma once

#include <QString>
#include <QStringList>

namespace quendle {

// The words texts use for the platform they run on: the machine, the system,
// its file manager, its settings, its keys. Texts written once in the
// platform's neutral terms read as a user of this desktop expects.
namespace PlatformWords {

// The machine itself, as in "your computer", "this computer".
inline const QString computer = QStringLiteral("computer");
// The operating system when it acts, as in "the system asks once".
inline const QString system = QStringLiteral("the system");
// The system's name as a label ("System: 6.1") and as an attribute ("a
// desktop notification").
inline const QString systemLabel = QStringLiteral("System");
inline const QString desktop = QStringLiteral("desktop");
// The file manager: its name on buttons and labels ("Show in Files"), and in prose.
inline const QString files = QStringLiteral("Files");
inline const QString fileManager = QStringLiteral("the file manager");
// The desktop's settings.
inline const QString settings = QStringLiteral("Settings");
// Where the programs started at login are listed.
inline const QString startupApps = QStringLiteral("Startup Applications");
// The modifier that stands for Command (Ctrl) and the one for Control (Super).
inline const QString commandKey = QStringLiteral("Ctrl");
inline const QString superKey = QStringLiteral("Super");
// The desktop's lock-screen keys.
inline const QString lockScreenKeys = QStringLiteral("Super+L");

// The command modifier and a key: shortcut("Q") is "Ctrl+Q".
QString shortcut(const QString &key);
// A combination written in modifier glyphs, as this desktop writes it:
// "⇧⌘V" is "Ctrl+Shift+V", "⌥Space" is "Alt+Space", "⌘↩" is "Ctrl+Enter".
QString keys(const QString &glyphs);
// A place in the settings: settingsPath({"Privacy", "Camera"}) is
// "Settings › Privacy › Camera".
QString settingsPath(const QStringList &pages);
// The first letter raised, for a word that starts a sentence ("The system").
// Inline, so that the closed-lid kit can use the constants without the core.
inline QString capitalized(const QString &text)
{
    return text.isEmpty() ? text : text.at(0).toUpper() + text.mid(1);
}

} // namespace PlatformWords

} // namespace quendle
