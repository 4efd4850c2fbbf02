#include <gtest/gtest.h>

#include "DesignSystem/forms/DSFormFold.h"
#include "DesignSystem/forms/FormRowStyle.h"

using namespace quendle;

TEST(FormRowStyle, ResolvesTonesBackgroundAndMessage)
{
    using T = ChromeTone;
    using B = FormRowStyle::Background;
    const QString err = QStringLiteral("Must be a number");
    struct Case {
        bool disabled;
        std::optional<QString> error;
        bool highlighted;
        FormRowStyle expected;
    };
    const Case cases[] = {
        {false, std::nullopt, false, {T::label, T::secondaryLabel, B::none, std::nullopt}},
        {false, std::nullopt, true, {T::label, T::secondaryLabel, B::searchHit, std::nullopt}},
        {false, err, false, {T::label, T::error, B::none, err}},
        {false, err, true, {T::label, T::error, B::searchHit, err}},
        // A disabled row never shows its error.
        {true, err, false, {T::tertiaryLabel, T::secondaryLabel, B::none, std::nullopt}},
        {true, std::nullopt, true, {T::tertiaryLabel, T::secondaryLabel, B::searchHit, std::nullopt}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FormRowStyle::resolve(c.disabled, c.error, c.highlighted), c.expected)
            << c.disabled << c.error.has_value() << c.highlighted;
    // Messages compare by text.
    EXPECT_NE(FormRowStyle::resolve(false, QStringLiteral("a"), false), FormRowStyle::resolve(false, QStringLiteral("b"), false));
}

TEST(FormFold, SectionDecision)
{
    using O = FormFold::SectionOutcome;
    const DSFormFold ordinary{{}, {QStringLiteral("Adv"), QStringLiteral("Both")}, {QStringLiteral("Mixed"), QStringLiteral("Both")}, false};
    DSFormFold advanced = ordinary;
    advanced.advanced = true;
    struct Case {
        const DSFormFold &fold;
        std::optional<QString> title;
        O expected;
    };
    const Case cases[] = {
        {ordinary, QStringLiteral("Adv"), O::hidden},
        {ordinary, QStringLiteral("Mixed"), O::shown},
        {ordinary, QStringLiteral("Plain"), O::shown},
        {ordinary, std::nullopt, O::shown},
        {advanced, QStringLiteral("Adv"), O::shownWhole},
        {advanced, QStringLiteral("Mixed"), O::shown},
        {advanced, QStringLiteral("Plain"), O::hidden},
        {advanced, std::nullopt, O::hidden},
        // In both sets: the whole-section set wins.
        {ordinary, QStringLiteral("Both"), O::hidden},
        {advanced, QStringLiteral("Both"), O::shownWhole},
        // Titles match exactly.
        {advanced, QStringLiteral("adv"), O::hidden},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FormFold::section(c.title, c.fold), c.expected) << c.title.value_or(QStringLiteral("<none>")).toStdString();

    // Empty sets: the ordinary page shows everything, the Advanced page nothing.
    EXPECT_EQ(FormFold::section(QStringLiteral("X"), DSFormFold{}), O::shown);
    EXPECT_EQ(FormFold::section(QStringLiteral("X"), DSFormFold{{}, {}, {}, true}), O::hidden);
}

TEST(FormFold, RowDecision)
{
    const DSFormFold ordinary{{QStringLiteral("A")}, {}, {}, false};
    const DSFormFold advanced{{QStringLiteral("A")}, {}, {}, true};
    struct Case {
        const DSFormFold &fold;
        QStringList keys;
        bool whole;
        bool shown;
    };
    const Case cases[] = {
        {ordinary, {"B"}, false, true},
        {ordinary, {"B"}, true, true},
        {ordinary, {"A"}, false, false},
        {ordinary, {"A"}, true, false},
        {advanced, {"A"}, false, true},
        {advanced, {"A"}, true, true},
        {advanced, {"B"}, true, true},
        {advanced, {"B"}, false, false},
        // Any one advanced key makes the row advanced.
        {ordinary, {"B", "A"}, false, false},
        {advanced, {"B", "A"}, false, true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FormFold::rowShown(c.keys, c.whole, c.fold), c.shown) << c.keys.join(',').toStdString() << c.whole;
    EXPECT_TRUE(FormFold::rowShown({"A"}, false, DSFormFold{}));
}

TEST(FormFold, AnchorIds)
{
    EXPECT_EQ(DSFormAnchor::id(QStringLiteral("Ears")), QStringLiteral("section:Ears"));
    EXPECT_EQ(DSFormAnchor::id(QString()), QStringLiteral("section:"));
    EXPECT_EQ(DSFormAnchor::id(QStringLiteral("A b/C")), QStringLiteral("section:A b/C"));
}
