#include "WembrelCore/panel/SurfaceSection.h"

namespace quendle {

QString title(SurfaceSection section)
{
    using S = SurfaceSection;
    switch (section) {
    case S::runtime:
        return QStringLiteral("Runtime");
    case S::code:
        return QStringLiteral("Code");
    case S::ai:
        return QStringLiteral("AI");
    case S::toolbox:
        return QStringLiteral("Toolbox");
    case S::clipboard:
        return QStringLiteral("Clipboard");
    case S::notes:
        return QStringLiteral("Notes");
    case S::shelf:
        return QStringLiteral("Shelf");
    case S::keepAwake:
        return QStringLiteral("Keep awake");
    case S::vitals:
        return QStringLiteral("Vitals");
    case S::network:
        return QStringLiteral("Network");
    case S::audio:
        return QStringLiteral("Audio");
    case S::maintenance:
        return QStringLiteral("Maintenance");
    }
    return {};
}

Surface surface(SurfaceSection section)
{
    using S = SurfaceSection;
    switch (section) {
    case S::runtime:
    case S::code:
    case S::ai:
    case S::toolbox:
        return Surface::dev;
    case S::clipboard:
    case S::notes:
    case S::shelf:
        return Surface::stash;
    case S::keepAwake:
        return Surface::focus;
    case S::vitals:
    case S::network:
    case S::audio:
    case S::maintenance:
        return Surface::system;
    }
    return Surface::home;
}

QStringList moduleIDs(SurfaceSection section)
{
    using S = SurfaceSection;
    switch (section) {
    case S::runtime:
        return {QStringLiteral("devServers"), QStringLiteral("docker")};
    case S::code:
        return {QStringLiteral("git"), QStringLiteral("projects")};
    case S::maintenance:
        return {QStringLiteral("disk"), QStringLiteral("brew")};
    default:
        // The other sections host the module of the same name.
        return {enumName(section)};
    }
}

bool scrollsInternally(SurfaceSection section)
{
    using S = SurfaceSection;
    switch (section) {
    case S::runtime:
    case S::code:
    case S::toolbox:
    case S::clipboard:
    case S::notes:
    case S::keepAwake:
    case S::maintenance:
        return true;
    default:
        return false;
    }
}

bool isAdaptive(SurfaceSection section)
{
    using S = SurfaceSection;
    switch (section) {
    case S::runtime:
    case S::ai:
    case S::shelf:
    case S::keepAwake:
    case S::vitals:
    case S::audio:
        return true;
    default:
        return false;
    }
}

std::optional<SurfaceSection> decodeSurfaceSection(const QJsonValue &value, QString *error)
{
    if (!value.isString()) {
        if (error)
            *error = QStringLiteral("expected a section name");
        return std::nullopt;
    }
    const QString name = value.toString();
    const QString lower = name.toLower();
    if (lower == u"snippets" || lower == u"snippet" || lower == u"saved")
        return SurfaceSection::clipboard;
    if (auto section = enumFromName<SurfaceSection>(name))
        return section;
    if (error)
        *error = QStringLiteral("unknown section ") + name;
    return std::nullopt;
}

} // namespace quendle
