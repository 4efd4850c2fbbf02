#include "Wembrel/notch/NotchModel.h"
#include "WembrelCore/notch/NotchGeometry.h"
#include "WembrelCore/settings/MemoryUserDefaults.h"
#include "WembrelCore/settings/SettingsStore.h"
#include "Wembrel/window/NotchPanel.h"
#include "Wembrel/window/NotchWindowController.h"
#include "Wembrel/window/NotchWindowSystem.h"
#include "Wembrel/platform/linux/LinuxPlatform.h"
#include "Wembrel/window/NotchWindows.h"

#include "FakeNotchScreens.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <ctime>

using namespace quendle;

namespace {

double processSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

void runLoop(int ms)
{
    // A real event loop: it sleeps until something happens, as the app's does.
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

// The CPU the app spends while the open panel rests: nothing moves, the pointer
// lies still on the panel (arg 1) or away from the notch (arg 0). Each iteration
// is one second of wall time; "cpu%" is the share of one core it used.
static void BM_NotchOpenPanelAtRest(benchmark::State &state)
{
    const bool onPanel = state.range(0) == 1;
    MemoryUserDefaults defaults;
    SettingsStore settings(defaults);
    NotchModel model(settings);
    FakeNotchScreens screens;
    screens.list = {FakeNotchScreens::screen(QStringLiteral("main"), QRect(0, 0, 1512, 982))};
    // The real window system of this display (X11 under xcb, plain Qt offscreen).
    const auto platform = LinuxPlatform::build();
    NotchWindows windows(model, screens, platform->windowSystem());
    NotchWindowController *controller = windows.controllers().value(0);
    if (!controller) {
        state.SkipWithError("no notch window");
        return;
    }
    screens.pointerAt = QPoint(756, 10);
    controller->updatePointer(true);
    model.send(NotchEvent::click());
    runLoop(1500); // the opening settles
    if (onPanel) {
        screens.pointerAt = QPoint(756, 120);
        // What the X server reports when the pointer comes onto the window.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(controller->panel(), &enter);
    } else {
        screens.pointerAt = QPoint(100, 700);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(controller->panel(), &leave);
    }
    runLoop(300);

    double cpu = 0, wall = 0;
    for (auto _ : state) {
        const double before = processSeconds();
        QElapsedTimer timer;
        timer.start();
        runLoop(1000);
        const double seconds = double(timer.nsecsElapsed()) / 1e9;
        const double used = processSeconds() - before;
        state.SetIterationTime(seconds);
        cpu += used;
        wall += seconds;
    }
    state.counters["cpu%"] = wall > 0 ? 100 * cpu / wall : 0;
    state.counters["panelOpen"] = model.presentation() == NotchPresentation::expanded;
    windows.tearDownAll();
}
BENCHMARK(BM_NotchOpenPanelAtRest)->Arg(0)->Arg(1)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
