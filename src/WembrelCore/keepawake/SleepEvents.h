#pragma once

#include <functional>

namespace quendle {

// What the system tells keep-awake as it happens: the lid, sleep and wake,
// power-source and display changes, and how hot the machine runs.
class SleepEvents {
public:
    struct Handlers {
        std::function<void(bool closed)> lidChanged;
        std::function<void()> willSleep;
        std::function<void()> didWake;
        std::function<void()> powerSourceChanged;
        std::function<void()> displaysChanged;
    };

    virtual ~SleepEvents() = default;
    // Handlers run on the main thread. Starting again replaces the handlers.
    virtual void start(Handlers handlers) = 0;
    // After stop no handler runs.
    virtual void stop() = 0;
    // The machine's thermal state, 0 (nominal) to 3 (critical); ThermalLevels::fromSystemState reads it.
    virtual qint64 thermalState() const = 0;
    // A display other than the built-in panel is connected.
    virtual bool externalDisplayConnected() const = 0;
};

} // namespace quendle
