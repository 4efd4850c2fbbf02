#pragma once

#include "WembrelCore/secrets/SecretStore.h"

namespace quendle {

// The desktop's Secret Service through QtKeychain. Each call waits for its
// job in a local event loop.
class QtKeychainSecretStore : public SecretStore {
public:
    std::optional<QString> read(const QString &service, const QString &account) override;
    bool write(const QString &text, const QString &service, const QString &account) override;
    bool remove(const QString &service, const QString &account) override;
};

} // namespace quendle
