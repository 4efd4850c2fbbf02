#pragma once

#include "WembrelCore/secrets/SecretStore.h"

#include <QString>

#include <optional>

namespace quendle {

// The app's own secrets. Only the release build touches the store; other
// builds read nothing and write nothing.
class Keychain {
public:
    static inline const QString telegramService = QStringLiteral("com.wembrel.telegram");
    static inline const QString tokenAccount = QStringLiteral("token");
    static inline const QString chatAccount = QStringLiteral("chat");

    Keychain(SecretStore &store, bool allowed) : m_store(store), m_allowed(allowed) {}
    // Allowed exactly in the release build.
    explicit Keychain(SecretStore &store);

    bool allowed() const { return m_allowed; }
    std::optional<QString> read(const QString &service, const QString &account) const;
    bool write(const QString &text, const QString &service, const QString &account) const;
    bool remove(const QString &service, const QString &account) const;

private:
    SecretStore &m_store;
    bool m_allowed;
};

} // namespace quendle
