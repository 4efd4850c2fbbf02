#include "DesignSystem/gauges/LevelBars.h"

#include <QPainter>
#include <QSet>
#include <cmath>

#include "DesignSystem/controls/DSPaint.h"
#include "DesignSystem/gauges/KeyedAnimations.h"

namespace quendle {

namespace {
// The live indicators; a view leaves the set when it goes live off or is destroyed,
// so the set never keeps one alive.
QSet<LevelBarsLayerView *> &liveViews()
{
    static QSet<LevelBarsLayerView *> views;
    return views;
}

const QString levelKey = QStringLiteral("level");
} // namespace

LevelBarsLayerView::LevelBarsLayerView(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    resize(18, int(viewHeight));
    for (size_t i = 0; i < m_animations.size(); ++i) {
        m_animations[i] = new KeyedAnimations(this);
        connect(m_animations[i], &KeyedAnimations::stepped, this, qOverload<>(&QWidget::update));
    }
    layoutBars();
}

LevelBarsLayerView::~LevelBarsLayerView()
{
    liveViews().remove(this);
}

QSize LevelBarsLayerView::sizeHint() const
{
    return {m_live ? 28 : 18, int(viewHeight)};
}

double LevelBarsLayerView::middle() const
{
    return (height() - viewHeight) / 2 + 7;
}

void LevelBarsLayerView::layoutBars()
{
    const double y = middle();
    for (int i = 0; i < 6; ++i) {
        Bar &b = m_bars[size_t(i)];
        b.hidden = !m_live && i >= 4;
        const double h = m_live ? 4 : viewHeight * resting[size_t(std::min(i, 3))];
        b.frame = QRectF(pitch * i, y - h / 2, barWidth, h);
    }
    update();
}

void LevelBarsLayerView::setColor(const QColor &color)
{
    bool changed = false;
    for (Bar &b : m_bars) {
        if (b.color == color)
            continue;
        b.color = color;
        changed = true;
    }
    if (changed)
        update();
}

void LevelBarsLayerView::setAnimating(bool animating)
{
    if (animating == m_animating)
        return;
    m_animating = animating;
    if (m_animating && !m_live)
        startIdle();
    else
        removeAnimations();
}

void LevelBarsLayerView::setLive(bool live)
{
    if (live == m_live)
        return;
    m_live = live;
    removeAnimations();
    if (m_live)
        liveViews().insert(this);
    else
        liveViews().remove(this);
    layoutBars();
    updateGeometry();
    if (!m_live && m_animating)
        startIdle();
}

void LevelBarsLayerView::startIdle()
{
    for (int i = 0; i < visibleCount(); ++i) {
        KeyedAnimation bob = KeyedAnimation::basic(4, viewHeight, M_PI / 6, TimingCurve::easeInEaseOut());
        bob.autoreverses = true;
        bob.repeatsForever = true;
        bob.timeOffset = 0.3 * i;
        m_animations[size_t(i)]->add(levelKey, bob);
    }
}

void LevelBarsLayerView::removeAnimations()
{
    for (KeyedAnimations *a : m_animations)
        a->removeAll();
}

double LevelBarsLayerView::presentedHeight(int i) const
{
    return m_animations[size_t(i)]->sample(levelKey).value_or(m_bars[size_t(i)].frame.height());
}

double LevelBarsLayerView::pushedHeight(double level)
{
    return level <= 0 || std::isnan(level) ? 4 : 4 + 10 * std::min(level, 1.0);
}

int LevelBarsLayerView::liveCount()
{
    return int(liveViews().size());
}

void LevelBarsLayerView::push(const QList<double> &levels)
{
    for (LevelBarsLayerView *view : liveViews()) {
        const double y = view->middle();
        const int n = std::min<int>(view->visibleCount(), int(levels.size()));
        for (int i = 0; i < n; ++i) {
            QRectF &f = view->m_bars[size_t(i)].frame;
            const double h = pushedHeight(levels[i]);
            f = QRectF(f.left(), y - h / 2, f.width(), h);
        }
        view->update();
    }
}

void LevelBarsLayerView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutBars();
}

void LevelBarsLayerView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_animating || m_live)
        return;
    for (int i = 0; i < visibleCount(); ++i) {
        if (!m_animations[size_t(i)]->contains(levelKey)) {
            startIdle();
            return;
        }
    }
}

void LevelBarsLayerView::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // Off screen the bobbing stops, so the clock can rest; it resumes on show.
    removeAnimations();
}

void LevelBarsLayerView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 6; ++i) {
        const Bar &b = m_bars[size_t(i)];
        if (b.hidden || !b.color.isValid())
            continue;
        const double h = presentedHeight(i);
        const QRectF r(b.frame.left(), b.frame.center().y() - h / 2, b.frame.width(), h);
        p.fillPath(DS::roundedRect(r, radius), b.color);
    }
}

LevelBars::LevelBars(const QColor &color, bool animating, bool live, QWidget *parent) : LevelBarsLayerView(parent)
{
    apply(color, animating, live);
}

void LevelBars::apply(const QColor &color, bool animating, bool live)
{
    setColor(color);
    setLive(live);
    setAnimating(animating);
}

} // namespace quendle
