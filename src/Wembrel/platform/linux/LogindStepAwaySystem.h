#pragma once

#include "WembrelCore/keepawake/StepAwaySystem.h"

#include <QDBusMessage>
#include <QObject>
#include <QString>
#include <QVariantMap>

namespace quendle {

// Step away on a logind desktop: the session's Lock call and LockedHint (with
// the desktop's screen saver as a second witness), PrepareForSleep for sleep
// and wake, UPower for power changes, Qt's network information, the screens'
// connector names and the user's own processes under /proc.
class LogindStepAwaySystem : public QObject, public StepAwaySystem {
    Q_OBJECT
public:
    explicit LogindStepAwaySystem(QObject *parent = nullptr);
    ~LogindStepAwaySystem() override;

    void setHandlers(Handlers handlers) override;
    bool lockCallPresent() override;
    bool lockScreen() override;
    std::optional<bool> screenLocked() override;
    bool networkUp() override;
    std::optional<QList<bool>> displaysBuiltIn() override;
    int screenCount() override;
    std::optional<double> idleSeconds() override;
    std::optional<QStringList> runningNames() override;

    // A connector name of a built-in panel ("eDP-1", "LVDS1", "DSI-1").
    static bool builtInConnector(const QString &name);
    // Command names of the processes under `procRoot` owned by `uid`.
    static QStringList processNames(const QString &procRoot, uint uid);

private slots:
    void sessionPropertiesChanged(const QString &interface, const QVariantMap &changed, const QStringList &invalidated);
    void screenSaverActiveChanged(bool active);
    void prepareForSleep(bool start);
    void powerPropertiesChanged(const QString &interface, const QVariantMap &changed, const QStringList &invalidated);

private:
    QString sessionPath();
    std::optional<QVariant> sessionProperty(const QString &name);
    void lockedChanged(bool locked);

    Handlers m_handlers;
    QString m_sessionPath;
    bool m_resolved = false;
    std::optional<bool> m_lastLocked;
};

} // namespace quendle
