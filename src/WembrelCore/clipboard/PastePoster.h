#pragma once

#include "WembrelCore/clipboard/KeySynth.h"

namespace quendle {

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
