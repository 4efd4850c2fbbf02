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
    m_generation.advance();
    LoginItemService *service = &m_service;
    runInBackground(SerialQueue::delivering(
        this, &m_generation, [service] { return service->status() == LoginItemService::Status::enabled; },
        [this](bool enabled) { setIsEnabled(enabled); }));
}

void LaunchAtLogin::setEnabled(bool wanted)
{
    setIsEnabled(wanted);
    setError(std::nullopt);
    m_generation.advance();
    LoginItemService *service = &m_service;
    runInBackground(SerialQueue::delivering(
        this, &m_generation,
        [service, wanted] {
            const std::optional<QString> failure = wanted ? service->registerItem() : service->unregisterItem();
            const bool enabled = service->status() == LoginItemService::Status::enabled;
            std::optional<QString> message;
            if (failure)
                message = QStringLiteral("Could not change the login item: ") + *failure;
            return std::pair(enabled, message);
        },
        [this](const std::pair<bool, std::optional<QString>> &result) {
            setIsEnabled(result.first);
            setError(result.second);
        }));
}

} // namespace quendle
