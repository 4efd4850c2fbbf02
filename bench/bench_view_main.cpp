#include <QApplication>
#include <benchmark/benchmark.h>

// The benchmarks of windows and views: a widget application, offscreen unless
// a display is asked for (QT_QPA_PLATFORM=xcb with DISPLAY set).
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
