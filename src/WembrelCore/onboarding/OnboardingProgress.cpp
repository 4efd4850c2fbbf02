#include "WembrelCore/onboarding/OnboardingProgress.h"

#include <QJsonArray>

namespace quendle {

QJsonObject OnboardingProgress::toJson() const
{
    QJsonArray names;
    for (const Persona persona : personas)
        names.append(enumName(persona));
    QJsonObject object{{QStringLiteral("step"), enumName(step)}, {QStringLiteral("personas"), names}};
    if (permission)
        object.insert(QStringLiteral("permission"), enumName(*permission));
    return object;
}

std::optional<OnboardingProgress> OnboardingProgress::fromJson(const QJsonObject &object)
{
    OnboardingProgress progress;
    progress.step = enumFromName<OnboardingStep>(object.value(QLatin1StringView("step")).toString())
                        .value_or(OnboardingStep::welcome);
    progress.permission = enumFromName<PermissionID>(object.value(QLatin1StringView("permission")).toString());

    const QJsonValue list = object.value(QLatin1StringView("personas"));
    bool listOfStrings = list.isArray();
    if (listOfStrings) {
        const QJsonArray array = list.toArray();
        for (const QJsonValue &item : array)
            listOfStrings = listOfStrings && item.isString();
    }
    if (listOfStrings) {
        const QJsonArray array = list.toArray();
        for (const QJsonValue &item : array) {
            const auto persona = enumFromName<Persona>(item.toString());
            if (persona && !progress.personas.contains(*persona))
                progress.personas.append(*persona);
        }
    } else if (const auto single = enumFromName<Persona>(object.value(QLatin1StringView("persona")).toString())) {
        // The older form kept one persona.
        progress.personas.append(*single);
    }
    return progress;
}

} // namespace quendle
