#pragma once

#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

namespace quendle {

// What the inbox actions reach outside the alert centre: modules, the panel,
// the desktop. The app provides it; tests record the calls.
class AlertCenterHost {
public:
    virtual ~AlertCenterHost() = default;

    virtual void openModule(const QString &moduleID) = 0;
    // The id of the Docker module's container of that name, when the Docker
    // and dev-servers modules run and list it; none sends the user to Docker.
    virtual std::optional<QString> containerID(const QString &name) = 0;
    // Selects the container in the dev-servers module and opens its detail.
    virtual void showContainer(const QString &containerID) = 0;
    // False when the timers module is off or missing.
    virtual bool startTimer(int minutes) = 0;
    // False when the disk module is off or missing.
    virtual bool showRemovedApp(const QString &appID) = 0;
    // Brings the app to the front and shows the files in the file manager.
    virtual void revealFiles(const QList<QUrl> &files) = 0;
    virtual void beep() = 0;
    // Brings the app to the front and opens the page or the meeting.
    virtual void openURL(const QUrl &url) = 0;
    virtual void openTerminal() = 0;
    virtual void openAwaySummary() = 0;
    virtual void requestFinderAutomation() = 0;
};

} // namespace quendle
