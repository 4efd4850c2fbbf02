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

// Types the paste chord into the frontmost window, then optionally moves the
// caret left. Never touches the clipboard. Main thread.
namespace PastePoster {

inline constexpr int maxArrows = 500;
inline constexpr double arrowPause = 0.05;

int clampArrows(int leftArrows);
// Returns at once; the keys follow after `delay` seconds.
void paste(KeySynth &synth, int leftArrows, double delay);

} // namespace PastePoster

} // namespace quendle
