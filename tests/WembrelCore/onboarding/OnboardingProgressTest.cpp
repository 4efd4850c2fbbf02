#include "WembrelCore/onboarding/OnboardingProgress.h"

#include <gtest/gtest.h>

#include <QJsonDocument>

using namespace quendle;

namespace {
OnboardingProgress read(const char *json)
{
    const auto progress = OnboardingProgress::fromJson(QJsonDocument::fromJson(json).object());
    EXPECT_TRUE(progress) << json;
    return progress.value_or(OnboardingProgress{});
}
} // namespace

TEST(OnboardingProgress, ReadsEachFieldOnItsOwn)
{
    const OnboardingProgress tour = read(R"({"step":"tour","personas":["writer","poet","writer"]})");
    EXPECT_EQ(tour, (OnboardingProgress{OnboardingStep::tour, {Persona::writer}, std::nullopt}));
    EXPECT_TRUE(tour.canResume());

    const OnboardingProgress older = read(R"({"step":"nowhere","persona":"developer","permission":"camera"})");
    EXPECT_EQ(older, (OnboardingProgress{OnboardingStep::welcome, {Persona::developer}, PermissionID::camera}));
    EXPECT_FALSE(older.canResume());

    // A personas value that is not a list of strings falls back to the older key.
    EXPECT_EQ(read(R"({"step":"apps","personas":["writer",3],"persona":"general"})").personas,
              QList<Persona>{Persona::everyday});
    EXPECT_EQ(read(R"({"step":"done","permission":"telepathy"})"),
              (OnboardingProgress{OnboardingStep::done, {}, std::nullopt}));
    EXPECT_FALSE(read(R"({"step":"done"})").canResume());
}

TEST(OnboardingProgress, WritesStepPersonasAndAPresentPermission)
{
    const OnboardingProgress progress{OnboardingStep::permissions, {Persona::everyday, Persona::aiEngineer},
                                      PermissionID::screenRecording};
    EXPECT_EQ(QJsonDocument(progress.toJson()).toJson(QJsonDocument::Compact),
              R"({"permission":"screenRecording","personas":["general","aiEngineer"],"step":"permissions"})");
    EXPECT_EQ(OnboardingProgress::fromJson(progress.toJson()), progress);
    EXPECT_FALSE((OnboardingProgress{OnboardingStep::tour, {}, std::nullopt}).toJson().contains("permission"));
}
