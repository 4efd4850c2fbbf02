#include "WembrelCore/hotkeys/KeyCombo.h"

#include "WembrelCore/foundation/PlatformWords.h"
#include "WembrelCore/hotkeys/KeyCodes.h"
#include "WembrelCore/settings/SettingCodec.h"

#include <QSet>

namespace quendle {

namespace {
constexpr KeyModifiers controlOption = KeyModifiers::control() | KeyModifiers::option();
constexpr KeyModifiers controlShift = KeyModifiers::control() | KeyModifiers::shift();
} // namespace

const KeyCombo KeyCombo::openNotch{45, controlOption};
const KeyCombo KeyCombo::palette{49, KeyModifiers::option()};
const KeyCombo KeyCombo::clipboard{9, KeyModifiers::shift() | KeyModifiers::command()};
const KeyCombo KeyCombo::ocr{31, controlShift};
const KeyCombo KeyCombo::colorPicker{8, controlShift};
const KeyCombo KeyCombo::quiet{12, controlOption};
const KeyCombo KeyCombo::muteMics{46, controlOption};
const KeyCombo KeyCombo::switchOutput{31, controlOption};

QString KeyCombo::display() const
{
    const std::optional<QString> name = KeyCodes::name(keyCode);
    QString key;
    if (!name)
        key = QStringLiteral("?");
    else if (*name == QLatin1StringView("space"))
        key = QStringLiteral("Space");
    else if (*name == QLatin1StringView("return"))
        key = QChar(0x21A9);
    else if (*name == QLatin1StringView("escape"))
        key = QChar(0x238B);
    else if (*name == QLatin1StringView("tab"))
        key = QChar(0x21E5);
    else if (*name == QLatin1StringView("delete"))
        key = QChar(0x232B);
    else if (*name == QLatin1StringView("left"))
        key = QChar(0x2190);
    else if (*name == QLatin1StringView("right"))
        key = QChar(0x2192);
    else if (*name == QLatin1StringView("up"))
        key = QChar(0x2191);
    else if (*name == QLatin1StringView("down"))
        key = QChar(0x2193);
    else
        key = name->toUpper();
    // Shown in this desktop's words: "Ctrl+Shift+V", not the glyphs.
    return PlatformWords::keys(modifiers.glyphs() + key);
}

QString KeyCombo::stringValue() const
{
    QStringList parts;
    if (modifiers.rawValue & KeyModifiers::controlBit)
        parts << QStringLiteral("ctrl");
    if (modifiers.rawValue & KeyModifiers::optionBit)
        parts << QStringLiteral("option");
    if (modifiers.rawValue & KeyModifiers::shiftBit)
        parts << QStringLiteral("shift");
    if (modifiers.rawValue & KeyModifiers::commandBit)
        parts << QStringLiteral("cmd");
    parts << KeyCodes::name(keyCode).value_or(QStringLiteral("?"));
    return parts.join(u'+');
}

bool KeyCombo::isAllowedGlobal() const
{
    static const QSet<QString> reserved{
        "cmd+c",       "cmd+v",       "cmd+x",      "cmd+z",     "shift+cmd+z",       "cmd+a",      "cmd+q",
        "cmd+w",       "cmd+s",       "cmd+tab",    "cmd+space", "cmd+h",             "cmd+m",      "cmd+n",
        "cmd+o",       "cmd+p",       "cmd+f",      "cmd+t",     "cmd+`",             "cmd+,",      "shift+cmd+3",
        "shift+cmd+4", "shift+cmd+5", "ctrl+cmd+q", "option+cmd+escape",
    };
    if (!KeyCodes::name(keyCode))
        return false;
    const quint8 required = KeyModifiers::controlBit | KeyModifiers::optionBit | KeyModifiers::commandBit;
    if ((modifiers.rawValue & required) == 0)
        return false;
    return !reserved.contains(stringValue());
}

QJsonObject KeyCombo::toJson() const
{
    return {{QStringLiteral("keyCode"), qint64(keyCode)}, {QStringLiteral("modifiers"), int(modifiers.rawValue)}};
}

std::optional<KeyCombo> KeyCombo::fromJson(const QJsonObject &object)
{
    const auto code = detail::integerFromJson<quint32>(object.value(QLatin1StringView("keyCode")));
    const auto raw = detail::integerFromJson<quint8>(object.value(QLatin1StringView("modifiers")));
    if (!code || !raw)
        return std::nullopt;
    return KeyCombo{*code, KeyModifiers{*raw}};
}

} // namespace quendle
