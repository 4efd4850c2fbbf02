#pragma once

#include "WembrelCore/keepawake/SleepEvents.h"

#include <QObject>
#include <QTimer>

#include <optional>

namespace quendle {

// Sleep and wake from logind's PrepareForSleep, the lid from its LidClosed
// property (logind announces no change of it, so it is asked every few
// seconds without blocking), power-source changes from UPower, displays from
// Qt's screens and the heat from the kernel's thermal zones.
class LogindSleepEvents : public QObject, public SleepEvents {
    Q_OBJECT
public:
    explicit LogindSleepEvents(QObject *parent = nullptr);
    ~LogindSleepEvents() override;

    void start(Handlers handlers) override;
    void stop() override;
    qint64 thermalState() const override;
    bool externalDisplayConnected() const override;

    // A connector name of a panel built into the machine ("eDP-1", "LVDS1", "DSI-1").
    static bool isBuiltInPanel(const QString &screenName);

    static constexpr int lidPollMs = 3000;

private slots:
    void prepareForSleep(bool start);
    void upowerChanged();

private:
    void pollLid();
    void screensChanged();

    Handlers m_handlers;
    bool m_started = false;
    std::optional<bool> m_lidClosed;
    QTimer m_lidTimer;
    QList<QMetaObject::Connection> m_screenConnections;
};

} // namespace quendle
