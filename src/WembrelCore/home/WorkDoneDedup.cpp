#include "WembrelCore/home/WorkDoneDedup.h"

namespace quendle {

bool WorkDoneDedup::shouldToast(const std::optional<QDateTime> &lastAgentFinished,
                                const std::optional<QDateTime> &lastCommandFinished, const QDateTime &now)
{
    for (const auto &date : {lastAgentFinished, lastCommandFinished}) {
        if (date && double(date->msecsTo(now)) / 1000.0 <= window)
            return false;
    }
    return true;
}

} // namespace quendle
