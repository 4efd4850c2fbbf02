#include "WembrelCore/vitals/LidFlags.h"

namespace quendle::LidFlags {

bool flag(const QString &key, std::optional<bool> closed, const std::optional<QString> &handleLidSwitch)
{
    if (key == lidClosed)
        return closed.value_or(false);
    if (key == lidCausesSleep) {
        if (!handleLidSwitch)
            return false;
        static const QStringList sleeping{QStringLiteral("suspend"), QStringLiteral("hibernate"),
                                          QStringLiteral("hybrid-sleep"), QStringLiteral("suspend-then-hibernate")};
        return sleeping.contains(*handleLidSwitch);
    }
    return false;
}

} // namespace quendle::LidFlags
