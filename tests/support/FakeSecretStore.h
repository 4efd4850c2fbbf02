#pragma once

#include "WembrelCore/secrets/SecretStore.h"

#include <QHash>
#include <QPair>

namespace quendle {

// Secrets in a table; `failWrites` makes every write fail and keep what is there.
class FakeSecretStore : public SecretStore {
public:
    QHash<QPair<QString, QString>, QString> items;
    bool failWrites = false;
    int calls = 0;

    std::optional<QString> read(const QString &service, const QString &account) override
    {
        ++calls;
        const auto it = items.constFind({service, account});
        if (it == items.constEnd())
            return std::nullopt;
        return *it;
    }
    bool write(const QString &text, const QString &service, const QString &account) override
    {
        ++calls;
        if (failWrites)
            return false;
        items.insert({service, account}, text);
        return true;
    }
    bool remove(const QString &service, const QString &account) override
    {
        ++calls;
        items.remove({service, account});
        return true;
    }
};

} // namespace quendle
