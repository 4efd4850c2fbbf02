#pragma once

#include "WembrelCore/app/LoginItemService.h"
#include "WembrelCore/foundation/GlobalQueue.h"
#include "WembrelCore/foundation/SerialQueue.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace quendle {

// The model behind the launch-at-login switch. Registration and status reads
// run off the main thread; only the answer to the newest request is applied.
class LaunchAtLogin : public QObject {
    Q_OBJECT
public:
    explicit LaunchAtLogin(LoginItemService &service, QObject *parent = nullptr)
        : QObject(parent), m_service(service)
    {
        runInBackground = [](std::function<void()> task) {
            GlobalQueue::async(GlobalQueue::Quality::userInitiated, std::move(task));
        };
    }

    // Where requests run; a background pool unless a test replaces it.
    std::function<void(std::function<void()>)> runInBackground;

    const std::optional<bool> &isEnabled() const { return m_isEnabled; }
    const std::optional<QString> &error() const { return m_error; }
    void setError(std::optional<QString> error);
    qint64 generation() const { return m_generation.current(); }

    void refresh();
    void setEnabled(bool wanted);

signals:
    void isEnabledChanged();
    void errorChanged();

private:
    void setIsEnabled(std::optional<bool> value);

    LoginItemService &m_service;
    std::optional<bool> m_isEnabled;
    std::optional<QString> m_error;
    WorkGeneration m_generation;
};

} // namespace quendle
