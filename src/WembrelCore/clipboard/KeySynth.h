#pragma once

namespace quendle {

// Posts synthetic keys into whatever window has the keyboard focus.
class KeySynth {
public:
    virtual ~KeySynth() = default;
    // Whether synthetic keys can be posted at all here.
    virtual bool available() = 0;
    // The paste chord of this desktop (Control-V on Linux), pressed and released.
    virtual void pasteChord() = 0;
    virtual void pressLeft(int count) = 0;
};

} // namespace quendle
