#include "WembrelCore/ears/SmartEars.h"

namespace quendle::SmartEars {

const QSet<QString> &userEventKinds()
{
    static const QSet<QString> kinds{QStringLiteral("clipboard.copied"), QStringLiteral("audio.outputSwitched")};
    return kinds;
}

int wordCount(const EarContent &content)
{
    using K = EarContent::Kind;
    QString text;
    switch (content.kind) {
    case K::text:
    case K::holdRing:
    case K::secondaryText: text = content.text0; break;
    case K::symbolText:
    case K::tintedSymbolText:
    case K::tintedLabel: text = content.text1; break;
    default: return 0;
    }
    int words = 0;
    bool inWord = false;
    // Walk code points so that white space outside the basic plane is seen too.
    for (const char32_t c : text.toUcs4()) {
        const bool space = QChar::isSpace(c);
        if (!space && !inWord)
            ++words;
        inWord = !space;
    }
    return words;
}

double confirmation(const EarContent &left, const EarContent &right)
{
    return wordCount(left) + wordCount(right) >= 3 ? 3.0 : 2.0;
}

} // namespace quendle::SmartEars
