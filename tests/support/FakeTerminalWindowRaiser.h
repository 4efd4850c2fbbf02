#pragma once

#include "WembrelCore/agents/TerminalWindowRaiser.h"

#include <QStringList>

namespace quendle {

// Records the devices it was asked to raise; owns the windows of `known` devices.
class FakeTerminalWindowRaiser : public TerminalWindowRaiser {
public:
    bool isAvailable = true;
    QStringList known;
    QStringList raised;

    bool available() const override { return isAvailable; }
    bool raise(const QString &device) override
    {
        raised.append(device);
        return known.contains(device);
    }
};

} // namespace quendle
