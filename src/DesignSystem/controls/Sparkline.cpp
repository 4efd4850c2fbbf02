#include "DesignSystem/controls/Sparkline.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "DesignSystem/controls/HoverCardCenter.h"
#include "DesignSystem/tokens/AnimationClock.h"
#include "DesignSystem/tokens/DSColor.h"

namespace quendle {

void ChartCursor::setIndex(std::optional<int> index)
{
    m_index = index;
    emit indexChanged();
}

SparkGeometry SparkGeometry::make(const QList<double> &values, std::optional<std::pair<double, double>> range,
                                  QSizeF size)
{
    SparkGeometry g{values, 0, 0, size};
    if (range) {
        g.lo = range->first;
        g.hi = range->second;
    } else if (!values.isEmpty()) {
        g.lo = std::min(*std::min_element(values.begin(), values.end()), 0.0);
        g.hi = std::max(*std::max_element(values.begin(), values.end()), 0.0);
    }
    return g;
}

double SparkGeometry::y(double v) const
{
    const double h = size.height();
    if (lo < hi)
        return h - (v - lo) / (hi - lo) * h;
    return h / 2;
}

QPointF SparkGeometry::point(int i) const
{
    const double span = std::max(double(values.size() - 1), 1.0);
    return {size.width() * i / span, y(values.at(i))};
}

double SparkGeometry::baseline() const
{
    return std::min(std::max(0.0, lo), hi);
}

QPainterPath SparkGeometry::path(bool closed) const
{
    QPainterPath p;
    const int n = int(values.size());
    if (n == 0)
        return p;
    QList<QPointF> pts;
    for (int i = 0; i < n; ++i)
        pts << point(i);
    p.moveTo(pts[0]);
    if (n == 2) {
        p.lineTo(pts[1]);
    } else if (n >= 3) {
        QList<double> s(n - 1);
        for (int k = 0; k < n - 1; ++k) {
            const double dx = pts[k + 1].x() - pts[k].x();
            s[k] = dx == 0 ? 0 : (pts[k + 1].y() - pts[k].y()) / dx;
        }
        const auto sign = [](double v) { return v > 0 ? 1.0 : v < 0 ? -1.0 : 0.0; };
        QList<double> m(n, 0);
        for (int i = 1; i <= n - 2; ++i) {
            const double h0 = pts[i].x() - pts[i - 1].x(), h1 = pts[i + 1].x() - pts[i].x();
            const double s0 = s[i - 1], s1 = s[i];
            const double q = (h0 + h1) == 0 ? 0 : (h0 * s1 + h1 * s0) / (h0 + h1);
            m[i] = (sign(s0) + sign(s1)) * std::min({std::abs(s0), std::abs(s1), 0.5 * std::abs(q)});
        }
        m[0] = (3 * s[0] - m[1]) / 2;
        m[n - 1] = (3 * s[n - 2] - m[n - 2]) / 2;
        for (int k = 0; k < n - 1; ++k) {
            const double d = (pts[k + 1].x() - pts[k].x()) / 3;
            p.cubicTo(QPointF(pts[k].x() + d, pts[k].y() + m[k] * d),
                      QPointF(pts[k + 1].x() - d, pts[k + 1].y() - m[k + 1] * d), pts[k + 1]);
        }
    }
    if (closed) {
        const double base = y(baseline());
        p.lineTo(pts[n - 1].x(), base);
        p.lineTo(pts[0].x(), base);
        p.closeSubpath();
    }
    return p;
}

Sparkline::Sparkline(const QList<double> &values, const QColor &tint, std::optional<std::pair<double, double>> range,
                     ChartCursor *cursor, const std::optional<QString> &hoverID,
                     std::function<void(std::optional<int>)> onHoverIndex, QWidget *parent)
    : QWidget(parent), m_values(values), m_tint(tint), m_range(range), m_cursor(cursor), m_hoverID(hoverID),
      m_onHoverIndex(std::move(onHoverIndex))
{
    setMouseTracking(true);
    if (m_cursor)
        connect(m_cursor, &ChartCursor::indexChanged, this, [this] {
            updateAnchor();
            update();
        });
    connect(&HoverCardCenter::shared(), &HoverCardCenter::shownIDChanged, this, &Sparkline::updateAnchor);
    setAccessibleName(chartDescription(QStringLiteral("Series")));
}

Sparkline::~Sparkline()
{
    if (m_hoverID && m_anchor)
        HoverCardCenter::shared().withdrawAnchor(*m_hoverID, m_anchor);
}

std::optional<int> Sparkline::index(double x, int count, double width)
{
    if (count == 0 || width <= 0)
        return std::nullopt;
    const double span = std::max(count - 1, 1);
    const long i = std::lround(span * x / width);
    return int(std::clamp<long>(i, 0, count - 1));
}

SparkGeometry Sparkline::geometry() const
{
    return SparkGeometry::make(m_values, m_range, QSizeF(size()));
}

QString Sparkline::chartDescription(const QString &title) const
{
    const double lo = m_values.isEmpty() ? 0 : *std::min_element(m_values.begin(), m_values.end());
    const double hi = m_values.isEmpty() ? 1 : *std::max_element(m_values.begin(), m_values.end());
    QStringList points;
    for (double v : m_values)
        points << QString::asprintf("%.1f", v);
    return QStringLiteral("%1: Sample 0 to %2, values %3 to %4: %5")
        .arg(title)
        .arg(std::max<qsizetype>(m_values.size() - 1, 1))
        .arg(QString::asprintf("%.1f", lo), QString::asprintf("%.1f", std::max(hi, lo + 1)), points.join(QStringLiteral(", ")));
}

void Sparkline::hoverAt(QPointF position, double now)
{
    if (!m_throttle.accept(now))
        return;
    const auto i = index(position.x(), int(m_values.size()), width());
    if (!i)
        return;
    if (!m_hoveredHere) {
        m_hoveredHere = true;
        updateAnchor();
    }
    if (m_cursor && m_cursor->index() == i)
        return;
    if (m_cursor)
        m_cursor->setIndex(i);
    if (m_onHoverIndex)
        m_onHoverIndex(i);
}

void Sparkline::hoverEnded()
{
    if (m_cursor)
        m_cursor->setIndex(std::nullopt);
    m_hoveredHere = false;
    updateAnchor();
    if (m_onHoverIndex)
        m_onHoverIndex(std::nullopt);
}

void Sparkline::mouseMoveEvent(QMouseEvent *event)
{
    hoverAt(event->position(), AnimationClock::shared().now());
}

void Sparkline::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    hoverEnded();
}

void Sparkline::updateAnchor()
{
    if (!m_hoverID)
        return;
    const std::optional<int> i = m_cursor ? m_cursor->index() : std::nullopt;
    const bool valid = i && *i >= 0 && *i < m_values.size();
    if (!(m_hoveredHere && valid)) {
        if (m_anchor) {
            HoverCardCenter::shared().withdrawAnchor(*m_hoverID, m_anchor);
            m_anchor->hide();
        }
        return;
    }
    if (!m_anchor) {
        m_anchor = new QWidget(this);
        m_anchor->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    const QPointF p = geometry().point(*i);
    m_anchor->setGeometry(QRect(QPoint(int(std::round(p.x() - 4)), int(std::round(p.y() - 4))), QSize(8, 8)));
    m_anchor->show();
    HoverCardCenter::shared().publishAnchor(*m_hoverID, m_anchor);
}

void Sparkline::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const SparkGeometry g = geometry();
    const double base = g.y(g.baseline());
    p.setPen(QPen(DS::Color::track, 1));
    p.drawLine(QPointF(0, base), QPointF(width(), base));
    if (!m_values.isEmpty()) {
        QLinearGradient fill(QPointF(0, 0), QPointF(0, height()));
        fill.setColorAt(0, DS::withOpacity(m_tint, 0.35));
        fill.setColorAt(1, DS::withOpacity(m_tint, 0));
        p.fillPath(g.path(true), fill);
        p.setPen(QPen(m_tint, 1.5, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(g.path(false));
    }
    const std::optional<int> i = m_cursor ? m_cursor->index() : std::nullopt;
    if (i && *i >= 0 && *i < m_values.size()) {
        const QPointF pt = g.point(*i);
        p.setPen(QPen(DS::withOpacity(QColor(0x8E, 0x8E, 0x93), 0.3), 2));
        p.drawLine(QPointF(pt.x(), 0), QPointF(pt.x(), height()));
        p.setPen(Qt::NoPen);
        p.setBrush(m_tint);
        const double r = std::sqrt(24 / M_PI);
        p.drawEllipse(pt, r, r);
    }
}

} // namespace quendle
