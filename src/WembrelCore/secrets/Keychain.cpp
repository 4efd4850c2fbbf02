#include "WembrelCore/secrets/Keychain.h"

#include "WembrelCore/foundation/BuildInfo.h"

namespace quendle {

Keychain::Keychain(SecretStore &store) : Keychain(store, BuildInfo::isRelease) {}

std::optional<QString> Keychain::read(const QString &service, const QString &account) const
{
    if (!m_allowed)
        return std::nullopt;
    return m_store.read(service, account);
}

bool Keychain::write(const QString &text, const QString &service, const QString &account) const
{
    // No delete first: the old item stays until the new one is stored.
    return m_allowed && m_store.write(text, service, account);
}

bool Keychain::remove(const QString &service, const QString &account) const
{
    return m_allowed && m_store.remove(service, account);
}

} // namespace quendle
