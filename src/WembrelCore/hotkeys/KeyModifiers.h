#pragma once

#include <QString>

namespace quendle {

// The modifier keys held with a key, as a small bit set. Bits 16 to 128 mean
// nothing but are kept as read.
struct KeyModifiers {
    quint8 rawValue = 0;

    static constexpr quint8 controlBit = 1;
    static constexpr quint8 optionBit = 2;
    static constexpr quint8 shiftBit = 4;
    static constexpr quint8 commandBit = 8;

    static constexpr KeyModifiers control() { return {controlBit}; }
    static constexpr KeyModifiers option() { return {optionBit}; }
    static constexpr KeyModifiers shift() { return {shiftBit}; }
    static constexpr KeyModifiers command() { return {commandBit}; }

    constexpr bool contains(KeyModifiers other) const { return (rawValue & other.rawValue) == other.rawValue; }
    constexpr bool isEmpty() const { return rawValue == 0; }

    // The glyphs of the held modifiers, always in the order control, option, shift, command.
    QString glyphs() const
    {
        QString out;
        if (rawValue & controlBit)
            out += QChar(0x2303);
        if (rawValue & optionBit)
            out += QChar(0x2325);
        if (rawValue & shiftBit)
            out += QChar(0x21E7);
        if (rawValue & commandBit)
            out += QChar(0x2318);
        return out;
    }

    friend constexpr KeyModifiers operator|(KeyModifiers a, KeyModifiers b) { return {quint8(a.rawValue | b.rawValue)}; }
    friend constexpr KeyModifiers operator&(KeyModifiers a, KeyModifiers b) { return {quint8(a.rawValue & b.rawValue)}; }
    friend constexpr bool operator==(KeyModifiers, KeyModifiers) = default;
};

} // namespace quendle
