#include "DesignSystem/forms/FormRowStyle.h"

#include "DesignSystem/tokens/DSChrome.h"

namespace quendle {

QColor chromeToneColor(ChromeTone tone)
{
    switch (tone) {
    case ChromeTone::label: return DS::Chrome::label();
    case ChromeTone::secondaryLabel: return DS::Chrome::secondaryLabel();
    case ChromeTone::tertiaryLabel: return DS::Chrome::tertiaryLabel();
    case ChromeTone::error: return DS::Chrome::error();
    }
    return DS::Chrome::label();
}

FormRowStyle FormRowStyle::resolve(bool disabled, const std::optional<QString> &error, bool highlighted)
{
    FormRowStyle style;
    style.background = highlighted ? Background::searchHit : Background::none;
    if (disabled) {
        style.label = ChromeTone::tertiaryLabel;
    } else if (error) {
        style.help = ChromeTone::error;
        style.message = error;
    }
    return style;
}

} // namespace quendle
