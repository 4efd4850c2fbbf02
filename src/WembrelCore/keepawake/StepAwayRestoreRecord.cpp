#include "WembrelCore/keepawake/StepAwayRestoreRecord.h"

#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::Literals::StringLiterals;

namespace quendle {

QList<StepAwayRestoreRecord::Step>
StepAwayRestoreRecord::plan(bool quietNow, const std::function<std::optional<bool>(const QString &)> &muted) const
{
    QList<Step> steps;
    if (quietNow && quietSwitched)
        steps.append(SetQuiet{false});
    if (mutedDeviceUID) {
        // A device that is gone gets no step at all; one unmuted by hand still gets its volume back.
        if (const auto isMuted = muted(*mutedDeviceUID)) {
            if (*isMuted)
                steps.append(Unmute{*mutedDeviceUID});
            if (priorVolume)
                steps.append(SetVolume{*mutedDeviceUID, *priorVolume});
        }
    }
    return steps;
}

QByteArray StepAwayRestoreRecord::toJson() const
{
    QJsonObject o{{u"quietSwitched"_s, quietSwitched}};
    if (mutedDeviceUID)
        o.insert(u"mutedDeviceUID"_s, *mutedDeviceUID);
    if (priorVolume)
        o.insert(u"priorVolume"_s, double(*priorVolume));
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

std::optional<StepAwayRestoreRecord> StepAwayRestoreRecord::fromJson(const QByteArray &bytes)
{
    const QJsonDocument doc = QJsonDocument::fromJson(bytes);
    if (!doc.isObject())
        return std::nullopt;
    const QJsonObject o = doc.object();
    const QJsonValue quiet = o.value(u"quietSwitched"_s);
    if (!quiet.isBool())
        return std::nullopt;
    StepAwayRestoreRecord r;
    r.quietSwitched = quiet.toBool();
    const QJsonValue uid = o.value(u"mutedDeviceUID"_s);
    if (uid.isString())
        r.mutedDeviceUID = uid.toString();
    else if (!uid.isUndefined() && !uid.isNull())
        return std::nullopt;
    const QJsonValue volume = o.value(u"priorVolume"_s);
    if (volume.isDouble())
        r.priorVolume = float(volume.toDouble());
    else if (!volume.isUndefined() && !volume.isNull())
        return std::nullopt;
    return r;
}

} // namespace quendle
