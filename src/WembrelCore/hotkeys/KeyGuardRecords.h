#pragma once

#include "WembrelCore/hotkeys/QuitAppLists.h"
#include "WembrelCore/hotkeys/QuitHow.h"
#include "WembrelCore/hotkeys/QuitScope.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <mutex>
#include <optional>
#include <variant>

namespace quendle {

class SerialQueue;

// The frontmost application.
struct FrontApp {
    qint32 pid = 0;
    QString name;
    std::optional<QString> bundleID;
    friend bool operator==(const FrontApp &, const FrontApp &) = default;
};

// The quit protection's settings.
struct QuitSettings {
    bool on = false;
    QuitHow how = QuitHow::hold;
    QuitScope scope = QuitScope::all;
    QuitAppLists apps;
    int quitKeyCode = 12; // the Q key
    friend bool operator==(const QuitSettings &, const QuitSettings &) = default;
};

// Where the quit guard stands.
struct QuitGuard {
    struct Holding {
        FrontApp app;
        QDateTime until;
        friend bool operator==(const Holding &, const Holding &) = default;
    };
    struct Armed {
        FrontApp app;
        QDateTime until;
        friend bool operator==(const Armed &, const Armed &) = default;
    };
    struct Idle { friend bool operator==(const Idle &, const Idle &) = default; };
    struct Draining { friend bool operator==(const Draining &, const Draining &) = default; };
    using State = std::variant<Idle, Holding, Armed, Draining>;

    State state = Idle{};
    friend bool operator==(const QuitGuard &, const QuitGuard &) = default;
};

// What the key tap must do.
struct KeyTapMode {
    struct Swallow {
        bool pointer = false;
        friend bool operator==(const Swallow &, const Swallow &) = default;
    };
    struct None { friend bool operator==(const None &, const None &) = default; };
    struct Quit { friend bool operator==(const Quit &, const Quit &) = default; };

    std::variant<None, Swallow, Quit> value = None{};
    friend bool operator==(const KeyTapMode &, const KeyTapMode &) = default;
};

// Keeps exactly one key tap installed in the wanted mode.
class KeyTapLifecycle
{
public:
    KeyTapMode mode() const
    {
        std::lock_guard guard(m_lock);
        return m_current;
    }

protected:
    KeyTapMode m_current;
    mutable std::mutex m_lock;
};

// A cleaning-mode session: the keyboard is locked until Escape is held.
struct CleaningSession {
    QDateTime startedAt;
    std::optional<QDateTime> escDownAt;
    friend bool operator==(const CleaningSession &, const CleaningSession &) = default;
};

// Cleaning mode and its running session, if any.
struct CleaningMode {
    std::optional<CleaningSession> session;
    friend bool operator==(const CleaningMode &, const CleaningMode &) = default;
};

// Calls back at a wall-clock moment, also across sleep, on its own queue.
class WallClockDeadline
{
public:
    WallClockDeadline();
    ~WallClockDeadline();

    QString queueLabel() const;

protected:
    std::unique_ptr<SerialQueue> m_queue;
    std::mutex m_lock;
    std::optional<QDateTime> m_timer;
};

// The key guard's state: quit protection and cleaning mode.
class KeyGuardEngine
{
public:
    QuitSettings settings() const
    {
        std::lock_guard guard(m_lock);
        return m_settings;
    }

protected:
    QuitSettings m_settings;
    mutable std::mutex m_lock;
    std::optional<CleaningSession> m_cleaning;
    std::optional<FrontApp> m_front;
    std::optional<FrontApp> m_armedFor;
};

// One key event as the key guard sees it.
struct KeyGuardEvent {
    int keyCode = 0;
    bool down = false;
    std::optional<qint32> targetPID;
    friend bool operator==(const KeyGuardEvent &, const KeyGuardEvent &) = default;
};

// How far a file move has got.
struct MoveProgress {
    std::optional<double> fraction;
    std::optional<qint64> bytesTotal;
    friend bool operator==(const MoveProgress &, const MoveProgress &) = default;
};

// The files a cut-and-paste moves, and their total size when known.
struct MovePlan {
    QStringList sources;
    QString destination;
    std::optional<qint64> totalBytes;
    friend bool operator==(const MovePlan &, const MovePlan &) = default;
};

// Moves files; a cancel stops it between files.
struct FileMover {
    bool cancelled = false;
    friend bool operator==(const FileMover &, const FileMover &) = default;
};

namespace FinderFocus {

// The focused element of the file manager.
struct Element {
    QString role;
    std::optional<QString> subrole;
    friend bool operator==(const Element &, const Element &) = default;
};

} // namespace FinderFocus

namespace ShortcutGuide {

// The facts of the place the shortcut card describes.
struct State {
    int surfaceCount = 5;
    bool focusable = true;
    bool moduleReady = true;
    bool homeEditing = false;
    bool toolboxLauncher = true;
    int toolboxRecents = 0;
    bool codeList = true;
    bool clipboardPreview = false;
    int previewPages = 0;
    bool clipboardSaved = false;
    friend bool operator==(const State &, const State &) = default;
};

// One group of the card, its lines already turned into key cap texts.
struct Resolved {
    struct Line {
        QString title;
        QStringList caps;
        friend bool operator==(const Line &, const Line &) = default;
    };
    QString title;
    QList<Line> lines;
    std::optional<QString> hint;
    friend bool operator==(const Resolved &, const Resolved &) = default;
};

} // namespace ShortcutGuide

} // namespace quendle
