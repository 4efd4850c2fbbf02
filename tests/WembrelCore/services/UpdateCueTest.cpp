#include "services/UpdateCue.h"
#include "notch/EarWidth.h"

#include <gtest/gtest.h>

using namespace quendle;

namespace {
UpdateCue cue(std::optional<QString> version, std::optional<QString> build, std::optional<QString> shown)
{
    return UpdateCue{std::move(version), std::move(build), std::move(shown)};
}
} // namespace

TEST(UpdateCue, FindsShowTheEarOncePerBuild)
{
    struct Case {
        const char *name;
        UpdateCue before;
        bool userInitiated;
        bool showsEar;
    };
    const QList<Case> cases{
        {"first find", {}, false, true},
        {"ear already shown for it", cue({}, {}, "141"), false, false},
        {"ear shown for an older build", cue("2.0", "140", "140"), false, true},
        {"user-initiated check", {}, true, false},
    };
    for (Case c : cases) {
        EXPECT_EQ(c.before.found("2.1", "141", c.userInitiated), c.showsEar) << c.name;
        // Every find records what was found.
        EXPECT_EQ(c.before.version, QStringLiteral("2.1")) << c.name;
        EXPECT_EQ(c.before.build, QStringLiteral("141")) << c.name;
    }
    UpdateCue shown = cue("2.1", "141", "140");
    shown.earDidShow();
    EXPECT_EQ(shown, cue("2.1", "141", "141"));
    shown.skipped();
    EXPECT_EQ(shown, cue({}, {}, "141"));
}

TEST(UpdateCue, LaunchForgetsUpdatesThatAreNotNewer)
{
    struct Case {
        const char *running;
        UpdateCue before;
        UpdateCue after;
    };
    const QList<Case> cases{
        {"140", cue("2.0", "140", "140"), cue({}, {}, "140")},
        {"150", cue("2.0", "140", {}), cue({}, {}, {})},
        {"140", cue("2.1", "141", {}), cue("2.1", "141", {})},
        {"100", cue("1.9", "99", {}), cue({}, {}, {})},
        {"1.9", cue("2", "1.10", {}), cue("2", "1.10", {})},
        {"140", cue({}, {}, "139"), cue({}, {}, "139")},
    };
    for (Case c : cases) {
        c.before.launched(QString::fromLatin1(c.running));
        EXPECT_EQ(c.before, c.after) << c.running;
    }
}

TEST(UpdateCue, NumericComparison)
{
    EXPECT_LT(compareNumerically("99", "140"), 0);
    EXPECT_GT(compareNumerically("1.10", "1.9"), 0);
    EXPECT_EQ(compareNumerically("007", "7"), 0);
    EXPECT_LT(compareNumerically("140", "140a"), 0);
    EXPECT_LT(compareNumerically("18446744073709551616", "18446744073709551617"), 0);
}

TEST(UpdateCue, StoredFormLeavesOutEmptyFields)
{
    EXPECT_EQ(cue({}, {}, "141").toJson(), QByteArray(R"({"earShownFor":"141"})"));
    EXPECT_EQ(UpdateCue{}.toJson(), QByteArray("{}"));
    const UpdateCue full = cue("2.1", "141", "140");
    EXPECT_EQ(UpdateCue::fromJson(full.toJson()), full);
    EXPECT_EQ(UpdateCue::fromJson(R"({"build":"141"})"), cue({}, "141", {}));
    EXPECT_EQ(UpdateCue::fromJson("not json"), std::nullopt);
    EXPECT_EQ(UpdateCue::fromJson(R"({"build":141})"), std::nullopt);
    EXPECT_EQ(UpdateCue::fromJson("[]"), std::nullopt);
}

TEST(UpdateFeed, NeedsHttpsARealHostAndA32ByteKey)
{
    const QString key = QString::fromLatin1(QByteArray(31, '\0').append('\x01').toBase64());
    const QString zeros = QString::fromLatin1(QByteArray(32, '\0').toBase64());
    const QString short31 = QString::fromLatin1(QByteArray(31, '\x05').toBase64());
    const QString long33 = QString::fromLatin1(QByteArray(33, '\x05').toBase64());
    struct Case {
        QVariant url;
        QVariant key;
        bool usable;
    };
    const QList<Case> cases{
        {"https://updates.example.com/feed.xml", key, true},
        {"http://updates.example.com/feed.xml", key, false},
        {"ftp://updates.example.com/feed.xml", key, false},
        {"https:///feed.xml", key, false},
        {"https://updates.invalid/feed.xml", key, false},
        {"https://updates.example.com/feed.xml", zeros, false},
        {"https://updates.example.com/feed.xml", short31, false},
        {"https://updates.example.com/feed.xml", long33, false},
        {"https://updates.example.com/feed.xml", "not base64!", false},
        {"https://updates.example.com/feed.xml", QVariant(), false},
        {QVariant(42), key, false},
    };
    for (const Case &c : cases) {
        const QVariantMap info{{UpdateFeed::feedURLKey, c.url}, {UpdateFeed::publicKeyKey, c.key}};
        EXPECT_EQ(UpdateFeed::url(info).has_value(), c.usable) << c.url.toString().toStdString() << " "
                                                                << c.key.toString().toStdString();
    }
}

TEST(UpdateEarEvent, LabelFitsTheEarWidth)
{
    EXPECT_EQ(UpdateEarEvent::make("2.1", points(EarWidth::compact)).leftText, QStringLiteral("Update"));
    EXPECT_EQ(UpdateEarEvent::make("2.1", points(EarWidth::wide)).leftText, QStringLiteral("Update ready"));
    const UpdateEarEvent event = UpdateEarEvent::make("2.1", points(EarWidth::wide));
    EXPECT_EQ(event.kind + u'.' + event.key, UpdateCue::earID());
    EXPECT_EQ(event.body, QStringLiteral("Quendle 2.1"));
    EXPECT_EQ(event.rightText, QStringLiteral("2.1"));
}

TEST(UpdateWindowPlacement, MovesWindowsOutFromUnderThePanel)
{
    const QRectF visible(0, 25, 1440, 875); // bottom at 900
    // Limit: 25 + 300 + 72 = 397.
    EXPECT_EQ(UpdateWindowPlacement::clearOfNotch(QRectF(100, 80, 600, 400), visible, 300), QPointF(100, 397));
    EXPECT_EQ(UpdateWindowPlacement::clearOfNotch(QRectF(100, 80, 600, 503), visible, 300), QPointF(100, 397));
    EXPECT_EQ(UpdateWindowPlacement::clearOfNotch(QRectF(100, 80, 600, 504), visible, 300), std::nullopt);
    EXPECT_EQ(UpdateWindowPlacement::clearOfNotch(QRectF(100, 397, 600, 400), visible, 300), std::nullopt);
}
