#include "services/MemoryWatchTimer.h"

#include "foundation/GlobalQueue.h"

#include <QApplication>
#include <QFile>
#include <QLoggingCategory>
#include <QWidget>

#include <atomic>

namespace quendle {

namespace {

Q_LOGGING_CATEGORY(lcMemory, "com.quendle.app.memory")

std::atomic<bool> running{false};

std::function<MemoryWatch::Scene()> &sceneProvider()
{
    static std::function<MemoryWatch::Scene()> provider;
    return provider;
}

MemoryWatch::Marks &marks()
{
    static MemoryWatch::Marks instance;
    return instance;
}

void sample()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        // An unreadable sample is skipped; the next one comes in 30 s.
        if (const auto footprint = MemoryWatch::parseStatus(status.readAll())) {
            if (QCoreApplication *app = QCoreApplication::instance()) {
                QMetaObject::invokeMethod(
                    app, [footprint = *footprint] { MemoryWatchTimer::report(footprint); }, Qt::QueuedConnection);
            }
        }
    }
    GlobalQueue::asyncAfter(GlobalQueue::Quality::utility, MemoryWatch::intervalSeconds, sample);
}

} // namespace

void MemoryWatchTimer::setNotchScene(std::function<MemoryWatch::Scene()> provider)
{
    sceneProvider() = std::move(provider);
}

void MemoryWatchTimer::start()
{
    if (running.exchange(true))
        return;
    GlobalQueue::asyncAfter(GlobalQueue::Quality::utility, MemoryWatch::intervalSeconds, sample);
}

bool MemoryWatchTimer::started() { return running.load(); }

std::optional<QString> MemoryWatchTimer::report(const MemoryWatch::Footprint &footprint)
{
    if (footprint.peak < marks().nextMark())
        return std::nullopt;
    MemoryWatch::Scene scene;
    if (sceneProvider())
        scene = sceneProvider()();
    if (scene.presentation.isEmpty())
        scene.presentation = QStringLiteral("closed");
    scene.windows = visibleWindowClasses();
    const auto line = marks().report(footprint, scene, QDateTime::currentDateTimeUtc());
    if (line)
        qCCritical(lcMemory).noquote() << *line;
    return line;
}

QStringList MemoryWatchTimer::visibleWindowClasses()
{
    QStringList names;
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return names;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (!widget->isVisible())
            continue;
        const QString className = QString::fromLatin1(widget->metaObject()->className());
        names.append(className.section(QStringLiteral("::"), -1));
    }
    return names;
}

} // namespace quendle
