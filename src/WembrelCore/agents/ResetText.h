#pragma once

#include <QDateTime>
#include <QString>
#include <QTimeZone>

// Short labels of a limit's reset time: "14:05", "Tue 14:05" or "3 Feb".
namespace quendle::ResetText {

QString describe(const QDateTime &resetsAt, const QDateTime &now, const QTimeZone &zone);

} // namespace quendle::ResetText
