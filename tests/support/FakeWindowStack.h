#pragma once

#include "WembrelCore/ears/WindowStack.h"

namespace quendle {

// A window stack set by the test; `change()` plays the desktop's notification.
class FakeWindowStack : public WindowStack {
public:
    bool available() const override { return true; }
    std::optional<QList<Window>> onScreenWindows() override
    {
        ++reads;
        return windows;
    }
    std::optional<QString> frontApp() override { return front; }
    void setOnChange(std::function<void()> onChange) override { m_onChange = std::move(onChange); }
    void change()
    {
        if (m_onChange)
            m_onChange();
    }

    std::optional<QList<Window>> windows = QList<Window>{};
    std::optional<QString> front;
    int reads = 0;

private:
    std::function<void()> m_onChange;
};

} // namespace quendle
