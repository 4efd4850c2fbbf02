#include "services/MemoryWatchTimer.h"

#include <QWidget>

#include <gtest/gtest.h>

using namespace quendle;

namespace quendle::test {
class ProbeWindow : public QWidget {
    Q_OBJECT
};
} // namespace quendle::test

TEST(MemoryWatchTimer, ReportsTheNotchSceneAndVisibleWindows)
{
    test::ProbeWindow shown;
    shown.show();
    QWidget hidden;
    MemoryWatchTimer::setNotchScene([] {
        return MemoryWatch::Scene{QStringLiteral("ears"), std::nullopt, {QStringLiteral("timers.t.1")}, {}};
    });
    EXPECT_EQ(MemoryWatchTimer::report({90, 100}), std::nullopt);
    const auto line = MemoryWatchTimer::report({140, 160});
    ASSERT_TRUE(line.has_value());
    EXPECT_TRUE(line->startsWith(QStringLiteral("memory peak 160 MB (now 140 MB) by +0s;"))) << line->toStdString();
    EXPECT_TRUE(line->endsWith(QStringLiteral("notch ears detail - ears timers.t.1 windows ProbeWindow")))
        << line->toStdString();
    MemoryWatchTimer::setNotchScene({});
}

#include "MemoryWatchTimerTest.moc"
