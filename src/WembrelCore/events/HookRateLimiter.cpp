#include "WembrelCore/events/HookRateLimiter.h"

namespace quendle {

bool HookRateLimiter::allow(const QString &project, double at)
{
    if (m_last && at - *m_last < global)
        return false;
    const auto it = m_byProject.constFind(project);
    if (it != m_byProject.constEnd() && at - *it < perProject)
        return false;

    m_last = at;
    m_byProject.insert(project, at);
    if (m_byProject.size() > capacity) {
        m_byProject.removeIf([at](const auto &entry) { return !(at - entry.value() < perProject); });
        if (m_byProject.size() > capacity) {
            m_byProject.clear();
            m_byProject.insert(project, at);
        }
    }
    return true;
}

} // namespace quendle
