#include "WembrelCore/health/FeatureReason.h"

#include "WembrelCore/foundation/PlatformWords.h"

#include <QSysInfo>

namespace quendle {

QString FeatureReasons::title(FeatureReason reason)
{
    switch (reason) {
    case FeatureReason::intelMac:
        return QStringLiteral("Not available on Intel %1s").arg(PlatformWords::computer);
    case FeatureReason::notOnThisMac:
        return QStringLiteral("Not on this ") + PlatformWords::computer;
    case FeatureReason::needsMacOS26:
        return QStringLiteral("Needs a newer version of %1").arg(PlatformWords::system);
    }
    return {};
}

QString FeatureReasons::why(FeatureReason reason, const QString &name)
{
    switch (reason) {
    case FeatureReason::intelMac:
        return name + QStringLiteral(" needs Apple silicon.");
    case FeatureReason::notOnThisMac:
        return name + QStringLiteral(" isn't on this ") + PlatformWords::computer + QStringLiteral(".");
    case FeatureReason::needsMacOS26:
        return name + QStringLiteral(" needs a newer version of %1.").arg(PlatformWords::system);
    }
    return {};
}

bool FeatureReasons::reportable(FeatureReason reason)
{
    return reason == FeatureReason::intelMac;
}

const QMap<QString, QString> &FeatureReasons::needsAppleSilicon()
{
    static const QMap<QString, QString> features{
        {QStringLiteral("pet.apple"), QStringLiteral("Apple Intelligence in pet chat")}};
    return features;
}

FeatureReason FeatureReasons::of(const QString &feature, FeatureReason otherwise, bool intel)
{
    if (intel && needsAppleSilicon().contains(feature))
        return FeatureReason::intelMac;
    return otherwise;
}

bool MacArch::isIntel()
{
    // Anything but an arm64 kernel counts as the Intel side, as a failed
    // arm64 probe does.
    static const bool intel = QSysInfo::currentCpuArchitecture() != QLatin1String("arm64");
    return intel;
}

QString MacArch::name(bool intel)
{
    return intel ? QStringLiteral("Intel (x86_64)") : QStringLiteral("Apple silicon (arm64)");
}

} // namespace quendle
