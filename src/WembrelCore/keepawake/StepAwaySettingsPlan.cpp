#include "WembrelCore/keepawake/StepAwaySettingsPlan.h"

#include "WembrelCore/foundation/GraphemeText.h"
#include "WembrelCore/foundation/PlatformWords.h"
#include "WembrelCore/keepawake/KeepAwakeListLimit.h"
#include "WembrelCore/keepawake/KeepAwakeSettingsPlan.h"

namespace quendle {

QString StepAwaySettingsPlan::lockStatusText(const LockMethod &method)
{
    switch (method.kind) {
    case LockMethod::Kind::privateAPI:
        return QStringLiteral("Ready \u2014 uses the %1 lock screen").arg(PlatformWords::desktop);
    case LockMethod::Kind::shortcut:
        return QStringLiteral("Ready \u2014 uses the Lock Screen shortcut (%1)").arg(PlatformWords::lockScreenKeys);
    case LockMethod::Kind::unavailable:
        break;
    }
    return QStringLiteral("Unavailable \u2014 ") + LockMethod::unavailableReason(method.reason);
}

bool StepAwaySettingsPlan::lockStatusOK(const LockMethod &method)
{
    return method.kind != LockMethod::Kind::unavailable;
}

QString StepAwaySettingsPlan::capLabel(double hours)
{
    return QString::asprintf("%.0f h", hours);
}

const QList<StepAwaySettingsPlan::Choice> &StepAwaySettingsPlan::afterUnlockChoices()
{
    static const QList<Choice> choices { { AwayAfterUnlock::restore, QStringLiteral("Put everything back") },
        { AwayAfterUnlock::keepOn, QStringLiteral("Keep awake") },
        { AwayAfterUnlock::stop, QStringLiteral("Allow sleep") } };
    return choices;
}

const QList<std::pair<QString, QString>> &StepAwaySettingsPlan::forwardKinds()
{
    static const QList<std::pair<QString, QString>> kinds = [] {
        const QHash<QString, QString> labels { { QStringLiteral("ai.stuck"), QStringLiteral("An agent needs you") },
            { QStringLiteral("ai.finished"), QStringLiteral("An agent finished") },
            { QStringLiteral("git.ciFail"), QStringLiteral("CI failed") },
            { QStringLiteral("keepAwake.thermal"), QStringLiteral("Stopped: ") + PlatformWords::computer + QStringLiteral(" too hot") },
            { QStringLiteral("keepAwake.battery"), QStringLiteral("Stopped: battery low") } };
        QList<std::pair<QString, QString>> out;
        for (const QString &kind : AwayForwarding::defaultKinds())
            out.append({ kind, labels.value(kind, kind) });
        return out;
    }();
    return kinds;
}

StepAwaySettingsPlan::AddResult StepAwaySettingsPlan::addAwayApp(const QStringList &stored, const QString &typed)
{
    AddResult result;
    result.names = stored;
    const QString name = KeepAwakeSettingsPlan::trimmedHorizontal(typed);
    if (name.isEmpty() || GraphemeText::count(name) > maxAppChars)
        return result;
    result.clearField = true;
    if (stored.contains(name) || !KeepAwakeListLimit::hasRoom(stored.size(), maxApps))
        return result;
    result.names.append(name);
    result.store = true;
    return result;
}

QStringList StepAwaySettingsPlan::removeAwayApp(const QStringList &stored, const QString &name)
{
    QStringList kept = stored;
    kept.removeAll(name);
    return kept;
}

} // namespace quendle
