#pragma once

#include <QtGlobal>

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

    friend constexpr KeyModifiers operator|(KeyModifiers a, KeyModifiers b) { return {quint8(a.rawValue | b.rawValue)}; }
    friend constexpr KeyModifiers operator&(KeyModifiers a, KeyModifiers b) { return {quint8(a.rawValue & b.rawValue)}; }
    friend constexpr bool operator==(KeyModifiers, KeyModifiers) = default;
};

} // namespace quendle
