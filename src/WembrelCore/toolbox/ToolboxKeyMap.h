#pragma once

#include <QString>

#include <optional>

namespace quendle {

// Keys the toolbox launcher answers before the notch's general key handling.
namespace ToolboxKeys {

struct Action {
    enum class Kind { openRecent, search };
    Kind kind = Kind::search;
    int recent = 0; // 1-based position, for openRecent

    static Action openRecent(int position) { return {Kind::openRecent, position}; }
    static Action search() { return {Kind::search, 0}; }

    friend bool operator==(const Action &, const Action &) = default;
};

inline const QString searchKey = QStringLiteral("/");

std::optional<Action> action(const QString &characters, bool command, bool editingText, bool launcher, int recents);

} // namespace ToolboxKeys

// Keys the code projects screen answers: open the focused project, go back.
namespace CodeKeys {

enum class Action { open, back };

// The one-character texts the platform's key events carry for these keys.
inline const QString right = QString(QChar(0xF703));
inline const QString left = QString(QChar(0xF702));
inline const QString escape = QString(QChar(0x1B));

std::optional<Action> action(const QString &characters, bool command, bool editingText, bool list,
                             bool focusedProject, bool backByArrow);

// The characters of a key as the table reads them, from a Qt key event's key
// (a Qt::Key value) and text: X11 sends no text for the arrow keys.
QString characters(int qtKey, const QString &text);

} // namespace CodeKeys
} // namespace quendle
