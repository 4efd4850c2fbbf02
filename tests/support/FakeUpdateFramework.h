#pragma once

#include "Wembrel/updates/AppUpdater.h"

#include <QWidget>

namespace quendle {

// An update framework that records what the updater asks of it.
class FakeUpdateFramework : public UpdateFramework {
public:
    struct Log {
        QString userAgent;
        int checks = 0;
        QList<bool> switchWrites;
    };

    FakeUpdateFramework(Log &log, bool automatic, std::optional<QString> startError = std::nullopt)
        : m_log(log), m_automatic(automatic), m_startError(std::move(startError))
    {
    }

    void setUserAgent(const QString &userAgent) override { m_log.userAgent = userAgent; }
    std::optional<QString> start() override { return m_startError; }
    bool automaticChecks() const override { return m_automatic; }
    void setAutomaticChecks(bool on) override
    {
        m_automatic = on;
        m_log.switchWrites.append(on);
    }
    void checkForUpdates() override { ++m_log.checks; }
    bool ownsWindow(const QWidget *window) const override { return window && window->objectName() == "updater"; }

private:
    Log &m_log;
    bool m_automatic;
    std::optional<QString> m_startError;
};

} // namespace quendle
