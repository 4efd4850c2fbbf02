#include "DesignSystem/hovercards/HoverCardLayer.h"

#include <QEvent>
#include <QPainter>
#include <cmath>

#include "DesignSystem/controls/HoverCardCenter.h"
#include "DesignSystem/forms/DSAccessibility.h"
#include "WembrelCore/hovercards/HoverCardPlacement.h"
#include "DesignSystem/hovercards/HoverCardView.h"
#include "DesignSystem/tokens/AnimatedValue.h"
#include "DesignSystem/tokens/DSEnvironment.h"
#include "DesignSystem/tokens/DSMotion.h"

namespace quendle {

HoverCardLayer::HoverCardLayer(HoverCardCenter *center, const QSet<QString> &axisAnchors,
                               const QStringList &abovePrefixes, QWidget *parent)
    : QWidget(parent), m_center(center), m_axisAnchors(axisAnchors), m_abovePrefixes(abovePrefixes),
      m_card(new DSHoverCard(QString(), {}, std::nullopt, this)), m_x(new AnimatedValue(0, this)),
      m_y(new AnimatedValue(0, this)), m_presence(new AnimatedValue(0, this))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_card->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_card->hide();
    for (AnimatedValue *v : {m_x, m_y, m_presence})
        connect(v, &AnimatedValue::valueChanged, this, &HoverCardLayer::present);
    connect(center, &HoverCardCenter::shownIDChanged, this, &HoverCardLayer::scheduleRefresh);
    connect(center, &HoverCardCenter::contentChanged, this, &HoverCardLayer::scheduleRefresh);
    connect(center, &HoverCardCenter::anchorsChanged, this, &HoverCardLayer::scheduleRefresh);
    if (parent) {
        setGeometry(parent->rect());
        parent->installEventFilter(this);
    }
    refresh();
}

HoverCardLayer::~HoverCardLayer() = default;

bool HoverCardLayer::prefersAbove(const QString &id) const
{
    for (const QString &prefix : m_abovePrefixes)
        if (id.startsWith(prefix))
            return true;
    return false;
}

bool HoverCardLayer::reduceMotion() const
{
    return DSEnvironment::flag(this, DSEnvironment::reduceMotion);
}

void HoverCardLayer::follow(QWidget *anchor)
{
    if (anchor == m_anchor)
        return;
    if (m_anchor)
        m_anchor->removeEventFilter(this);
    m_anchor = anchor;
    if (m_anchor)
        m_anchor->installEventFilter(this);
}

bool HoverCardLayer::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (watched == parentWidget()) {
        if (type == QEvent::Resize) {
            setGeometry(parentWidget()->rect());
            scheduleRefresh();
        } else if (type == QEvent::ChildAdded) {
            raise();
        }
    } else if (watched == m_anchor && (type == QEvent::Move || type == QEvent::Resize)) {
        scheduleRefresh();
    }
    return QWidget::eventFilter(watched, event);
}

void HoverCardLayer::scheduleRefresh()
{
    // A hand-over changes the visible id and then the published bounds, one view at
    // a time: the layer looks once they have all spoken, so the card moves instead
    // of vanishing and reappearing.
    m_refresh.request();
}

void HoverCardLayer::refresh()
{
    if (!m_center)
        return;
    const std::optional<QString> id = m_center->shownID();
    const std::optional<HoverCardContent> content = m_center->content();
    QWidget *anchor = id ? m_center->anchor(*id) : nullptr;
    follow(anchor);

    // A card whose anchor has not reported its bounds yet waits for them.
    if (!id || !anchor || !content) {
        if (m_placed) {
            m_placed.reset();
            m_presence->setTarget(0, DS::Motion::current(MotionPreset::hoverOut, reduceMotion()));
        }
        present();
        return;
    }

    QRectF anchorRect;
    if (anchor->window() == window())
        anchorRect = QRectF(QPointF(mapFrom(window(), anchor->mapTo(window(), QPoint(0, 0)))), QSizeF(anchor->size()));
    else
        anchorRect = QRectF(QPointF(mapFromGlobal(anchor->mapToGlobal(QPoint(0, 0)))), QSizeF(anchor->size()));
    const double h = content->estimatedSize().height();
    const std::optional<double> axis =
        m_axisAnchors.contains(*id) ? std::optional<double>(width() * 0.5) : std::nullopt;
    const QRectF placed = HoverCardPlacement::place(anchorRect, QSizeF(cardWidth, h), QRectF(0, 0, width(), height()),
                                                    axis, prefersAbove(*id));

    QList<KeyValueList::Row> rows;
    for (const auto &row : content->rows)
        rows.append({row.label, row.value});
    m_card->setContent(content->title, rows, content->footnote);
    // The anchor carries the card's text; the drawn card stays out of the reader's way.
    DSAccessibility::hide(m_card);
    const int idealHeight = m_card->heightForWidth(int(cardWidth));
    m_card->resize(int(cardWidth), idealHeight);
    // Centred where the estimate put it, at its real height.
    const double x = placed.center().x() - cardWidth / 2;
    const double y = placed.top() + h / 2 - idealHeight / 2.0;

    const bool wasShown = m_placed.has_value();
    m_placed = placed;
    if (!wasShown) {
        m_x->setImmediately(x);
        m_y->setImmediately(y);
        m_presence->setTarget(1, DS::Motion::current(MotionPreset::hoverIn, reduceMotion()));
    } else {
        std::optional<DS::Spring> move;
        if (!reduceMotion())
            move = DS::Motion::current(MotionPreset::hoverIn, false);
        m_x->setTarget(x, move);
        m_y->setTarget(y, move);
    }
    present();
}

void HoverCardLayer::present()
{
    const double presence = std::clamp(m_presence->value(), 0.0, 1.0);
    const bool visible = m_placed.has_value() || presence > 0;
    m_card->setVisible(visible);
    if (visible) {
        m_card->move(int(std::round(m_x->value())), int(std::round(m_y->value())));
        // Comes and goes scaled from 96 % and faded, or only faded under reduced motion.
        m_card->setPresentation(reduceMotion() ? 1 : 0.96 + 0.04 * presence, presence);
    }
    update();
}

void HoverCardLayer::paintEvent(QPaintEvent *)
{
    if (!m_card->isVisible())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(m_card->geometry());
    const double s = m_card->presentedScale();
    const QRectF scaled(r.center() - QPointF(r.width() * s / 2, r.height() * s / 2), r.size() * s);
    DSHoverCard::paintShadow(p, scaled, m_card->presentedOpacity());
}

HoverCardLayer *hoverCardLayer(QWidget *root, const QSet<QString> &axisAnchors, const QStringList &abovePrefixes,
                               HoverCardCenter *center)
{
    auto *layer = new HoverCardLayer(center ? center : &HoverCardCenter::shared(), axisAnchors, abovePrefixes, root);
    layer->raise();
    return layer;
}

} // namespace quendle
