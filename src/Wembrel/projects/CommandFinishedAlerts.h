#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace quendle {

class ModuleContext;
class SettingObserver;
struct CommandFinished;
struct EventRequest;

// Tells the user a long shell command finished: takes the "cmd-" files of the
// inbox while the shell hook setting is on and raises one alert per command
// within the inbox's rate limit. Main thread.
class CommandFinishedAlerts : public QObject {
    Q_OBJECT
public:
    struct Options {
        // Where the alerts go; none: the module context's delivery, with a
        // button that brings back the command's terminal.
        std::function<void(const EventRequest &)> deliver;
        // The frontmost application's bundle identifier; none: not known (this
        // system names no applications by bundle, so command alerts always go out).
        std::function<std::optional<QString>()> frontmostApp;
    };

    // Registers with the context's inbox, when it has one, and follows the setting.
    explicit CommandFinishedAlerts(ModuleContext &context, Options options = {}, QObject *parent = nullptr);
    ~CommandFinishedAlerts() override;

    // One finished command: its last-event mark and, unless kept quiet, its alert.
    void handle(const CommandFinished &command);

private:
    ModuleContext &m_ctx;
    Options m_options;
    SettingObserver *m_setting = nullptr;
};

} // namespace quendle
