#include "hotkeys/KeyCombo.h"

#include "settings/SettingCodec.h"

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
