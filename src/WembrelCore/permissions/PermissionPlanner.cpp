#include "WembrelCore/permissions/PermissionPlanner.h"

#include "WembrelCore/chat/ChatKeys.h"
#include "WembrelCore/foundation/PlatformWords.h"
#include "WembrelCore/home/HomeKeys.h"
#include "WembrelCore/hotkeys/HotkeyKeys.h"
#include "WembrelCore/media/MediaKeys.h"
#include "WembrelCore/notch/NotchKeys.h"
#include "WembrelCore/pet/PetKeys.h"
#include "WembrelCore/settings/ModuleCatalog.h"
#include "WembrelCore/settings/SettingsStore.h"

#include <QHash>

using namespace Qt::Literals::StringLiterals;

namespace quendle {

namespace PermissionFeatures {

QList<PermissionFeature> allCases()
{
    const auto cases = enumCases<PermissionFeature>();
    return QList<PermissionFeature>(cases.begin(), cases.end());
}

QString id(PermissionFeature feature) { return u"feature."_s + enumName(feature); }

QString title(PermissionFeature feature)
{
    switch (feature) {
    case PermissionFeature::finder: return PlatformWords::files;
    case PermissionFeature::quitProtection: return u"Quit protection"_s;
    case PermissionFeature::earFit: return u"Ears auto-fit"_s;
    case PermissionFeature::quickToggles: return u"Quick toggles"_s;
    case PermissionFeature::visualizer: return u"Real-time visualizer"_s;
    case PermissionFeature::cleaning: return u"Cleaning mode"_s;
    case PermissionFeature::petTalk: return u"Talk to your pet"_s;
    }
    return {};
}

} // namespace PermissionFeatures

QStringList PermissionNeed::usedBy() const
{
    QStringList out;
    for (const QString &m : modules)
        out.append(PermissionPlanner::title(m));
    return out;
}

namespace ModulePresets {

QList<ModulePreset> allCases() { return {ModulePreset::developer, ModulePreset::everyday, ModulePreset::minimal}; }

QString title(ModulePreset preset)
{
    const QString raw = enumName(preset);
    return raw.left(1).toUpper() + raw.mid(1);
}

QSet<QString> modules(ModulePreset preset)
{
    switch (preset) {
    case ModulePreset::developer:
        return {u"home"_s,  u"devServers"_s, u"docker"_s,  u"git"_s,    u"projects"_s, u"ai"_s,     u"brew"_s,
                u"toolbox"_s, u"clipboard"_s, u"shelf"_s, u"notes"_s, u"capture"_s,  u"media"_s,  u"calendar"_s,
                u"timers"_s, u"vitals"_s,    u"network"_s, u"disk"_s,  u"audio"_s,    u"keepAwake"_s};
    case ModulePreset::everyday:
        return {u"home"_s,      u"shelf"_s,  u"notes"_s,  u"media"_s,  u"calendar"_s, u"weather"_s,
                u"worldClock"_s, u"timers"_s, u"camera"_s, u"vitals"_s, u"audio"_s,    u"keepAwake"_s};
    case ModulePreset::minimal:
        return {u"home"_s, u"media"_s, u"calendar"_s, u"timers"_s, u"keepAwake"_s};
    }
    return {};
}

} // namespace ModulePresets

namespace PermissionPlanner {

namespace {

using P = PermissionID;
constexpr bool req = true;
constexpr bool opt = false;

QList<Requirement> rowOf(const QString &id)
{
    for (const auto &[rowId, row] : requirements()) {
        if (rowId == id)
            return row;
    }
    return {};
}

// Maps the need's modules for the rows that name the audio module their own way.
QString modulesText(const PermissionNeed &need, const QString &audioName)
{
    QStringList names;
    for (const QString &m : need.modules)
        names.append(m == u"audio"_s ? audioName : title(m));
    return names.join(u", "_s);
}

} // namespace

const QSet<PermissionID> &core()
{
    static const QSet<PermissionID> set{P::accessibility};
    return set;
}

const QList<std::pair<QString, QList<Requirement>>> &requirements()
{
    static const QList<std::pair<QString, QList<Requirement>>> table{
        {u"clipboard"_s, {{P::accessibility, opt}}},
        {u"messages"_s, {{P::fullDiskAccess, req}, {P::automation, req}, {P::contacts, opt}, {P::accessibility, opt}}},
        {u"capture"_s, {{P::screenRecording, req}}},
        {u"calendar"_s, {{P::calendars, req}, {P::reminders, req}}},
        {u"weather"_s, {{P::location, opt}}},
        {u"network"_s, {{P::location, opt}}},
        {u"camera"_s, {{P::camera, req}}},
        {u"media"_s, {{P::automation, opt}}},
        {u"projects"_s, {{P::automation, opt}}},
        {u"audio"_s, {{P::accessibility, opt}, {P::microphone, opt}, {P::systemAudioRecording, opt}}},
        {u"feature.finder"_s, {{P::accessibility, opt}, {P::automation, opt}}},
        {u"feature.quitProtection"_s, {{P::accessibility, opt}}},
        {u"feature.earFit"_s, {{P::accessibility, opt}}},
        {u"feature.quickToggles"_s, {{P::automation, opt}, {P::accessibility, opt}}},
        {u"feature.cleaning"_s, {{P::accessibility, opt}}},
        {u"feature.visualizer"_s, {{P::systemAudioRecording, opt}}},
        {u"feature.petTalk"_s, {{P::microphone, opt}, {P::speechRecognition, opt}}},
    };
    return table;
}

const QStringList &order()
{
    static const QStringList list = [] {
        QStringList out{u"feature.finder"_s, u"feature.quitProtection"_s, u"feature.earFit"_s,
                        u"feature.quickToggles"_s};
        for (const ModuleDescriptor &d : ModuleCatalog::all())
            out.append(d.id);
        out << u"feature.visualizer"_s << u"feature.petTalk"_s << u"feature.cleaning"_s;
        return out;
    }();
    return list;
}

QSet<QString> active(SettingsStore &settings)
{
    QSet<QString> s;
    for (const ModuleDescriptor &d : ModuleCatalog::all()) {
        if (settings.moduleEnabled(d.id))
            s.insert(d.id);
    }
    if (s.contains(u"shelf"_s)
        && (settings.value(Keys::finderCutPaste) || settings.value(Keys::finderRenameF2)
            || settings.value(Keys::finderPasteImages)))
        s.insert(PermissionFeatures::id(PermissionFeature::finder));
    if (settings.value(Keys::quitProtection))
        s.insert(PermissionFeatures::id(PermissionFeature::quitProtection));
    if (settings.value(Keys::earFitMenuBar))
        s.insert(PermissionFeatures::id(PermissionFeature::earFit));
    if (s.contains(u"home"_s) && settings.value(Keys::homeWidgets).contains(u"quickToggles"_s))
        s.insert(PermissionFeatures::id(PermissionFeature::quickToggles));
    if (s.contains(u"media"_s) && settings.value(Keys::mediaVisualizer))
        s.insert(PermissionFeatures::id(PermissionFeature::visualizer));
    if (settings.value(Keys::petSmartBrain) && settings.value(Keys::petTalk))
        s.insert(PermissionFeatures::id(PermissionFeature::petTalk));
    s.insert(PermissionFeatures::id(PermissionFeature::cleaning));
    return s;
}

QList<PermissionNeed> needs(const QSet<QString> &enabled)
{
    QHash<PermissionID, bool> flags;
    QHash<PermissionID, QStringList> users;
    for (const QString &id : order()) {
        if (!enabled.contains(id))
            continue;
        QList<Requirement> row = rowOf(id);
        if (const auto d = ModuleCatalog::descriptor(id); d && !d->alertKinds.isEmpty())
            row.append({P::notifications, opt});
        for (const Requirement &r : row) {
            flags[r.id] = flags.value(r.id, false) || r.required;
            QStringList &list = users[r.id];
            if (!list.contains(id))
                list.append(id);
        }
    }
    QList<PermissionNeed> out;
    for (PermissionID p : enumCases<PermissionID>()) {
        if (flags.contains(p))
            out.append({p, flags.value(p), users.value(p)});
    }
    return out;
}

QList<PermissionID> onboarding(const QSet<QString> &active)
{
    QList<PermissionID> out;
    for (const PermissionNeed &n : needs(active)) {
        if (core().contains(n.id))
            out.append(n.id);
    }
    return out;
}

Groups groups(const QList<PermissionNeed> &needs)
{
    Groups g;
    for (const PermissionNeed &n : needs)
        (core().contains(n.id) ? g.basics : g.onFirstUse).append(n);
    return g;
}

QString privacyLine(const PermissionNeed &need, const QString &ocrShortcut)
{
    const QString joined = need.usedBy().join(u", "_s);
    switch (need.id) {
    case P::screenRecording:
        return u"Used by "_s + joined + u" · asked on first "_s + ocrShortcut;
    case P::calendars:
    case P::reminders:
    case P::camera:
        return u"Used by "_s + joined + u" · asked when you click Allow… there"_s;
    case P::microphone: {
        QString users = modulesText(need, u"Audio › Show level"_s);
        if (users.isEmpty())
            users = u"Audio › Show level"_s;
        return u"Used by "_s + users + u" · asked when you click it"_s;
    }
    case P::speechRecognition:
        return u"Used by "_s + joined + u" · asked on the mic's first press"_s;
    case P::systemAudioRecording:
        return u"Used by "_s + modulesText(need, u"the App mixer"_s) + u" · asked when you click Allow…"_s;
    case P::automation:
        return u"Used by "_s + joined + u" · "_s + PlatformWords::system + u" asks each app once"_s;
    case P::notifications:
        return u"Used by alerts you set to “Also notify”"_s;
    case P::accessibility:
    case P::fullDiskAccess:
    case P::contacts:
    case P::location:
        return u"Used by "_s + joined;
    }
    return {};
}

QStringList notNeeded(const QSet<QString> &active)
{
    QSet<PermissionID> needed;
    for (const PermissionNeed &n : needs(active))
        needed.insert(n.id);
    QStringList out;
    for (PermissionID p : enumCases<PermissionID>()) {
        if (needed.contains(p))
            continue;
        QStringList listing;
        for (const ModuleDescriptor &d : ModuleCatalog::all()) {
            for (const Requirement &r : rowOf(d.id)) {
                if (r.id == p) {
                    listing.append(d.id);
                    break;
                }
            }
        }
        QString label = Permissions::title(p);
        if (listing.size() == 1)
            label += u" ("_s + title(listing.first()) + u" is off)"_s;
        out.append(label);
    }
    return out;
}

QString title(const QString &enabledId)
{
    for (PermissionFeature f : PermissionFeatures::allCases()) {
        if (PermissionFeatures::id(f) == enabledId)
            return PermissionFeatures::title(f);
    }
    if (const auto d = ModuleCatalog::descriptor(enabledId))
        return d->title;
    return enabledId;
}

} // namespace PermissionPlanner

} // namespace quendle
