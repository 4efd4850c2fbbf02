#pragma once

#include "WembrelCore/foundation/EnumNames.h"

#include <QMap>
#include <QString>

namespace quendle {

// Why a feature is unavailable on this machine.
enum class FeatureReason { intelMac, notOnThisMac, needsMacOS26 };

template <>
struct EnumNames<FeatureReason> {
    static constexpr std::array<std::pair<FeatureReason, std::string_view>, 3> items{{
        {FeatureReason::intelMac, "intel-mac"},
        {FeatureReason::notOnThisMac, "not-on-this-mac"},
        {FeatureReason::needsMacOS26, "needs-macos-26"},
    }};
};

namespace FeatureReasons {

QString title(FeatureReason reason);
// The sentence shown for a feature of that name.
QString why(FeatureReason reason, const QString &name);
bool reportable(FeatureReason reason);
// Features that exist only on Apple silicon, by feature key, with their description.
const QMap<QString, QString> &needsAppleSilicon();
FeatureReason of(const QString &feature, FeatureReason otherwise, bool intel);

} // namespace FeatureReasons

// Whether this machine has an Intel-style processor rather than an arm64 one.
namespace MacArch {

bool isIntel();
QString name(bool intel);

} // namespace MacArch
} // namespace quendle
