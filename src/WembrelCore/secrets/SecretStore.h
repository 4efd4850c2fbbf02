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

} // namespace quendle
