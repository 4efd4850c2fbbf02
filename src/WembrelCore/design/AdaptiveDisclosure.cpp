#include "WembrelCore/design/AdaptiveDisclosure.h"

namespace quendle {

namespace AdaptiveLists {

int collapsed(AdaptiveListID id)
{
    switch (id) {
    case AdaptiveListID::audioApps: return 3;
    case AdaptiveListID::heavyNow:
    case AdaptiveListID::devServers:
    case AdaptiveListID::docker:
    case AdaptiveListID::shelfCut: return 5;
    case AdaptiveListID::keepAwakeApps:
    case AdaptiveListID::audioOutput:
    case AdaptiveListID::audioInput: return 1;
    case AdaptiveListID::agentSessions:
    case AdaptiveListID::listeningPorts: return 0;
    }
    return 0;
}

QList<AdaptiveListID> accordion(AdaptiveListID id)
{
    using L = AdaptiveListID;
    switch (id) {
    case L::audioApps:
    case L::audioOutput:
    case L::audioInput: return {L::audioApps, L::audioOutput, L::audioInput};
    case L::devServers:
    case L::docker:
    case L::listeningPorts: return {L::devServers, L::listeningPorts, L::docker};
    default: return {id};
    }
}

} // namespace AdaptiveLists

bool AdaptiveDisclosure::isExpanded(AdaptiveListID list) const
{
    return m_expanded.contains(list);
}

void AdaptiveDisclosure::toggle(AdaptiveListID list)
{
    if (m_expanded.remove(list))
        return;
    for (AdaptiveListID member : AdaptiveLists::accordion(list))
        m_expanded.remove(member);
    m_expanded.insert(list);
}

QString AdaptiveDisclosure::groupKey(const QString &group, AdaptiveListID list)
{
    return enumName(list) + QLatin1Char('/') + group;
}

bool AdaptiveDisclosure::isOpen(const QString &group, AdaptiveListID list, bool defaultOpen) const
{
    return m_groups.value(groupKey(group, list), defaultOpen);
}

void AdaptiveDisclosure::toggle(const QString &group, AdaptiveListID list, bool defaultOpen)
{
    const QString key = groupKey(group, list);
    const bool open = !isOpen(group, list, defaultOpen);
    m_groups.insert(key, open);
    if (open)
        m_opened.insert(key, ++m_openCount);
    else
        m_opened.remove(key);
}

int AdaptiveDisclosure::openedOrder(const QString &group, AdaptiveListID list) const
{
    return m_opened.value(groupKey(group, list), 0);
}

} // namespace quendle
