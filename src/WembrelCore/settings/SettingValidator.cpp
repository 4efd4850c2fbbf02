#include "WembrelCore/settings/SettingValidator.h"

#include "WembrelCore/foundation/GraphemeText.h"

namespace quendle::SettingValidators {

SettingValidator intRange(qint64 low, qint64 high)
{
    return decoded<qint64>([=](qint64 v) { return v >= low && v <= high; });
}

SettingValidator doubleRange(double low, double high)
{
    return decoded<double>([=](double v) { return v >= low && v <= high; });
}

SettingValidator intIn(QList<qint64> allowed)
{
    return decoded<qint64>([allowed = std::move(allowed)](qint64 v) { return allowed.contains(v); });
}

SettingValidator textIn(QStringList allowed)
{
    return decoded<QString>([allowed = std::move(allowed)](const QString &v) { return allowed.contains(v); });
}

SettingValidator offOnly()
{
    return decoded<bool>([](bool on) { return !on; });
}

qsizetype chars(const QString &text)
{
    return GraphemeText::count(text);
}

} // namespace quendle::SettingValidators
