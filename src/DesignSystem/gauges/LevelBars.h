#pragma once

#include <QColor>
#include <QList>
#include <QWidget>
#include <array>

namespace quendle {

class KeyedAnimations;

// The tiny now-playing indicator: pill-shaped bars 14 points tall. At rest four
// still bars of uneven height; animating, the four bob out of phase; live, six bars
// follow the levels pushed to every live indicator at once.
class LevelBarsLayerView : public QWidget {
    Q_OBJECT
public:
    explicit LevelBarsLayerView(QWidget *parent = nullptr);
    ~LevelBarsLayerView() override;

    void setColor(const QColor &color);
    void setAnimating(bool animating);
    void setLive(bool live);
    bool isAnimating() const { return m_animating; }
    bool isLive() const { return m_live; }

    // Sets the bar heights of every live indicator (one level per bar from the left,
    // 0...1): 4 points at 0 or below up to 14 at 1 and above.
    static void push(const QList<double> &levels);
    static double pushedHeight(double level);
    // How many indicators are live now.
    static int liveCount();

    // A bar's settled frame in the view and its height as drawn now.
    struct Bar {
        QRectF frame;
        bool hidden = false;
        QColor color;
    };
    const Bar &bar(int i) const { return m_bars[size_t(i)]; }
    double presentedHeight(int i) const;
    const KeyedAnimations &animations(int i) const { return *m_animations[size_t(i)]; }
    // How many bars show: six when live, four otherwise.
    int visibleCount() const { return m_live ? 6 : 4; }

    QSize sizeHint() const override;

    static constexpr double viewHeight = 14;
    static constexpr double barWidth = 3;
    static constexpr double pitch = 5;
    static constexpr double radius = 1.5;
    static constexpr std::array<double, 4> resting{0.5, 0.85, 0.6, 0.75};

protected:
    void paintEvent(QPaintEvent *) override;
    void resizeEvent(QResizeEvent *) override;
    void showEvent(QShowEvent *) override;
    void hideEvent(QHideEvent *) override;

private:
    void layoutBars();
    void startIdle();
    void removeAnimations();
    double middle() const;

    std::array<Bar, 6> m_bars;
    std::array<KeyedAnimations *, 6> m_animations{};
    bool m_animating = false;
    bool m_live = false;
};

// The level bars as placed in a view: colour, animating and live in one call.
class LevelBars : public LevelBarsLayerView {
    Q_OBJECT
public:
    LevelBars(const QColor &color, bool animating, bool live, QWidget *parent = nullptr);

    // Colour first, then live, then animating.
    void apply(const QColor &color, bool animating, bool live);
};

} // namespace quendle
