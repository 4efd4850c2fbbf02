#include "WembrelCore/panel/PanelScroll.h"

#include <algorithm>

namespace quendle {

std::optional<PanelScrollKeys::Key> PanelScrollKeys::key(std::uint16_t keyCode)
{
    switch (keyCode) {
    case 126:
        return Key::up;
    case 125:
        return Key::down;
    case 116:
        return Key::pageUp;
    case 121:
        return Key::pageDown;
    case 115:
        return Key::home;
    case 119:
        return Key::end;
    default:
        return std::nullopt;
    }
}

double PanelScrollKeys::target(Key key, double offset, double visible, double content)
{
    const double maxOffset = std::max(content - visible, 0.0);
    const double page = std::max(visible - line, line);
    double next = offset;
    switch (key) {
    case Key::up:
        next = offset - line;
        break;
    case Key::down:
        next = offset + line;
        break;
    case Key::pageUp:
        next = offset - page;
        break;
    case Key::pageDown:
        next = offset + page;
        break;
    case Key::home:
        next = 0;
        break;
    case Key::end:
        next = maxOffset;
        break;
    }
    return std::min(maxOffset, std::max(next, 0.0));
}

PanelScrollFade::Edges PanelScrollFade::edges(double offset, double visible, double content)
{
    return Edges{offset > 1, content - visible - offset > 1};
}

std::optional<PanelScrollIndicator::Knob> PanelScrollIndicator::knob(double offset, double visible, double content)
{
    if (visible <= 0 || content <= visible + 1)
        return std::nullopt;
    const double length = std::max(visible * visible / content, minLength);
    double fraction = offset > 0 ? offset / (content - visible) : 0;
    fraction = std::clamp(fraction, 0.0, 1.0);
    return Knob{length, fraction * (visible - length)};
}

QString PanelScrollKey::surface(Surface surface) { return QStringLiteral("surface.") + enumName(surface); }

QString PanelScrollKey::detail(const QString &detailID) { return QStringLiteral("detail.") + detailID; }

double SurfaceSwipe::step(double offset, double delta, int index, int count)
{
    const bool pastFirst = index == 0 && offset >= 0 && delta > 0;
    const bool pastLast = index == count - 1 && offset <= 0 && delta < 0;
    return offset + (pastFirst || pastLast ? delta * rubberBand : delta);
}

std::optional<int> SurfaceSwipe::target(double offset, double velocity, double width, int index, int count)
{
    const double threshold = std::min(width * 0.3, commitDistance);
    int next;
    if (offset < -threshold || velocity < -flingVelocity)
        next = index + 1;
    else if (offset > threshold || velocity > flingVelocity)
        next = index - 1;
    else
        return std::nullopt;
    if (next < 0 || next >= count)
        return std::nullopt;
    return next;
}

} // namespace quendle
