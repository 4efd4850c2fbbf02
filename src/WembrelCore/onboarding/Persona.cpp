#include "WembrelCore/onboarding/Persona.h"

namespace quendle {

namespace {
QSet<QString> setOf(std::initializer_list<const char *> ids)
{
    QSet<QString> out;
    for (const char *id : ids)
        out.insert(QString::fromLatin1(id));
    return out;
}
} // namespace

QSet<QString> modules(Persona persona)
{
    switch (persona) {
    case Persona::everyday:
        return setOf({"home", "media", "calendar", "weather", "shelf", "vitals", "audio"});
    case Persona::developer:
        return setOf({"home", "devServers", "docker", "git", "projects", "ai", "brew", "toolbox", "clipboard",
                      "shelf", "notes", "capture", "media", "calendar", "timers", "vitals", "network", "disk",
                      "audio", "keepAwake"});
    case Persona::aiEngineer:
        return setOf({"home", "ai", "devServers", "docker", "projects", "git", "toolbox", "clipboard", "shelf",
                      "notes", "media", "calendar", "timers", "vitals", "network", "audio", "keepAwake"});
    case Persona::freelancer:
        return setOf({"home", "calendar", "worldClock", "timers", "media", "notes", "shelf", "clipboard", "vitals",
                      "audio", "keepAwake"});
    case Persona::writer:
        return setOf({"home", "timers", "notes", "media", "calendar", "shelf", "clipboard", "vitals", "audio"});
    case Persona::videoEditor:
        return setOf({"home", "shelf", "media", "calendar", "vitals", "disk", "audio", "keepAwake", "notes",
                      "clipboard"});
    }
    return {};
}

} // namespace quendle
