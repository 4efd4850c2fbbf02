#include "WembrelCore/onboarding/ShortcutTile.h"

#include "WembrelCore/foundation/GraphemeText.h"

namespace quendle {

namespace {
bool isBlank(const QString &text)
{
    for (const QChar c : text) {
        if (c != u' ' && c != u'\t')
            return false;
    }
    return true;
}
} // namespace

const QString &ShortcutTile::defaultSymbol()
{
    static const QString symbol = QStringLiteral("square.on.square");
    return symbol;
}

const QStringList &ShortcutTile::symbols()
{
    static const QStringList list{
        QStringLiteral("square.on.square"), QStringLiteral("sunrise.fill"),  QStringLiteral("clock.fill"),
        QStringLiteral("photo.on.rectangle"), QStringLiteral("paperplane.fill"), QStringLiteral("music.note"),
        QStringLiteral("envelope.fill"),    QStringLiteral("doc.text.fill"), QStringLiteral("checklist"),
        QStringLiteral("house.fill"),       QStringLiteral("car.fill"),      QStringLiteral("bolt.fill"),
    };
    return list;
}

const QStringList &ShortcutTile::colors()
{
    static const QStringList list{
        QStringLiteral("#FF9F0A"), QStringLiteral("#0A84FF"), QStringLiteral("#30D158"), QStringLiteral("#BF5AF2"),
        QStringLiteral("#FF375F"), QStringLiteral("#64D2FF"), QStringLiteral("#FFD60A"),
    };
    return list;
}

bool ShortcutTile::isValid() const
{
    if (isBlank(name) || GraphemeText::count(name) > 120)
        return false;
    if (!symbols().contains(symbol))
        return false;
    return !hex || hex->isEmpty() || colors().contains(*hex);
}

QJsonObject ShortcutTile::toJson() const
{
    QJsonObject object{{QStringLiteral("name"), name}, {QStringLiteral("symbol"), symbol}};
    if (hex)
        object.insert(QStringLiteral("hex"), *hex);
    return object;
}

std::optional<ShortcutTile> ShortcutTile::fromJson(const QJsonObject &object)
{
    const QJsonValue name = object.value(QLatin1StringView("name"));
    const QJsonValue symbol = object.value(QLatin1StringView("symbol"));
    const QJsonValue hex = object.value(QLatin1StringView("hex"));
    if (!name.isString() || !symbol.isString())
        return std::nullopt;
    ShortcutTile tile{name.toString(), symbol.toString(), std::nullopt};
    if (!hex.isUndefined() && !hex.isNull()) {
        if (!hex.isString())
            return std::nullopt;
        tile.hex = hex.toString();
    }
    return tile;
}

} // namespace quendle
