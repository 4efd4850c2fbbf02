#include "Wembrel/window/NotchKeyCodes.h"

#include "WembrelCore/notch/NotchKeyMap.h"

#include <QRegularExpression>

namespace quendle::NotchKeyCodes {

std::optional<std::uint16_t> fromQt(int key)
{
    using namespace NotchKeys::Code;
    switch (key) {
    case Qt::Key_Escape: return escape;
    case Qt::Key_E: return e;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return tab;
    case Qt::Key_Slash:
    case Qt::Key_Question: return slash;
    case Qt::Key_Left: return left;
    case Qt::Key_Right: return right;
    case Qt::Key_Down: return down;
    case Qt::Key_Up: return up;
    case Qt::Key_Return: return returnKey;
    case Qt::Key_Enter: return enter;
    case Qt::Key_Space: return space;
    case Qt::Key_Backspace: return deleteKey;
    case Qt::Key_Delete: return forwardDelete;
    case Qt::Key_PageUp: return std::uint16_t(116);
    case Qt::Key_PageDown: return std::uint16_t(121);
    case Qt::Key_Home: return std::uint16_t(115);
    case Qt::Key_End: return std::uint16_t(119);
    default: return std::nullopt;
    }
}

std::optional<int> digit(const QString &characters)
{
    static const QRegularExpression number(QStringLiteral("^[+-]?[0-9]+$"));
    if (!number.match(characters).hasMatch())
        return std::nullopt;
    bool ok = false;
    const int value = characters.toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

} // namespace quendle::NotchKeyCodes
