// /sys/class/power_supply: the input fills one supply's attribute files
// (type, online, scope, capacity, status), separated by NUL bytes.
#include "FuzzSupport.h"

#include "WembrelCore/vitals/BatteryState.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <iterator>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace quendle;
    static QTemporaryDir root;
    static const bool made = QDir(root.path()).mkpath(QStringLiteral("BAT0"));
    if (!made)
        return 0;
    static const char *const attributes[] = {"type", "online", "scope", "capacity", "status"};
    const QList<QByteArray> values = fuzz::bytes(data, size).split('\0');
    for (qsizetype i = 0; i < qsizetype(std::size(attributes)); ++i) {
        QFile file(root.filePath(QStringLiteral("BAT0/") + QLatin1String(attributes[i])));
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(i < values.size() ? values.at(i) : QByteArray());
    }
    PowerSources::readBatteryState(root.path());
    return 0;
}
