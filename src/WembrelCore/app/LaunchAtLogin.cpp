#include "WembrelCore/app/LaunchAtLogin.h"

namespace quendle {

void LaunchAtLogin::setIsEnabled(std::optional<bool> value)
{
    if (value != m_isEnabled) {
        m_isEnabled = value;
        emit isEnabledChanged();
    }
}

void LaunchAtLogin::setError(std::optional<QString> error)
{
    if (error != m_error) {
        m_error = std::move(error);
        emit errorChanged();
    }
}

void LaunchAtLogin::refresh()
{
    const qint64 generation = ++m_generation;
    LoginItemService *service = &m_service;
    runInBackground([this, service, generation] {
        const bool enabled = service->status() == LoginItemService::Status::enabled;
        QMetaObject::invokeMethod(
            this,
            [this, generation, enabled] {
                if (generation == m_generation)
                    setIsEnabled(enabled);
            },
            Qt::QueuedConnection);
    });
}

void LaunchAtLogin::setEnabled(bool wanted)
{
    setIsEnabled(wanted);
    setError(std::nullopt);
    const qint64 generation = ++m_generation;
    LoginItemService *service = &m_service;
    runInBackground([this, service, generation, wanted] {
        const std::optional<QString> failure = wanted ? service->registerItem() : service->unregisterItem();
        const bool enabled = service->status() == LoginItemService::Status::enabled;
        std::optional<QString> message;
        if (failure)
            message = QStringLiteral("Could not change the login item: ") + *failure;
        QMetaObject::invokeMethod(
            this,
            [this, generation, enabled, message] {
                if (generation != m_generation)
                    return;
                setIsEnabled(enabled);
                setError(message);
            },
            Qt::QueuedConnection);
    });
}

} // namespace quendle
