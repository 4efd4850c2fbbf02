#include "DesignSystem/tokens/DSChrome.h"

#include <QGuiApplication>
#include <QPalette>
#include <optional>

#include "DesignSystem/tokens/DSColor.h"
#include "DesignSystem/tokens/DSFont.h"

namespace quendle::DS::Chrome {

namespace {
std::optional<QPalette> &overridePalette()
{
    static std::optional<QPalette> p;
    return p;
}

QPalette palette() { return overridePalette().value_or(QGuiApplication::palette()); }

// The text styles' sizes of the platform the design was made for.
enum class TextStyle { LargeTitle, Title2, Title3, Headline, Body, Callout, Footnote, Caption };

FontToken styleToken(TextStyle style)
{
    using W = FontToken::Weight;
    switch (style) {
    case TextStyle::LargeTitle: return {26, W::Regular};
    case TextStyle::Title2: return {17, W::Regular};
    case TextStyle::Title3: return {15, W::Regular};
    case TextStyle::Headline: return {13, W::Bold};
    case TextStyle::Body: return {13, W::Regular};
    case TextStyle::Callout: return {12, W::Regular};
    case TextStyle::Footnote: return {10, W::Regular};
    case TextStyle::Caption: return {10, W::Regular};
    }
    return {13, W::Regular};
}

QFont styled(TextStyle style, std::optional<FontToken::Weight> weight = {},
             FontToken::Design design = FontToken::Design::Default)
{
    FontToken t = styleToken(style);
    if (weight)
        t.weight = *weight;
    t.design = design;
    return t.font();
}
} // namespace

AppearanceScope::AppearanceScope(bool dark) : m_previous(overridePalette())
{
    overridePalette() = standardPalette(dark);
}

AppearanceScope::~AppearanceScope()
{
    overridePalette() = m_previous;
}

QPalette standardPalette(bool dark)
{
    QPalette p;
    const QColor window = dark ? DS::hex(QStringLiteral("#1E1E1E")) : DS::hex(QStringLiteral("#ECECEC"));
    const QColor base = dark ? DS::hex(QStringLiteral("#2A2A2A")) : DS::hex(QStringLiteral("#FFFFFF"));
    const QColor text = dark ? QColor(Qt::white) : QColor(Qt::black);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Highlight, dark ? DS::hex(QStringLiteral("#0A84FF")) : DS::hex(QStringLiteral("#007AFF")));
    p.setColor(QPalette::HighlightedText, Qt::white);
    return p;
}

bool isDark() { return palette().color(QPalette::Window).lightnessF() < 0.5; }

QColor window() { return palette().color(QPalette::Window); }
QColor group() { return palette().color(QPalette::Base); }
QColor label() { return palette().color(QPalette::WindowText); }
QColor secondaryLabel() { return withOpacity(label(), 0.5); }
QColor tertiaryLabel() { return withOpacity(label(), 0.26); }
QColor separator() { return withOpacity(label(), 0.1); }
QColor accent() { return palette().color(QPalette::Highlight); }
QColor onAccent() { return palette().color(QPalette::HighlightedText); }
QColor selected() { return withOpacity(accent(), 0.22); }
QColor searchHit() { return withOpacity(DS::hex(QStringLiteral("#FFFF00")), 0.35); }
QColor ok() { return isDark() ? DS::hex(QStringLiteral("#30D158")) : DS::hex(QStringLiteral("#28CD41")); }
QColor warn() { return isDark() ? DS::hex(QStringLiteral("#FF9F0A")) : DS::hex(QStringLiteral("#FF9500")); }
QColor error() { return isDark() ? DS::hex(QStringLiteral("#FF453A")) : DS::hex(QStringLiteral("#FF3B30")); }

QColor okText(bool dark)
{
    return dark ? DS::hex(QStringLiteral("#30D158")) : QColor::fromRgbF(0.1f, 0.46f, 0.2f);
}

QColor warnText(bool dark)
{
    return dark ? DS::hex(QStringLiteral("#FF9F0A")) : QColor::fromRgbF(0.62f, 0.3f, 0.0f);
}

QColor okText() { return okText(isDark()); }
QColor warnText() { return warnText(isDark()); }

namespace Font {
using W = FontToken::Weight;
QFont pageTitle() { return styled(TextStyle::Title2, W::Bold); }
QFont hero() { return styled(TextStyle::LargeTitle, W::Bold); }
QFont sectionTitle() { return styled(TextStyle::Headline); }
QFont row() { return styled(TextStyle::Body); }
QFont rowStrong() { return styled(TextStyle::Body, W::Semibold); }
QFont help() { return styled(TextStyle::Callout); }
QFont footnote() { return styled(TextStyle::Footnote); }
QFont caption() { return styled(TextStyle::Caption); }
QFont code() { return styled(TextStyle::Callout, {}, FontToken::Design::Mono); }
QFont wordmark() { return styled(TextStyle::Title3, W::Bold, FontToken::Design::Rounded); }
QFont wordmarkHero() { return styled(TextStyle::LargeTitle, W::Bold, FontToken::Design::Rounded); }
QFont tileGlyph(double size) { return FontToken{tileGlyphSize(size), W::Semibold}.font(); }
} // namespace Font

} // namespace quendle::DS::Chrome
