#include "WembrelCore/runtime/RuntimeLinks.h"

namespace quendle::RuntimeLinks {

const QSet<QString> &dimGroups()
{
    static const QSet<QString> groups{QStringLiteral("servers"), QStringLiteral("ports"), QStringLiteral("cts")};
    return groups;
}

HoverElement server(int port)
{
    const QString p = QString::number(port);
    return HoverElement::make(QStringLiteral("srv.") + p, {QStringLiteral("srv:") + p},
                              QStringLiteral("srv:%1 port:%1 ctp:%1").arg(p), QStringLiteral("servers"));
}

HoverElement container(const QString &name, const QList<int> &ports)
{
    QSet<QString> entities{QStringLiteral("ct:") + name};
    QStringList pairs;
    for (int port : ports) {
        const QString p = QString::number(port);
        entities.insert(QStringLiteral("ctp:") + p);
        pairs.append(QStringLiteral("srv:%1 port:%1").arg(p));
    }
    const QString links = QStringLiteral("ct:") + name + QLatin1Char(' ') + pairs.join(QLatin1Char(' '));
    return HoverElement::make(QStringLiteral("ct.") + name, entities, links, QStringLiteral("cts"));
}

} // namespace quendle::RuntimeLinks
