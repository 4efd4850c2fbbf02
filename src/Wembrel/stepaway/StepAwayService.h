#pragma once

#include <QString>

namespace quendle {

// Step away as other features reach it: its quick entry, and the tally of
// agents that wait for the user or finish while they are away.
class StepAwayService {
public:
    virtual ~StepAwayService() = default;

    // The hot key's and the palette's entry.
    virtual void request() = 0;
    virtual void noteNeedsYou(const QString &session, const QString &agent, const QString &project) = 0;
    virtual void noteFinished(const QString &session, const QString &agent, const QString &project) = 0;
};

} // namespace quendle
