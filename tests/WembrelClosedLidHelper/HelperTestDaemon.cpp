// The daemon's service code over an in-memory system whose readings come from a
// "world" file the test writes, so the end-to-end test runs unprivileged.
#include "WembrelClosedLidHelper/HelperDaemon.h"
#include "WembrelClosedLidHelper/MarkerFile.h"
#include "WembrelClosedLidHelper/SystemPlatform.h"

#include "ClosedLidKit/LidHoldPlatform.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace quendle {
namespace {

class WorldPlatform : public LidHoldPlatform
{
public:
    WorldPlatform(QString worldPath, QString markerPath)
        : m_worldPath(std::move(worldPath)), m_markerPath(std::move(markerPath))
    {}

    QJsonObject world() const
    {
        QFile file(m_worldPath);
        return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
    }

    bool setSleepDisabled(bool disabled) override
    {
        if (!world().value(QLatin1StringView("accept")).toBool(true))
            return false;
        m_sleepOff = disabled;
        log(QStringLiteral("fake: sleep off %1").arg(disabled ? 1 : 0));
        return true;
    }
    bool sleepDisabled() override { return m_sleepOff; }
    std::optional<LidBattery> battery() override
    {
        const QJsonValue b = world().value(QLatin1StringView("battery"));
        if (!b.isObject())
            return std::nullopt;
        const QJsonObject o = b.toObject();
        LidBattery reading;
        if (o.value(QLatin1StringView("percent")).isDouble())
            reading.percent = qint64(o.value(QLatin1StringView("percent")).toDouble());
        reading.charging = o.value(QLatin1StringView("charging")).toBool();
        reading.onAC = o.value(QLatin1StringView("onAC")).toBool();
        return reading;
    }
    ThermalLevel thermal() override
    {
        return ThermalLevels::fromSystemState(qint64(world().value(QLatin1StringView("thermal")).toDouble()));
    }
    std::optional<bool> readMarker() override { return MarkerFile::read(m_markerPath); }
    bool writeMarker(bool prior) override { return MarkerFile::write(m_markerPath, prior); }
    void removeMarker() override { MarkerFile::remove(m_markerPath); }
    void sleepIfLidClosed() override { log(QStringLiteral("fake: lid check")); }
    void log(const QString &line) override { writeDaemonLog(line); }

    QDateTime now() const
    {
        return QDateTime::currentDateTimeUtc().addSecs(qint64(world().value(QLatin1StringView("clockOffset")).toDouble()));
    }

private:
    QString m_worldPath;
    QString m_markerPath;
    bool m_sleepOff = false;
};

} // namespace
} // namespace quendle

int main(int argc, char **argv)
{
    using namespace quendle;
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption socket(QStringLiteral("socket"), {}, QStringLiteral("path"));
    const QCommandLineOption worldFile(QStringLiteral("world"), {}, QStringLiteral("path"));
    const QCommandLineOption marker(QStringLiteral("marker"), {}, QStringLiteral("path"));
    const QCommandLineOption allow(QStringLiteral("allow"), {}, QStringLiteral("digest"));
    const QCommandLineOption consoleUid(QStringLiteral("console-uid"), {}, QStringLiteral("uid"));
    const QCommandLineOption checkMs(QStringLiteral("check-ms"), {}, QStringLiteral("ms"), QStringLiteral("50"));
    const QCommandLineOption idleMs(QStringLiteral("idle-ms"), {}, QStringLiteral("ms"), QStringLiteral("60000"));
    parser.addOptions({socket, worldFile, marker, allow, consoleUid, checkMs, idleMs});
    parser.process(app);

    WorldPlatform platform(parser.value(worldFile), parser.value(marker));
    HelperDaemon::Options options;
    options.socketPath = parser.value(socket);
    const uid_t console = parser.value(consoleUid).toUInt();
    options.policy.consoleUid = [console] { return std::optional<uid_t>(console); };
    for (const QString &d : parser.values(allow))
        options.policy.allowedDigests.append(d.toLatin1());
    options.controller.now = [&platform] { return platform.now(); };
    options.controller.checkIntervalMs = parser.value(checkMs).toInt();
    options.controller.idleExitMs = parser.value(idleMs).toInt();
    options.log = writeDaemonLog;
    return HelperDaemon::run(app, platform, std::move(options));
}
