#pragma once

#include <QWidget>
#include <optional>

#include "WembrelCore/audio/HUDBar.h"

namespace quendle {

class KeyedAnimations;
class Overhang;

// The HUD's thin level bar: a track and a fill growing from the left, 4 points
// high. Each change of level springs the fill to its new width and plays a
// one-shot feedback (swell and glow, edge glow, or squash and dim on mute). The
// swell and glow draw past the bar's frame. It never takes the pointer.
class HUDBarLayerView : public QWidget {
    Q_OBJECT
public:
    explicit HUDBarLayerView(QWidget *parent = nullptr);

    // Shows a new level; the same level again changes nothing.
    void set(const HUDBar::Level &level);
    void setReduceMotion(bool reduce) { m_reduceMotion = reduce; }
    bool reduceMotion() const { return m_reduceMotion; }
    std::optional<HUDBar::Level> level() const { return m_level; }
    HUDBar::Effect lastEffect() const { return m_lastEffect; }

    // The settled look.
    double fillWidth() const;
    double opacity() const { return m_level && m_level->muted ? mutedOpacity : 1.0; }
    // The look now, with the running animations.
    double presentedFillWidth() const;
    double presentedOpacity() const;
    double presentedScaleY() const;
    double presentedTrackHeight() const;
    double presentedFillHeight() const;
    double presentedGlow() const;
    double glowRadius() const { return m_glowRadius; }

    // The running animations of the track, the fill and the bar as a whole.
    const KeyedAnimations &trackAnimations() const { return *m_track; }
    const KeyedAnimations &fillAnimations() const { return *m_fill; }
    const KeyedAnimations &viewAnimations() const { return *m_view; }

    QSize sizeHint() const override { return {-1, int(barHeight)}; }

    static constexpr double idealWidth = 76;
    static constexpr double barHeight = 4;
    static constexpr double mutedOpacity = 0.35;

protected:
    void resizeEvent(QResizeEvent *) override;

private:
    void paintBar(QPainter &painter, const QRectF &bar) const;

    KeyedAnimations *m_track;
    KeyedAnimations *m_fill;
    KeyedAnimations *m_view;
    Overhang *m_overhang;
    std::optional<HUDBar::Level> m_level;
    bool m_reduceMotion = false;
    HUDBar::Effect m_lastEffect = HUDBar::Effect::none;
    double m_glowRadius = 0;
};

// The HUD bar as placed in a view: at most 76 points wide, 4 high.
class HUDBarView : public HUDBarLayerView {
    Q_OBJECT
public:
    HUDBarView(double value, bool muted, bool reduceMotion, QWidget *parent = nullptr);

    // Copies reduce-motion first, then shows the level.
    void apply(double value, bool muted, bool reduceMotion);

    QSize sizeHint() const override { return {int(idealWidth), int(barHeight)}; }
};

} // namespace quendle
