#include "WembrelCore/events/NotchSoundRules.h"

#include "WembrelCore/pet/PetDelivery.h"

namespace quendle::NotchSoundRules {

const QSet<QString> &doneKinds()
{
    static const QSet<QString> kinds{
        QStringLiteral("ai.finished"),
        QStringLiteral("timers.done"),
        QStringLiteral("shelf.exportFinished"),
    };
    return kinds;
}

const QSet<QString> &attentionKinds()
{
    static const QSet<QString> kinds{
        QStringLiteral("ai.stuck"),          QStringLiteral("calendar.meeting"),
        QStringLiteral("git.ciFail"),        QStringLiteral("vitals.lowBattery"),
        QStringLiteral("audio.headphonesLowBattery"), QStringLiteral("keepAwake.battery"),
    };
    return kinds;
}

bool defaultOn(const QString &kind)
{
    // The break reminder has a pet act but stays silent unless asked.
    if (kind == QLatin1StringView("timers.break"))
        return false;
    if (PetDelivery::act(kind))
        return true;
    return doneKinds().contains(kind) || attentionKinds().contains(kind);
}

} // namespace quendle::NotchSoundRules
