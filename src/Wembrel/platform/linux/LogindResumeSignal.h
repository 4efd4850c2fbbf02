#pragma once

#include "Wembrel/events/ResumeSignal.h"

#include <QObject>

namespace quendle {

// logind's PrepareForSleep(false) on the system bus; silent without one.
class LogindResumeSignal : public QObject, public ResumeSignal {
    Q_OBJECT
public:
    LogindResumeSignal();

private slots:
    void prepareForSleep(bool sleeping);
};

} // namespace quendle
