#pragma once

#include "WembrelCore/ears/EarFit.h"

#include <functional>
#include <optional>

namespace quendle {

// The menu-bar scanner as the notch model sees it: the free widths beside the
// notch once measured, a change callback and rescan requests. A platform
// without a menu bar to scan never measures, so the ears keep their preset width.
class MenuBarScanner {
public:
    virtual ~MenuBarScanner() = default;

    const std::optional<MenuBarGaps> &gaps() const { return m_gaps; }
    void setGaps(const std::optional<MenuBarGaps> &gaps)
    {
        if (gaps == m_gaps)
            return;
        m_gaps = gaps;
        if (m_onChange)
            m_onChange();
    }
    // Replaces the callback the scanner held before.
    void setOnChange(std::function<void()> onChange) { m_onChange = std::move(onChange); }

    // Reason 3: the ears are about to show.
    virtual void request(int reason) { (void)reason; }

private:
    std::optional<MenuBarGaps> m_gaps;
    std::function<void()> m_onChange;
};

} // namespace quendle
