#include "WembrelCore/network/CloudflareDNS.h"

#include "WembrelCore/foundation/GraphemeText.h"

namespace quendle::CloudflareDNS {

const QStringList &servers()
{
    static const QStringList addresses{
        QStringLiteral("1.1.1.1"),
        QStringLiteral("1.0.0.1"),
        QStringLiteral("2606:4700:4700::1111"),
        QStringLiteral("2606:4700:4700::1001"),
    };
    return addresses;
}

bool safeService(const QString &name, const QStringList &listed)
{
    if (name.isEmpty() || !listed.contains(name) || GraphemeText::count(name) > 64)
        return false;
    for (const QChar c : name) {
        if (c.category() == QChar::Other_Control || c == u'\'' || c == u'"' || c == u'\\')
            return false;
    }
    return true;
}

} // namespace quendle::CloudflareDNS
