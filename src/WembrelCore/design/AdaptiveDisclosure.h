#pragma once

#include "WembrelCore/foundation/EnumNames.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

namespace quendle {

// The adaptive lists of the panel that can be expanded.
enum class AdaptiveListID {
    audioApps,
    heavyNow,
    devServers,
    docker,
    shelfCut,
    keepAwakeApps,
    agentSessions,
    audioOutput,
    audioInput,
    listeningPorts,
};

template <>
struct EnumNames<AdaptiveListID> {
    static constexpr std::array<std::pair<AdaptiveListID, std::string_view>, 10> items{{
        {AdaptiveListID::audioApps, "audioApps"},
        {AdaptiveListID::heavyNow, "heavyNow"},
        {AdaptiveListID::devServers, "devServers"},
        {AdaptiveListID::docker, "docker"},
        {AdaptiveListID::shelfCut, "shelfCut"},
        {AdaptiveListID::keepAwakeApps, "keepAwakeApps"},
        {AdaptiveListID::agentSessions, "agentSessions"},
        {AdaptiveListID::audioOutput, "audioOutput"},
        {AdaptiveListID::audioInput, "audioInput"},
        {AdaptiveListID::listeningPorts, "listeningPorts"},
    }};
};

inline size_t qHash(AdaptiveListID id, size_t seed = 0)
{
    return ::qHash(int(id), seed);
}

namespace AdaptiveLists {
// Rows the list shows while collapsed.
int collapsed(AdaptiveListID id);
// The lists sharing one section, of which at most one is expanded at a time
// (the list alone when it has no such family).
QList<AdaptiveListID> accordion(AdaptiveListID id);
// Only the first group of a list is open until the user toggles it.
inline bool defaultOpen(int groupIndex) { return groupIndex == 0; }
} // namespace AdaptiveLists

// Which adaptive lists are expanded and which groups are open, for the whole
// interface while the app runs (never stored).
class AdaptiveDisclosure {
public:
    AdaptiveDisclosure() = default;

    bool isExpanded(AdaptiveListID list) const;
    // Collapses an expanded list; expands a collapsed one after collapsing
    // every member of its accordion family.
    void toggle(AdaptiveListID list);

    bool isOpen(const QString &group, AdaptiveListID list, bool defaultOpen) const;
    void toggle(const QString &group, AdaptiveListID list, bool defaultOpen);
    // The sequence number of the group's last opening; 0 when it is closed or
    // open only by default.
    int openedOrder(const QString &group, AdaptiveListID list) const;

    friend bool operator==(const AdaptiveDisclosure &, const AdaptiveDisclosure &) = default;

private:
    static QString groupKey(const QString &group, AdaptiveListID list);

    QSet<AdaptiveListID> m_expanded;
    QHash<QString, bool> m_groups;
    QHash<QString, int> m_opened;
    int m_openCount = 0;
};

} // namespace quendle
