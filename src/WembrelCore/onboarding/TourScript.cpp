#include "WembrelCore/onboarding/TourScript.h"

#include "WembrelCore/hotkeys/HotkeyKeys.h"
#include "WembrelCore/panel/DockLayout.h"
#include "WembrelCore/notch/NotchKeys.h"
#include "WembrelCore/pet/PetArt.h"
#include "WembrelCore/pet/PetKeys.h"
#include "WembrelCore/settings/GeneralKeys.h"
#include "WembrelCore/settings/SettingsStore.h"

using namespace Qt::Literals::StringLiterals;

namespace quendle::TourScript {

namespace {

QString surfaceName(Surface surface)
{
    switch (surface) {
    case Surface::home:
        return u"Home"_s;
    case Surface::dev:
        return u"Dev"_s;
    case Surface::stash:
        return u"Vozaz"_s;
    case Surface::focus:
        return u"Focus"_s;
    case Surface::system:
        return u"System"_s;
    }
    return {};
}

QString surfaceList(const QList<Surface> &surfaces)
{
    QStringList names;
    for (Surface s : surfaces)
        names.append(surfaceName(s));
    if (names.size() < 2)
        return names.value(0);
    const QString last = names.takeLast();
    return names.join(u", "_s) + u" and "_s + last;
}

// Spaces and tabs only: a line break in a stored name is left alone.
QString trimBlanks(const QString &text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    auto blank = [](QChar c) { return c == u' ' || c == u'\t'; };
    while (start < end && blank(text.at(start)))
        ++start;
    while (end > start && blank(text.at(end - 1)))
        --end;
    return text.mid(start, end - start);
}

} // namespace

QList<Step> steps(SettingsStore &settings)
{
    QList<Step> out;
    const bool hover = settings.value(Keys::openOnHover);
    out.append({u"open"_s, hover ? u"cursorarrow.motionlines"_s : u"cursorarrow.click"_s,
                hover ? u"Hover the notch to open it"_s : u"Click the notch to open it"_s, u"Next"_s,
                u"arrow.right"_s, Action::next});

    const DockLayout dock(settings.value(Keys::dockOrder), settings.value(Keys::dockHidden),
                          settings.value(Keys::dockOverflow));
    out.append({u"dock"_s, u"dock.rectangle"_s,
                u"The dock switches "_s + surfaceList(dock.visible()) + u" — right-click anything to change it"_s,
                u"Show me"_s, u"rectangle.expand.vertical"_s, Action::openPanel});

    if (settings.value(Keys::petEnabled)) {
        QString name = trimBlanks(settings.value(Keys::petName));
        if (name.isEmpty())
            name = PetArt::info(settings.value(Keys::petKind)).name;
        out.append({u"pet"_s, u"pawprint.fill"_s,
                    u"Meet "_s + name + u" — click to feed it, right-click to ask; Settings › Notch pet"_s, u"Next"_s,
                    u"arrow.right"_s, Action::next});
    }

    out.append({u"palette"_s, u"command"_s,
                settings.value(Keys::paletteHotkey).display() + u" opens the command palette anywhere"_s, u"Try it"_s,
                u"magnifyingglass"_s, Action::openPalette});
    return out;
}

} // namespace quendle::TourScript
