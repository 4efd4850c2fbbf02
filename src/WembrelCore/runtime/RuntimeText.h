#pragma once

#include <QString>

namespace quendle::RuntimeText {

// The "more" line of a shortened runtime list: whole projects when at least
// one is hidden ("+2 more projects"), else rows ("+3 more").
QString more(int projects, int rows);

} // namespace quendle::RuntimeText
