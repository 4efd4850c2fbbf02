#pragma once

#include "WembrelCore/hotkeys/KeyModifiers.h"

#include <QJsonObject>

#include <optional>

namespace quendle {

// A keyboard shortcut: a virtual key code (the ANSI layout's numbering) and
// the modifiers held with it.
struct KeyCombo {
    quint32 keyCode = 0;
    KeyModifiers modifiers;

    // The defaults of the hot-key settings.
    static const KeyCombo openNotch;
    static const KeyCombo palette;
    static const KeyCombo clipboard;
    static const KeyCombo ocr;
    static const KeyCombo colorPicker;
    static const KeyCombo quiet;
    static const KeyCombo muteMics;
    static const KeyCombo switchOutput;

    // The text shown for the combination, in this desktop's words: modifiers, then the key ("Super+Alt+N", "Alt+Space").
    QString display() const;
    // The text form: "ctrl", "option", "shift", "cmd" as held, then the key's name or "?", joined with "+".
    QString stringValue() const;
    // Whether it may be registered as a global shortcut: a named key, at least one of
    // control, option and command, and none of the system's everyday shortcuts.
    bool isAllowedGlobal() const;

    // {"keyCode": n, "modifiers": raw byte}
    QJsonObject toJson() const;
    static std::optional<KeyCombo> fromJson(const QJsonObject &object);

    friend bool operator==(const KeyCombo &, const KeyCombo &) = default;
};

} // namespace quendle
