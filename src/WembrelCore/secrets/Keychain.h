#pragma once

#include <QString>

#include <optional>

namespace quendle {

// The desktop's secret store, one short text per service and account.
class SecretStore {
public:
    virtual ~SecretStore() = default;
    virtual std::optional<QString> read(const QString &service, const QString &account) = 0;
    // Replaces an existing item in place: a failed write leaves the old one.
    virtual bool write(const QString &text, const QString &service, const QString &account) = 0;
    // True when no such item is left afterwards.
    virtual bool remove(const QString &service, const QString &account) = 0;
};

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
