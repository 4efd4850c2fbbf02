#include "WembrelCore/clipboard/PastePoster.h"

#include <QTimer>

#include <algorithm>

namespace quendle::PastePoster {

int clampArrows(int leftArrows)
{
    return std::clamp(leftArrows, 0, maxArrows);
}

void paste(KeySynth &synth, int leftArrows, double delay)
{
    if (!synth.available())
        return;
    const int arrows = clampArrows(leftArrows);
    KeySynth *s = &synth;
    QTimer::singleShot(int(std::max(0.0, delay) * 1000), [s, arrows] {
        s->pasteChord();
        if (arrows >= 1)
            QTimer::singleShot(int(arrowPause * 1000), [s, arrows] { s->pressLeft(arrows); });
    });
}

} // namespace quendle::PastePoster
