#pragma once

#include "FakeHotkeyBinder.h"
#include "FakeNotchScheduler.h"
#include "Wembrel/ears/MenuBarScanner.h"
#include "WembrelCore/notch/NotchClock.h"
#include "Wembrel/notch/NotchModel.h"
#include "WembrelCore/settings/Keys.h"
#include "WembrelCore/settings/MemoryUserDefaults.h"
#include "WembrelCore/settings/SettingsStore.h"

#include <gtest/gtest.h>

#include <memory>

namespace quendle {

// Counts the emissions of one signal for as long as the sender lives.
template <typename Sender, typename Signal>
std::shared_ptr<int> countSignals(Sender *sender, Signal signal)
{
    auto count = std::make_shared<int>(0);
    QObject::connect(sender, signal, sender, [count] { ++*count; });
    return count;
}

// A model on a pinned clock with fake timers, hot keys and menu bar.
class NotchModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        NotchClock::setPinned(start);
        makeModel();
    }
    void TearDown() override
    {
        model.reset();
        NotchClock::setPinned(std::nullopt);
    }

    void makeModel(bool registersCardKeys = true)
    {
        model.reset();
        NotchModelServices services;
        services.scheduler = &scheduler;
        services.hotkeys = &hotkeys;
        services.menuBar = &menuBar;
        services.registersCardKeys = registersCardKeys;
        model = std::make_unique<NotchModel>(settings, services);
    }

    // Hover, let the dwell run out: the panel opens.
    void open()
    {
        model->send(NotchEvent::hoverEnter());
        scheduler.advance(2.1);
        ASSERT_EQ(model->presentation(), NotchPresentation::expanded);
    }
    // Leave and let the collapse timer run out.
    void leaveAndCollapse()
    {
        model->send(NotchEvent::hoverExit());
        scheduler.advance(5.1);
    }
    // Lets any running navigation settle.
    void settle() { scheduler.advance(2); }

    static AlertCardModel card(const QString &id, qint64 priority = 5, double duration = 6)
    {
        return AlertCardModel(id, AlertCardPlan{ QStringLiteral("bell"), std::nullopt, std::nullopt, QStringLiteral("#FFFFFF"),
                              QStringLiteral("Eyebrow"), std::nullopt, QStringLiteral("Headline"), {}}, std::nullopt, {},
                              1, duration, priority, std::nullopt);
    }

    static Activity activity(const QString &id, int priority, std::optional<double> expiresIn = std::nullopt)
    {
        Activity a;
        a.id = id;
        a.moduleID = id.section(u'.', 0, 0);
        a.kind = id;
        a.priority = priority;
        a.left = EarContent::symbol(QStringLiteral("bolt"));
        a.right = EarContent::text(QStringLiteral("1"));
        a.createdAt = NotchClock::now();
        if (expiresIn)
            a.expiresAt = NotchClock::now().addMSecs(qint64(*expiresIn * 1000));
        return a;
    }

    const QDateTime start = QDateTime(QDate(2026, 3, 2), QTime(10, 0, 1), Qt::UTC);
    MemoryUserDefaults defaults;
    SettingsStore settings{defaults};
    FakeNotchScheduler scheduler;
    FakeHotkeyBinder hotkeys;
    MenuBarScanner menuBar;
    std::unique_ptr<NotchModel> model;
};

} // namespace quendle
