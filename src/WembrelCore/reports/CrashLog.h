#pragma once

#include "WembrelCore/reports/CrashReport.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace quendle {

// Finds and parses the app's crash report files: ".ips" files whose first
// line is a JSON header and whose rest is the JSON report body.
namespace CrashLog {

inline constexpr qint64 maxFileSize = 4'000'000;

// The newest report of this process and bundle identifier modified strictly
// after `after`, read from `folder`. Reads files: run it off the main thread.
std::optional<CrashReport> newest(const QString &folder, const QString &process, const QString &bundleID,
                                  const QDateTime &after);

// The report in one file's text, or none when it is not a crash of bundleID.
std::optional<CrashReport> parse(const QString &text, const QString &fileName, const QDateTime &date,
                                 const QString &bundleID);

} // namespace CrashLog
} // namespace quendle
