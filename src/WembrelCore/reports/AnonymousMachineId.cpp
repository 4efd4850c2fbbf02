#include "WembrelCore/reports/AnonymousMachineId.h"

#include <QCryptographicHash>
#include <QFile>

namespace quendle::AnonymousMachineId {

namespace {
// Fixed per app: the same machine gives unrelated ids in different programs.
constexpr const char *salt = "com.quendle.app/report-machine-id/v1:";
} // namespace

std::optional<QString> fromMachineId(const QByteArray &machineId)
{
    const QByteArray id = machineId.trimmed();
    if (id.isEmpty())
        return std::nullopt;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(QByteArray(salt));
    hash.addData(id);
    return QString::fromLatin1(hash.result().toHex());
}

std::optional<QString> current(const QStringList &sources)
{
    for (const QString &path : sources) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        if (auto id = fromMachineId(file.read(4096)))
            return id;
    }
    return std::nullopt;
}

} // namespace quendle::AnonymousMachineId
