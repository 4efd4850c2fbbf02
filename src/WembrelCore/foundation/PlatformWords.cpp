#include "WembrelCore/foundation/PlatformWords.h"

namespace quendle::PlatformWords {

QString shortcut(const QString &key)
{
    return commandKey + QLatin1Char('+') + key;
}

QString keys(const QString &glyphs)
{
    bool command = false;
    bool control = false;
    bool option = false;
    bool shift = false;
    qsizetype at = 0;
    for (; at < glyphs.size(); ++at) {
        const char16_t c = glyphs.at(at).unicode();
        if (c == u'\u2318')
            command = true;
        else if (c == u'\u2303')
            control = true;
        else if (c == u'\u2325')
            option = true;
        else if (c == u'\u21E7')
            shift = true;
        else
            break;
    }
    QString key = glyphs.mid(at);
    if (key == u"\u21A9")
        key = QStringLiteral("Enter");
    else if (key == u"\u238B")
        key = QStringLiteral("Esc");
    else if (key == u"\u21E5")
        key = QStringLiteral("Tab");
    else if (key == u"\u232B")
        key = QStringLiteral("Backspace");
    QStringList parts;
    if (command)
        parts << commandKey;
    if (control)
        parts << superKey;
    if (option)
        parts << QStringLiteral("Alt");
    if (shift)
        parts << QStringLiteral("Shift");
    if (!key.isEmpty())
        parts << key;
    return parts.join(QLatin1Char('+'));
}

QString settingsPath(const QStringList &pages)
{
    return (QStringList { settings } + pages).join(QStringLiteral(" \u203A "));
}

} // namespace quendle::PlatformWords
