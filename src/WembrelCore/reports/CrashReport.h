#pragma once

#include <QDateTime>
#include <QString>

namespace quendle {

// The facts that identify one crash, read from a crash report file.
struct CrashReport {
    QString fileName;
    QDateTime date;
    // Exception type with the signal in parentheses, or "Unknown".
    QString exception;
    // Exception and the crashed thread's top frames, joined by " · ", at most 500 characters.
    QString signature;
    // The whole file as read.
    QString text;

    friend bool operator==(const CrashReport &, const CrashReport &) = default;
};

} // namespace quendle
