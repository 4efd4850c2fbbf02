#pragma once

#include "Wembrel/alerts/AlertCenterHost.h"

#include <QPointer>

namespace quendle {

class DesktopOpener;
class NotchAccess;

// The inbox actions in this build: modules open in the notch, pages and the
// terminal through the desktop. Containers, timers and removed apps are not
// reachable from here yet, so those actions open their module, as they do when
// the module is off; file reveals open the first file's folder (the desktop has
// no call to select files); Finder automation does not exist on Linux.
class DesktopAlertCenterHost : public AlertCenterHost {
public:
    DesktopAlertCenterHost(NotchAccess *notch, DesktopOpener &opener);

    void openModule(const QString &moduleID) override;
    std::optional<QString> containerID(const QString &name) override;
    void showContainer(const QString &containerID) override;
    bool startTimer(int minutes) override;
    bool showRemovedApp(const QString &appID) override;
    void revealFiles(const QList<QUrl> &files) override;
    void beep() override;
    void openURL(const QUrl &url) override;
    void openTerminal() override;
    void openAwaySummary() override;
    void requestFinderAutomation() override;

private:
    QPointer<NotchAccess> m_notch;
    DesktopOpener &m_opener;
};

} // namespace quendle
