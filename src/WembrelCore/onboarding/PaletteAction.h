#pragma once

#include <QString>

#include <functional>

namespace quendle {

// One entry of the command palette and what choosing it does.
struct PaletteAction {
    QString item;
    QString hint;
    std::function<void()> perform;
};

} // namespace quendle
