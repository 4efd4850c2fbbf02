#include "Wembrel/alerts/DesktopAlertCenterHost.h"

#include "Wembrel/app/DesktopOpener.h"
#include "Wembrel/app/NotchAccess.h"

#include <QApplication>
#include <QFileInfo>

namespace quendle {

DesktopAlertCenterHost::DesktopAlertCenterHost(NotchAccess *notch, DesktopOpener &opener)
    : m_notch(notch), m_opener(opener)
{
}

void DesktopAlertCenterHost::openModule(const QString &moduleID)
{
    if (m_notch)
        m_notch->openModule(moduleID);
}

std::optional<QString> DesktopAlertCenterHost::containerID(const QString &) { return std::nullopt; }

void DesktopAlertCenterHost::showContainer(const QString &) { openModule(QStringLiteral("docker")); }

bool DesktopAlertCenterHost::startTimer(int) { return false; }

bool DesktopAlertCenterHost::showRemovedApp(const QString &) { return false; }

void DesktopAlertCenterHost::revealFiles(const QList<QUrl> &files)
{
    if (files.isEmpty())
        return;
    m_opener.openUrl(QUrl::fromLocalFile(QFileInfo(files.first().toLocalFile()).absolutePath()));
}

void DesktopAlertCenterHost::beep() { QApplication::beep(); }

void DesktopAlertCenterHost::openURL(const QUrl &url) { m_opener.openUrl(url); }

void DesktopAlertCenterHost::openTerminal() { m_opener.openTerminal(); }

void DesktopAlertCenterHost::openAwaySummary() { openModule(QStringLiteral("keepAwake")); }

void DesktopAlertCenterHost::requestFinderAutomation() {}

} // namespace quendle
