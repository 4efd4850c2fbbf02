#pragma once

#include <QHash>
#include <QString>

#include <optional>

namespace quendle {

// Throttles alerts raised from coding-agent hook events: globally and per
// project. Times are seconds on one clock of the caller's choice.
class HookRateLimiter {
public:
    static constexpr double global = 1;
    static constexpr double perProject = 20;
    static constexpr int capacity = 64;

    // A refused event changes nothing, so a burst cannot keep extending the wait.
    bool allow(const QString &project, double at);
    int tracked() const { return int(m_byProject.size()); }

    std::optional<double> last() const { return m_last; }

private:
    std::optional<double> m_last;
    QHash<QString, double> m_byProject;
};

} // namespace quendle
