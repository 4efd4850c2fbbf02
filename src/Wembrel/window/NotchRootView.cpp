#include "Wembrel/window/NotchRootView.h"

#include "Wembrel/panel/DockView.h"

#include "Wembrel/window/NotchEntranceEffect.h"

#include "DesignSystem/controls/AlertCard.h"
#include "DesignSystem/controls/DSMenuStyle.h"
#include "WembrelCore/ears/Activity.h"
#include "Wembrel/ears/EarsView.h"
#include "WembrelCore/events/EventKeys.h"
#include "DesignSystem/forms/DSAccessibility.h"
#include "DesignSystem/hovercards/HoverCardLayer.h"
#include "DesignSystem/hovercards/HoverCardView.h"
#include "Wembrel/navigation/NavEnvironment.h"
#include "WembrelCore/notch/NotchKeys.h"
#include "Wembrel/notch/NotchModel.h"
#include "WembrelCore/panel/PanelRim.h"
#include "WembrelCore/settings/GeneralKeys.h"
#include "WembrelCore/settings/SettingObserver.h"
#include "WembrelCore/settings/SettingsStore.h"
#include "DesignSystem/surfaces/LinkedHoverCenter.h"
#include "DesignSystem/surfaces/NotchShape.h"
#include "DesignSystem/surfaces/NotchSurfaceBackground.h"
#include "DesignSystem/tokens/AnimatedValue.h"
#include "DesignSystem/tokens/DSColor.h"
#include "DesignSystem/tokens/DSEnvironment.h"
#include "DesignSystem/tokens/DSFont.h"
#include "DesignSystem/tokens/DSMeasure.h"

#include <QActionGroup>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace quendle {

namespace {

QRegion regionOf(const QPainterPath &path)
{
    return QRegion(path.toFillPolygon().toPolygon());
}

double lerp(double a, double b, double t) { return a + (b - a) * t; }

QRectF lerp(const QRectF &a, const QRectF &b, double t)
{
    return QRectF(lerp(a.x(), b.x(), t), lerp(a.y(), b.y(), t), lerp(a.width(), b.width(), t),
                  lerp(a.height(), b.height(), t));
}

// The rims over the silhouette at rest: the click hint and the charging glow.
class RimOverlay : public QWidget {
public:
    explicit RimOverlay(QWidget *parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_TranslucentBackground);
    }
    NotchShape shape;
    bool click = false;
    bool charge = false;

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (!click && !charge)
            return;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        NotchShape rim = shape;
        rim.rimOnly = true;
        const QPainterPath path = rim.path(QRectF(rect()).adjusted(0, 0, 0, -1));
        auto stroke = [&](const QColor &color, double width, const QColor &glow, double radius) {
            paintDropShadow(p, QPainterPathStroker(QPen(Qt::black, width)).createStroke(path), glow, radius, QPointF());
            QPen pen(color, width);
            pen.setCapStyle(Qt::FlatCap);
            pen.setJoinStyle(Qt::MiterJoin);
            pen.setMiterLimit(10);
            p.strokePath(path, pen);
        };
        if (click)
            stroke(DS::withOpacity(Qt::white, 0.28), 1, DS::withOpacity(Qt::white, 0.18), 4);
        if (charge)
            stroke(DS::withOpacity(DS::Color::ok, 0.75), 1.5, DS::withOpacity(DS::Color::ok, 0.6), 5);
    }
};

} // namespace

NotchRootView::NotchRootView(NotchModel &model, SettingsStore &settings, Parts parts, LinkedHoverCenter *hover,
                             QWidget *parent)
    : QWidget(parent), m_model(model), m_settings(settings), m_parts(std::move(parts)), m_hover(hover),
      m_navRegistry(std::make_shared<NavRegistry>()), m_progress(new AnimatedValue(1, this))
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAcceptDrops(true);
    setMouseTracking(true);
    NavEnvironment::setRegistry(this, m_navRegistry);

    m_background = new NotchSurfaceBackground(8, 10, false, false, model.metrics().notchSize, this);
    m_background->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_contentHost = new QWidget(this);
    m_contentHost->setAttribute(Qt::WA_TranslucentBackground);
    m_rims = new RimOverlay(this);
    // One layer over the whole window draws every hover card; the ears centre
    // theirs under the notch and the dock's open upwards.
    m_hoverLayer = hoverCardLayer(this, {QStringLiteral("ear")}, {QStringLiteral("dock.")});
    m_hoverLayer->card()->installEventFilter(this);

    connect(m_progress, &AnimatedValue::valueChanged, this, &NotchRootView::place);
    for (auto signal : {&NotchModel::presentationChanged, &NotchModel::alertChanged, &NotchModel::metricsChanged,
                        &NotchModel::configChanged, &NotchModel::clickHintChanged, &NotchModel::chargeRimChanged,
                        &NotchModel::petTapChanged, &NotchModel::currentChanged, &NotchModel::secondChanged})
        connect(&model, signal, this, &NotchRootView::refresh);
    connect(&model, &NotchModel::alertCountdownChanged, this, [this] {
        if (m_card)
            m_card->setCountdown(m_model.alertCountdown());
    });
    m_environmentSettings = new SettingObserver(settings, this);
    m_environmentSettings->follow(Keys::notchTheme);
    m_environmentSettings->follow(Keys::notchGlass);
    m_environmentSettings->follow(Keys::reduceEffects);
    connect(m_environmentSettings, &SettingObserver::changed, this, &NotchRootView::applyEnvironment);
    applyEnvironment();
    refresh();
}

NotchRootView::~NotchRootView() = default;

std::optional<int> NotchRootView::rimOverride()
{
    static const std::optional<int> style = [] {
        const QByteArray raw = qgetenv("WEMBREL_RIM");
        const auto s = PanelRim::styleFromDebugValue(raw.isNull() ? std::nullopt
                                                                  : std::optional<QString>(QString::fromUtf8(raw)));
        return s ? std::optional<int>(int(*s)) : std::nullopt;
    }();
    return style;
}

void NotchRootView::applyEnvironment()
{
    DSEnvironment::set(this, DSEnvironment::reduceMotion, m_model.reducesMotion());
    if (const auto rim = rimOverride())
        DSEnvironment::set(this, DSEnvironment::panelRim, *rim);
    if (m_hover)
        DSEnvironment::set(this, DSEnvironment::linkedHover, QVariant::fromValue<QObject *>(m_hover.data()));
    const bool glass = m_settings.value(Keys::notchTheme) == NotchTheme::glass;
    DSEnvironment::set(this, DSEnvironment::notchGlass, glass);
    DSEnvironment::set(this, DSEnvironment::glassLevel, int(m_settings.value(Keys::notchGlass)));
}

void NotchRootView::setActive(bool active)
{
    if (m_active == active)
        return;
    m_active = active;
    refresh();
}

NotchRootLayout::Inputs NotchRootView::inputs() const
{
    NotchRootLayout::Inputs in;
    in.presentation = m_model.presentation();
    in.card = m_model.alert().has_value();
    in.hasCurrent = m_model.current().has_value();
    if (!m_active) {
        if (in.presentation == NotchPresentation::expanded)
            in.presentation = in.hasCurrent ? NotchPresentation::ears : NotchPresentation::closed;
        in.card = false;
    }
    in.metrics = m_model.metrics();
    in.config = m_model.config();
    in.clickHint = m_model.clickHint();
    in.chargeRim = m_model.chargeRim();
    in.reduceMotion = m_model.reducesMotion();
    in.petTap = m_model.petTap();
    return in;
}

void NotchRootView::refresh()
{
    const NotchRootLayout next = NotchRootLayout::compute(inputs());
    const std::optional<QString> cardID = m_model.alert() ? std::optional<QString>(m_model.alert()->id) : std::nullopt;
    const bool contentChanged = !m_built || next.content != m_builtContent
        || (next.content == NotchRootLayout::Content::card && cardID != m_cardID)
        || next.content == NotchRootLayout::Content::ears;
    if (next != m_layout || !m_built) {
        // Start from what is drawn now, so a change mid-animation does not jump.
        NotchRootLayout from = m_layout;
        const QRectF drawn = currentBodyRect();
        from.contentSize = QSizeF(drawn.width() - 2 * from.shoulder, drawn.height());
        m_from = m_built ? from : next;
        m_layout = next;
        const auto animation = m_model.transaction();
        if (m_built && animation && animation->curve == NotchAnimation::Curve::spring) {
            m_progress->setImmediately(0);
            m_progress->setTarget(1, animation->spring);
        } else if (m_built && animation && animation->duration > 0) {
            m_progress->setImmediately(0);
            m_progress->setTarget(1, DS::Spring{animation->duration, 1.0, 0, 1.0});
        } else {
            m_progress->setImmediately(1);
        }
    }
    m_cardID = cardID;
    if (contentChanged)
        rebuildContent();
    m_built = true;
    place();
}

QWidget *NotchRootView::buildCard()
{
    const AlertCardModel card = *m_model.alert();
    auto *host = new QWidget;
    m_card = new AlertCard(
        card, m_model.alertCountdown(), m_model.effectiveAlertCardSize(),
        [this] {
            QMetaObject::invokeMethod(this, [this] { m_model.runAlertAction(); }, Qt::QueuedConnection);
        },
        [this](int index) {
            QMetaObject::invokeMethod(this, [this, index] { m_model.runAlertSecondaryAction(index); },
                                      Qt::QueuedConnection);
        },
        [this] { QMetaObject::invokeMethod(this, [this] { m_model.clearAlert(); }, Qt::QueuedConnection); },
        [this](bool hovered) { m_model.setAlertHovered(hovered); }, host);
    return host;
}

void NotchRootView::rebuildContent()
{
    using Content = NotchRootLayout::Content;
    // Ears that only change what they show update in place; a new card replaces the old one.
    const bool transition = m_builtContent != m_layout.content || m_layout.content == Content::card;
    if (m_contentWidget && transition) {
        leave(m_contentWidget, m_builtContent == Content::panel  ? Arrival::panel
                               : m_builtContent == Content::ears ? Arrival::ears
                                                                 : Arrival::card);
    }
    // The same ears with new values update in place, so their glyphs keep their state.
    const NotchLayoutConfig &earConfig = m_model.config();
    const double notchWidth = m_model.metrics().notchSize.width();
    const bool earCards = !m_settings.value(Keys::openOnHover);
    auto *sameEars = !transition && m_layout.content == Content::ears && m_model.current()
        ? qobject_cast<EarsView *>(m_contentWidget)
        : nullptr;
    if (sameEars && sameEars->sameFrame(*m_model.current(), m_model.second(), notchWidth, earConfig.earWidth,
                                        earConfig.earExtraRight, earCards))
        sameEars->set(*m_model.current(), m_model.second());
    else
        sameEars = nullptr;
    if (!sameEars) {
        delete m_contentWidget;
        m_contentWidget = nullptr;
        m_card = nullptr;
        switch (m_layout.content) {
        case Content::panel:
            m_contentWidget = m_parts.panel ? m_parts.panel() : nullptr;
            m_expandedAtBuild = true;
            break;
        case Content::ears:
            if (const auto &current = m_model.current()) {
                const NotchLayoutConfig &config = m_model.config();
                m_contentWidget = m_parts.ears
                    ? m_parts.ears(*current, m_model.second())
                    : new EarsView(*current, m_model.second(), m_model.metrics().notchSize.width(), config.earWidth,
                                   config.earExtraRight, !m_settings.value(Keys::openOnHover), &m_settings);
            }
            m_expandedAtBuild = false;
            break;
        case Content::card:
            m_contentWidget = buildCard();
            m_expandedAtBuild = false;
            break;
        case Content::empty:
            m_expandedAtBuild = false;
            break;
        }
        m_builtContent = m_layout.content;
        if (m_contentWidget) {
            m_contentWidget->setParent(m_contentHost);
            m_contentWidget->show();
            if (transition)
                enter(m_contentWidget, m_layout.content == Content::panel  ? Arrival::panel
                                   : m_layout.content == Content::ears ? Arrival::ears
                                                                       : Arrival::card);
        }
    }

    const bool wantsDock = m_layout.showsDock && m_parts.dock;
    if (wantsDock && !m_dock) {
        m_dock = m_parts.dock();
        m_dock->setParent(this);
        m_dock->show();
        enter(m_dock, Arrival::dock);
    } else if (!m_layout.showsDock && m_dock) {
        leave(m_dock, Arrival::dock);
        delete m_dock;
        m_dock = nullptr;
    }
}

void NotchRootView::enter(QWidget *widget, Arrival arrival)
{
    if (!m_built)
        return;
    // The panel and the dock arrive with the open motion, a moment after the
    // silhouette starts to grow; ears and cards with the change that brought them.
    const bool opening = arrival == Arrival::panel || arrival == Arrival::dock;
    const std::optional<NotchAnimation> animation =
        opening ? m_model.animation(MotionPreset::open) : m_model.transaction();
    if (!animation)
        return;
    const DS::Spring spring = animation->curve == NotchAnimation::Curve::spring
        ? animation->spring
        : DS::Spring{animation->duration, 1.0, 0, 1.0};
    NotchEntranceEffect::Look from;
    double delay = 0;
    switch (arrival) {
    case Arrival::panel:
        from.blur = 4;
        delay = panelDelay;
        break;
    case Arrival::dock:
        from.scale = 0.96;
        from.offsetY = -8;
        delay = dockDelay;
        break;
    case Arrival::ears:
        from.blur = 4;
        break;
    case Arrival::card:
        from.offsetY = -12;
        break;
    }
    NotchEntranceEffect::start(widget, from, spring, delay);
}

void NotchRootView::leave(QWidget *widget, Arrival arrival)
{
    // What leaves goes out as a picture of itself, with the change that removed it.
    const std::optional<NotchAnimation> animation = m_model.transaction();
    if (!m_built || !animation || !widget->isVisible() || widget->size().isEmpty())
        return;
    const DS::Spring spring = animation->curve == NotchAnimation::Curve::spring
        ? animation->spring
        : DS::Spring{animation->duration, 1.0, 0, 1.0};
    auto *ghost = new QLabel(widget->parentWidget());
    ghost->setAttribute(Qt::WA_TransparentForMouseEvents);
    ghost->setAttribute(Qt::WA_TranslucentBackground);
    ghost->setPixmap(widget->grab());
    ghost->setGeometry(widget->geometry());
    DSAccessibility::hide(ghost);
    NotchEntranceEffect::Look to;
    switch (arrival) {
    case Arrival::panel:
    case Arrival::ears:
        to.blur = 4;
        break;
    case Arrival::dock:
        to.offsetY = -8;
        break;
    case Arrival::card:
        to.offsetY = -12;
        break;
    }
    ghost->show();
    ghost->stackUnder(widget);
    NotchEntranceEffect::depart(ghost, to, spring);
}

QRectF NotchRootView::currentBodyRect() const
{
    const double t = m_progress->value();
    const double w = width();
    QRectF body = lerp(m_from.bodyRect(w), m_layout.bodyRect(w), t);
    const double scale = lerp(m_from.hintScale, m_layout.hintScale, t);
    if (scale != 1) {
        const double grow = body.width() * (scale - 1);
        body = QRectF(body.x() - grow / 2, body.y(), body.width() * scale, body.height() * scale);
    }
    return body.translated(0, m_layout.nudgeY);
}

std::optional<QRectF> NotchRootView::currentDockRect() const
{
    if (!m_layout.showsDock)
        return std::nullopt;
    return m_layout.dockRect(width(), m_model.config());
}

QRegion NotchRootView::drawnRegion(bool withShadow) const
{
    const double t = m_progress->value();
    const NotchShape shape{lerp(m_from.shoulder, m_layout.shoulder, t),
                           lerp(m_from.bottomRadius, m_layout.bottomRadius, t), false};
    QRegion region = regionOf(shape.path(currentBodyRect()));
    if (withShadow && m_layout.shadow)
        region += currentBodyRect().marginsAdded(NotchSurfaceBackground::shadowRoom()).toAlignedRect();
    // No dock view, nothing drawn: the outline leaves its place out.
    if (const auto dock = m_dock ? currentDockRect() : std::nullopt) {
        QPainterPath path;
        // The dock's own outline when it knows it, so the gaps between its
        // capsules stay out of a shaped window.
        const auto *view = qobject_cast<const DockView *>(m_dock);
        const QPainterPath own = view && view->isVisible() ? view->outline() : QPainterPath();
        if (!own.isEmpty())
            path = own.translated(dock->topLeft());
        else
            path.addRoundedRect(*dock, DS::Radius::dock, DS::Radius::dock);
        // While it comes in the dock is drawn where its entrance puts it. A
        // shaped window shows a pixel whole or not at all: the dock joins the
        // outline once it is more there than not, never as an empty pill.
        const auto *entrance = m_dock ? qobject_cast<NotchEntranceEffect *>(m_dock->graphicsEffect()) : nullptr;
        if (entrance && entrance->opacity() < 0.5)
            path = QPainterPath();
        else if (entrance)
            path = entrance->transform(*dock).map(path);
        region += regionOf(path);
    }
    // A hover card may hang outside the silhouette; its shadow goes with it.
    if (const DSHoverCard *card = m_hoverLayer->card(); card && card->isVisible())
        region += card->geometry().translated(m_hoverLayer->pos()).adjusted(-16, -16, 16, 24);
    return region;
}

void NotchRootView::place()
{
    const double t = m_progress->value();
    const QRectF body = currentBodyRect();
    const double s = lerp(m_from.shoulder, m_layout.shoulder, t);
    const double r = lerp(m_from.bottomRadius, m_layout.bottomRadius, t);

    m_background->setGeometry(body.toAlignedRect());
    m_background->setShape(s, r);
    m_background->setRaised(m_layout.shadow);

    const QRectF inner = body.adjusted(s, 0, -s, 0);
    m_contentHost->setGeometry(inner.toAlignedRect());
    m_contentHost->setMask(regionOf(NotchShape{0, r, false}.path(QRectF(QPointF(), inner.size()))));
    if (m_contentWidget) {
        if (m_card) {
            const double top = m_model.metrics().notchSize.height() + 16;
            const QSize size = m_card->sizeHint();
            m_contentWidget->setGeometry(m_contentHost->rect());
            m_card->setGeometry(QRect(QPoint(int((inner.width() - size.width()) / 2), int(top)), size));
        } else {
            // The content keeps its final size while the silhouette grows around it.
            const QSizeF final = m_layout.contentSize;
            m_contentWidget->setGeometry(QRect(0, 0, int(final.width()), int(final.height())));
        }
    }
    if (m_dock) {
        if (const auto dock = currentDockRect())
            m_dock->setGeometry(dock->toAlignedRect());
    }

    auto *rims = static_cast<RimOverlay *>(m_rims);
    rims->shape = NotchShape{s, r, true};
    rims->click = m_layout.clickRim;
    rims->charge = m_layout.chargeRim;
    rims->setGeometry(body.toAlignedRect());
    rims->raise();
    rims->update();
    m_hoverLayer->raise();
    update();
    emit drawnRegionChanged();
}

void NotchRootView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    place();
}

void NotchRootView::paintEvent(QPaintEvent *)
{
    if (!m_layout.shadow)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double t = m_progress->value();
    const NotchShape shape{lerp(m_from.shoulder, m_layout.shoulder, t),
                           lerp(m_from.bottomRadius, m_layout.bottomRadius, t), false};
    paintDropShadow(p, shape.path(currentBodyRect()), DS::detail::black(0.45), NotchSurfaceBackground::shadowRadius,
                    QPointF(0, NotchSurfaceBackground::shadowOffset));
}

bool NotchRootView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_hoverLayer->card()) {
        const QEvent::Type type = event->type();
        if (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show || type == QEvent::Hide)
            emit drawnRegionChanged();
    }
    return QWidget::eventFilter(watched, event);
}

void NotchRootView::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton || m_expandedAtBuild || m_model.alert())
        return;
    const NotchShape shape{m_layout.shoulder, m_layout.bottomRadius, false};
    if (shape.path(currentBodyRect()).contains(event->position()))
        m_model.clickNotch();
}

void NotchRootView::contextMenuEvent(QContextMenuEvent *event)
{
    if (!m_card || !m_card->rect().contains(m_card->mapFrom(this, event->pos())))
        return;
    QMenu menu(this);
    DSMenuStyle::apply(&menu);
    QMenu *size = menu.addMenu(QStringLiteral("Card Size"));
    DSMenuStyle::apply(size);
    auto *group = new QActionGroup(size);
    const AlertCardSize chosen = m_settings.value(Keys::alertCardSize);
    for (AlertCardSize option : {AlertCardSize::regular, AlertCardSize::compact}) {
        QAction *action = size->addAction(option == AlertCardSize::regular ? QStringLiteral("Regular")
                                                                          : QStringLiteral("Compact"));
        action->setCheckable(true);
        action->setChecked(option == chosen);
        group->addAction(action);
        connect(action, &QAction::triggered, this, [this, option] { m_settings.setValue(Keys::alertCardSize, option); });
    }
    menu.addSeparator();
    menu.addAction(QStringLiteral("Reset Card Size"), this, [this] { m_settings.reset(Keys::alertCardSize); });
    menu.addSeparator();
    menu.addAction(QStringLiteral("Alert Settings\u2026"), this, [this] {
        if (m_parts.showSettings)
            m_parts.showSettings(QStringLiteral("notifications"), QStringLiteral("Global"));
    });
    menu.exec(event->globalPos());
}

void NotchRootView::dragEnterEvent(QDragEnterEvent *event)
{
    const QMimeData *data = event->mimeData();
    const bool fits = data->hasUrls() || data->hasImage() || data->hasText();
    if (fits && m_parts.drop)
        event->acceptProposedAction();
    else
        event->ignore();
}

void NotchRootView::dropEvent(QDropEvent *event)
{
    if (m_parts.drop && m_parts.drop(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

} // namespace quendle
