#pragma once

#include <QLoggingCategory>

namespace quendle {

// The notch model's logger and its motion intervals.
Q_DECLARE_LOGGING_CATEGORY(lcNotch)
Q_DECLARE_LOGGING_CATEGORY(lcMotion)

} // namespace quendle
