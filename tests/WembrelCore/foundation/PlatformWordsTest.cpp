#include "WembrelCore/foundation/PlatformWords.h"

#include <gtest/gtest.h>

using namespace quendle;

TEST(PlatformWords, WritesModifierGlyphsAsThisDesktopDoes)
{
    struct Case {
        QString glyphs;
        QString text;
    };
    const Case cases[] = {
        { QStringLiteral("\u2318Q"), QStringLiteral("Ctrl+Q") },
        // Command first, whatever order the glyphs come in.
        { QStringLiteral("\u21E7\u2318V"), QStringLiteral("Ctrl+Shift+V") },
        { QStringLiteral("\u2303\u2325N"), QStringLiteral("Super+Alt+N") },
        { QStringLiteral("\u2325Space"), QStringLiteral("Alt+Space") },
        { QStringLiteral("\u2318\u21A9"), QStringLiteral("Ctrl+Enter") },
        { QStringLiteral("\u23181\u20135"), QStringLiteral("Ctrl+1\u20135") },
        // A modifier alone, and a key without any.
        { QStringLiteral("\u2325"), QStringLiteral("Alt") },
        { QStringLiteral("F2"), QStringLiteral("F2") },
    };
    for (const Case &c : cases)
        EXPECT_EQ(PlatformWords::keys(c.glyphs), c.text) << c.glyphs.toStdString();
    EXPECT_EQ(PlatformWords::shortcut(QStringLiteral("1")), PlatformWords::keys(QStringLiteral("\u23181")));
}

TEST(PlatformWords, SettingsPathsAndSentenceStarts)
{
    EXPECT_EQ(PlatformWords::settingsPath({ QStringLiteral("Privacy & Security"), QStringLiteral("Camera") }),
        QStringLiteral("Settings \u203A Privacy & Security \u203A Camera"));
    EXPECT_EQ(PlatformWords::capitalized(PlatformWords::system), QStringLiteral("The system"));
    EXPECT_EQ(PlatformWords::capitalized(QString()), QString());
}
