#pragma once

#include <QColor>
#include <QString>
#include <optional>

namespace quendle {

// The four text tones of the settings chrome.
enum class ChromeTone { label, secondaryLabel, tertiaryLabel, error };

// The chrome colour a tone stands for.
QColor chromeToneColor(ChromeTone tone);

// The look of one form row, derived from its disabled, error and highlighted states.
struct FormRowStyle {
    enum class Background { none, searchHit };

    ChromeTone label = ChromeTone::label;
    // The tone of the line under the label: the message when there is one, else the help.
    ChromeTone help = ChromeTone::secondaryLabel;
    Background background = Background::none;
    // Shown in place of the help text (the row's error).
    std::optional<QString> message;

    // A disabled row never shows its error; a highlighted row keeps its tones.
    static FormRowStyle resolve(bool disabled, const std::optional<QString> &error, bool highlighted);

    friend bool operator==(const FormRowStyle &, const FormRowStyle &) = default;
};

} // namespace quendle
