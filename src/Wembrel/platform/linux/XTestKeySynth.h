#pragma once

#include "WembrelCore/clipboard/KeySynth.h"

struct _XDisplay;

namespace quendle {

// Synthetic keys through the X Test extension. Unavailable without an X
// display (a Wayland session without X, or none at all).
class XTestKeySynth : public KeySynth {
public:
    XTestKeySynth();
    ~XTestKeySynth() override;
    XTestKeySynth(const XTestKeySynth &) = delete;
    XTestKeySynth &operator=(const XTestKeySynth &) = delete;

    bool available() override;
    void pasteChord() override;
    void pressLeft(int count) override;

private:
    _XDisplay *m_display = nullptr;
    bool m_extension = false;
};

} // namespace quendle
