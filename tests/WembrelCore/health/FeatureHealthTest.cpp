#include "WembrelCore/health/FeatureHealth.h"
#include "WembrelCore/reports/ReportKeys.h"
#include "WembrelCore/settings/MemoryUserDefaults.h"
#include "WembrelCore/settings/SettingsStore.h"

#include <gtest/gtest.h>

#include <QTimeZone>

using namespace quendle;
using namespace Qt::Literals::StringLiterals;

namespace {

struct FeatureHealthTest : ::testing::Test {
    FeatureHealth health;
    int changes = 0;
    const QDateTime t0 = QDateTime::fromSecsSinceEpoch(1'700'000'000, Qt::UTC);

    FeatureHealthTest()
    {
        QObject::connect(&health, &FeatureHealth::issuesChanged, [this] { ++changes; });
    }

    FeatureIssue failure(int minute) const
    {
        return {u"vitals.temperature"_s, u"Battery temperature"_s, u"System › Vitals › Thermal"_s,
                FeatureFailed{u"Quendle couldn't read the battery's temperature."_s, u"no-temperature"_s}, {},
                std::nullopt, t0.addSecs(60 * minute)};
    }
    FeatureIssue unavailable(int minute) const
    {
        return {u"vitals.temperature"_s, u"Battery temperature"_s, u"System › Vitals › Thermal"_s,
                FeatureUnavailable{FeatureReason::notOnThisMac}, u"Battery temperature isn't on this computer."_s,
                std::nullopt, t0.addSecs(60 * minute)};
    }
    FeatureIssue current() const { return *health[u"vitals.temperature"_s]; }
};

} // namespace

TEST_F(FeatureHealthTest, RepeatedFailureKeepsItsFirstTimeAndNotifiesOnce)
{
    health.set(failure(0));
    health.set(failure(5));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(current().since, t0);
    EXPECT_EQ(current().retries, 0);
}

TEST_F(FeatureHealthTest, FailureAfterRetryCountsTheRetry)
{
    health.set(failure(0));
    health.retry(u"vitals.temperature"_s);
    EXPECT_FALSE(health[u"vitals.temperature"_s]);
    health.set(failure(1));
    health.retry(u"vitals.temperature"_s);
    health.set(failure(2));
    EXPECT_EQ(current().since, t0);
    EXPECT_EQ(current().retries, 2);

    // An unavailable issue after a retry starts afresh.
    health.retry(u"vitals.temperature"_s);
    health.set(unavailable(3));
    EXPECT_EQ(current().since, t0.addSecs(180));
    EXPECT_EQ(current().retries, 0);
}

TEST_F(FeatureHealthTest, ClearDropsTheParkedRetry)
{
    health.set(failure(0));
    health.retry(u"vitals.temperature"_s);
    health.clear(u"vitals.temperature"_s);
    EXPECT_TRUE(health.issues().isEmpty());
    health.set(failure(4));
    EXPECT_EQ(current().retries, 0);
    EXPECT_EQ(current().since, t0.addSecs(240));

    changes = 0;
    health.clear(u"never.set"_s);
    EXPECT_EQ(changes, 0);
    health.retry(u"never.set"_s);
    EXPECT_EQ(changes, 1);
    health.set(failure(9));
    EXPECT_EQ(current().retries, 0);
}

TEST_F(FeatureHealthTest, ReportedMarksBelongToOneVersion)
{
    MemoryUserDefaults defaults;
    SettingsStore store{defaults};
    health.setVersion(u"1.0 (a)"_s);
    health.setStore(&store);
    const FeatureIssue issue = failure(0);
    EXPECT_FALSE(health.isReported(issue));
    health.markReported(issue.signature());
    EXPECT_TRUE(health.isReported(issue));
    EXPECT_EQ(store.value(Keys::reportedIssues),
              QStringList{u"1.0 (a) vitals.temperature:failed:no-temperature"_s});

    health.setVersion(u"1.1 (b)"_s);
    health.setStore(&store);
    EXPECT_FALSE(health.isReported(issue));
    EXPECT_TRUE(health.reported().isEmpty());

    FeatureIssue longKey = issue;
    longKey.feature = QString(300, u'x');
    health.markReported(longKey.signature());
    EXPECT_TRUE(health.isReported(longKey));
    EXPECT_EQ(longKey.signature().size(), 200);
    EXPECT_EQ(store.value(Keys::reportedIssues).size(), 1) << "marks of other versions leave the stored list";
}
