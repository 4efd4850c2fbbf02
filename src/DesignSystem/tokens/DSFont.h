#pragma once

#include <QFont>

namespace quendle::DS {

// One font token: size in points (one point is one logical pixel), weight, design
// and whether digits are fixed-width. Text is set in Inter, the mono design in
// JetBrains Mono; both are embedded in the library.
struct FontToken {
    enum class Weight { Regular, Medium, Semibold, Bold, Heavy };
    enum class Design { Default, Mono, Rounded };

    double size = 13;
    Weight weight = Weight::Regular;
    Design design = Design::Default;
    bool digits = false;

    QFont font() const;
    operator QFont() const { return font(); }
    friend bool operator==(const FontToken &, const FontToken &) = default;
};

// Registers the embedded fonts once; called by every font token.
void ensureFonts();
// The size in design points (logical pixels) of a font made by a token.
double designSize(const QFont &font);
// The family names of the embedded fonts.
QString textFamily();
QString monoFamily();

namespace Font {
using W = FontToken::Weight;
using D = FontToken::Design;
inline constexpr FontToken hero{40, W::Bold, D::Default, true};
inline constexpr FontToken display{28, W::Bold, D::Default, true};
inline constexpr FontToken kpi{22, W::Bold, D::Default, true};
inline constexpr FontToken pageTitle{20, W::Bold};
inline constexpr FontToken mediaTitleL{26, W::Bold};
inline constexpr FontToken mediaTitleS{16, W::Bold};
inline constexpr FontToken greeting{22, W::Bold};
inline constexpr FontToken dateLine{13, W::Medium};
inline constexpr FontToken title{17, W::Semibold};
inline constexpr FontToken value{17, W::Bold, D::Default, true};
inline constexpr FontToken titleS{15, W::Semibold};
inline constexpr FontToken surfaceTitle{15, W::Semibold};
inline constexpr FontToken rowTitle{14, W::Semibold};
inline constexpr FontToken headline{13, W::Semibold};
inline constexpr FontToken valueS{13, W::Bold, D::Default, true};
inline constexpr FontToken body{13, W::Regular};
inline constexpr FontToken caption{12, W::Regular};
inline constexpr FontToken captionMono{12, W::Regular, D::Default, true};
inline constexpr FontToken captionStrong{12, W::Semibold};
inline constexpr FontToken footnote{11, W::Regular};
inline constexpr FontToken micro{10, W::Semibold};
inline constexpr FontToken eyebrow{11, W::Semibold};
inline constexpr FontToken eyebrowAlert{11, W::Bold};
inline constexpr FontToken ear{13, W::Semibold, D::Default, true};
inline constexpr FontToken earMono{13, W::Bold, D::Mono};
inline constexpr FontToken timerChip{14, W::Bold, D::Mono};
inline constexpr FontToken code{12, W::Regular, D::Mono};
inline constexpr FontToken rowTitleMono{13, W::Semibold, D::Mono};
inline constexpr FontToken badge{10, W::Bold};
inline constexpr FontToken paletteSearch{17, W::Regular};
inline constexpr FontToken footnoteMono{11, W::Regular, D::Mono};
inline constexpr FontToken badgeMono{11, W::Semibold, D::Mono};
inline constexpr FontToken toolTitle{15, W::Bold};
inline constexpr FontToken spaceHero{20, W::Heavy, D::Default, true};
inline constexpr FontToken rowSize{13, W::Bold, D::Default, true};
inline constexpr FontToken rowTitleS{12.5, W::Semibold};
inline constexpr FontToken shortcutTitle{14, W::Semibold};
inline constexpr FontToken shortcutRow{12.5, W::Regular};
inline constexpr FontToken keycap{11.5, W::Semibold, D::Default, true};
inline constexpr FontToken pathMono{10.5, W::Regular, D::Mono};
inline constexpr FontToken chipTiny{10, W::Bold};
inline constexpr FontToken port{12, W::Semibold, D::Mono};
inline constexpr FontToken widgetValue{20, W::Heavy, D::Default, true};
inline constexpr FontToken widgetStatus{15, W::Heavy};
inline constexpr FontToken widgetRowName{12.5, W::Bold};
inline constexpr FontToken widgetLine{12.5, W::Regular, D::Default, true};
inline constexpr FontToken widgetPill{11.5, W::Bold, D::Default, true};
inline constexpr FontToken widgetRate{17, W::Heavy, D::Default, true};
inline constexpr FontToken widgetRateSmall{12, W::Bold, D::Default, true};
inline constexpr FontToken headerPill{12.5, W::Bold, D::Default, true};
inline constexpr FontToken meterLabel{11, W::Regular};
inline constexpr FontToken meterValue{11, W::Bold, D::Default, true};
inline constexpr FontToken statusWord{11, W::Bold};
inline constexpr FontToken widgetSub{11.5, W::Regular, D::Default, true};
inline constexpr FontToken lastPlayedTitle{15, W::Bold};
inline constexpr FontToken portLine{12.5, W::Regular, D::Mono};
inline constexpr FontToken ringZero{10, W::Heavy, D::Default, true};
inline constexpr FontToken netTitle{15, W::Bold};
inline constexpr FontToken netGlyph{17, W::Semibold};
inline constexpr FontToken netRow{12.5, W::Regular};
inline constexpr FontToken netRowMono{12.5, W::Regular, D::Mono};
inline constexpr FontToken netLink{12.5, W::Semibold};
inline constexpr FontToken netEyebrow{11, W::Bold};
inline constexpr FontToken netRate{22, W::Heavy, D::Default, true};
inline constexpr FontToken netCaption{11.5, W::Regular, D::Default, true};
inline constexpr FontToken netCardTitle{13.5, W::Bold};
inline constexpr FontToken netLive{26, W::Heavy, D::Default, true};
inline constexpr FontToken symbolSmall{11, W::Semibold};
inline constexpr FontToken symbol{13, W::Semibold};
inline constexpr FontToken symbolLarge{17, W::Semibold};
inline constexpr FontToken symbolHero{22, W::Semibold};
inline constexpr FontToken symbolDisplay{28, W::Regular};

inline constexpr double eyebrowTracking = 0.8;
inline constexpr double badgeTracking = 0.4;
inline constexpr double netEyebrowTracking = 0.5;
// The note editor's font: the text font at 13 points, regular.
QFont noteEditor();
} // namespace Font

} // namespace quendle::DS
