#include "Wembrel/panel/DockView.h"

#include "DesignSystem/controls/DSMenuStyle.h"
#include "DesignSystem/controls/DSPaint.h"
#include "DesignSystem/controls/DSSymbols.h"
#include "DesignSystem/controls/HoverCardCenter.h"
#include "DesignSystem/hovercards/HoverCardTrigger.h"
#include "DesignSystem/surfaces/DSGlass.h"
#include "DesignSystem/surfaces/LinkedHoverCenter.h"
#include "DesignSystem/tokens/AnimatedValue.h"
#include "DesignSystem/tokens/DSColor.h"
#include "DesignSystem/tokens/DSEnvironment.h"
#include "DesignSystem/tokens/DSFont.h"
#include "DesignSystem/tokens/DSMeasure.h"
#include "DesignSystem/tokens/DSMotion.h"
#include "Wembrel/notch/NotchModel.h"
#include "Wembrel/panel/DockItemMenu.h"
#include "WembrelCore/hovercards/HoverCardKeys.h"
#include "WembrelCore/notch/NotchKeys.h"
#include "WembrelCore/settings/SettingObserver.h"
#include "WembrelCore/settings/SettingsStore.h"

#include <QEnterEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QVBoxLayout>

namespace quendle {

namespace {

constexpr double dockViewRowSpacing = 12;
constexpr double dockViewStackSpacing = 8;
constexpr double dockViewUtilitySpacing = 8;
const QColor dockViewHoverFill = DS::Color::white(0.08);

bool dockViewReduceMotion(const QWidget *widget)
{
    return DSEnvironment::flag(widget, DSEnvironment::reduceMotion);
}

// The pressed look shared by every dock button, drawn around the label's centre.
void dockViewApplyPress(QPainter &painter, const QRectF &bounds, const DockItems::Press &press)
{
    painter.setOpacity(painter.opacity() * press.opacity);
    if (press.scale != 1) {
        painter.translate(bounds.center());
        painter.scale(press.scale, press.scale);
        painter.translate(-bounds.center());
    }
}

void dockViewPaintShadow(QPainter &painter, const QPainterPath &shape)
{
    // Black at 35 % with an 8-point radius, 6 points down, as soft rings.
    painter.save();
    painter.translate(0, 6);
    painter.setBrush(Qt::NoBrush);
    constexpr int steps = 8;
    for (int i = steps; i >= 1; --i) {
        QColor c = Qt::black;
        c.setAlphaF(float(0.35 / steps));
        painter.setPen(QPen(c, double(i) * 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(shape);
    }
    QColor core = Qt::black;
    core.setAlphaF(float(0.35));
    painter.setPen(Qt::NoPen);
    painter.setBrush(core);
    painter.drawPath(shape);
    painter.restore();
}

} // namespace

void paintDockChrome(QPainter &painter, const QPainterPath &shape, const QWidget *widget)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(DS::resolve(DS::Color::dockTint, widget));
    painter.drawPath(shape);
    DSGlass::paint(painter, shape, widget);
    const QRectF r = shape.boundingRect();
    DS::strokeInside(painter, r, std::min(r.width(), r.height()) / 2, 1, DS::resolve(DS::Color::cardStroke, widget));
    painter.restore();
}

// --- surface item ---

DockItemButton::DockItemButton(const QString &symbol, const QString &title, std::function<void()> action,
                               QWidget *parent)
    : QAbstractButton(parent), m_symbol(symbol), m_hover(new AnimatedValue(0, this))
{
    setText(title);
    setAccessibleName(title);
    setCursor(Qt::PointingHandCursor);
    setFixedSize(int(width), int(DS::Size::dockItem));
    connect(this, &QAbstractButton::clicked, this, [action] {
        if (action)
            action();
    });
    connect(this, &QAbstractButton::pressed, this, qOverload<>(&QWidget::update));
    connect(this, &QAbstractButton::released, this, qOverload<>(&QWidget::update));
    connect(m_hover, &AnimatedValue::valueChanged, this, qOverload<>(&QWidget::update));
}

void DockItemButton::setSelected(bool selected)
{
    if (selected == m_selected)
        return;
    m_selected = selected;
    setAccessibleDescription(selected ? QStringLiteral("selected") : QString());
    update();
}

QColor DockItemButton::symbolColor() const
{
    QColor c = DS::Color::primary;
    c.setAlphaF(float(m_selected ? 1.0 : 0.72));
    return c;
}

QColor DockItemButton::background() const
{
    // The selected capsule is drawn by the capsule, so it can slide between items.
    if (m_selected)
        return DS::Color::fillSelected;
    if (m_hover->value() > 0) {
        QColor c = dockViewHoverFill;
        c.setAlphaF(float(c.alphaF() * m_hover->value()));
        return c;
    }
    return Qt::transparent;
}

DockItems::Press DockItemButton::currentPress() const
{
    return DockItems::press(isDown(), reduceMotion());
}

bool DockItemButton::reduceMotion() const
{
    return dockViewReduceMotion(this);
}

void DockItemButton::setCard(const QString &id, std::function<std::optional<HoverCardContent>()> card,
                             const QString &fallbackHelp, HoverCardCenter *center)
{
    m_cardID = id;
    m_card = std::move(card);
    m_fallbackHelp = fallbackHelp;
    m_center = center;
    // The card layer places a shown card beside this item.
    if (center && !m_anchored) {
        hoverCardAnchor(this, id, center);
        m_anchored = true;
    }
    refreshCard();
}

bool DockItemButton::cardsOn() const
{
    return property("dockHoverCards").toBool();
}

void DockItemButton::refreshCard()
{
    const bool available = cardsOn() && m_card && m_card().has_value();
    setToolTip(available ? QString() : m_fallbackHelp);
}

void DockItemButton::setHovered(bool hovered)
{
    if (hovered == m_hovered)
        return;
    m_hovered = hovered;
    m_hover->setTarget(hovered ? 1 : 0,
                       DS::Motion::current(hovered ? MotionPreset::hoverIn : MotionPreset::hoverOut, reduceMotion()));
}

void DockItemButton::enterEvent(QEnterEvent *event)
{
    setHovered(true);
    if (cardsOn() && m_center) {
        const auto content = m_card ? m_card() : std::nullopt;
        if (content)
            m_center->enter(m_cardID, *content);
        else
            m_center->leave(m_cardID);
        setToolTip(content ? QString() : m_fallbackHelp);
    }
    QAbstractButton::enterEvent(event);
}

void DockItemButton::leaveEvent(QEvent *event)
{
    setHovered(false);
    if (cardsOn() && m_center)
        m_center->leave(m_cardID);
    QAbstractButton::leaveEvent(event);
}

bool DockItemButton::hitButton(const QPoint &pos) const
{
    return DS::capsule(QRectF(rect())).contains(QPointF(pos));
}

QSize DockItemButton::sizeHint() const
{
    return {int(width), int(DS::Size::dockItem)};
}

void DockItemButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = rect();
    dockViewApplyPress(p, bounds, currentPress());
    if (!m_selected) {
        const QColor fill = background();
        if (fill.alpha() > 0) {
            p.setPen(Qt::NoPen);
            p.setBrush(fill);
            p.drawPath(DS::capsule(bounds));
        }
    }
    const double side = DSSymbols::side(DS::Font::symbolLarge.size);
    const QRectF box(bounds.center().x() - side / 2, bounds.center().y() - side / 2, side, side);
    DSSymbols::paint(p, box, m_symbol, symbolColor());
}

// --- overflow row ---

DockOverflowButton::DockOverflowButton(const DockItems::OverflowItem &item, std::function<void()> action,
                                       QWidget *parent)
    : QAbstractButton(parent), m_item(item)
{
    setText(item.title);
    setAccessibleName(item.title);
    setAccessibleDescription(item.selected ? QStringLiteral("selected") : QString());
    setToolTip(item.tooltip);
    setCursor(Qt::PointingHandCursor);
    setFixedSize(sizeHint());
    connect(this, &QAbstractButton::clicked, this, [action] {
        if (action)
            action();
    });
    connect(this, &QAbstractButton::pressed, this, qOverload<>(&QWidget::update));
    connect(this, &QAbstractButton::released, this, qOverload<>(&QWidget::update));
}

QColor DockOverflowButton::background() const
{
    if (m_item.selected)
        return DS::Color::fillSelected;
    return m_hovered ? dockViewHoverFill : QColor(Qt::transparent);
}

QSize DockOverflowButton::sizeHint() const
{
    const QFontMetricsF fm(DS::Font::body.font());
    const double side = DSSymbols::side(DS::Font::body.size);
    return {int(std::ceil(12 + side + 6 + fm.horizontalAdvance(m_item.title) + 12)), int(DS::Size::dockItem)};
}

void DockOverflowButton::enterEvent(QEnterEvent *event)
{
    m_hovered = true;
    update();
    QAbstractButton::enterEvent(event);
}

void DockOverflowButton::leaveEvent(QEvent *event)
{
    m_hovered = false;
    update();
    QAbstractButton::leaveEvent(event);
}

bool DockOverflowButton::hitButton(const QPoint &pos) const
{
    return DS::capsule(QRectF(rect())).contains(QPointF(pos));
}

void DockOverflowButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = rect();
    dockViewApplyPress(p, bounds, DockItems::press(isDown(), dockViewReduceMotion(this)));
    const QColor fill = background();
    if (fill.alpha() > 0) {
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawPath(DS::capsule(bounds));
    }
    QColor ink = DS::Color::primary;
    ink.setAlphaF(float(m_item.selected ? 1.0 : 0.8));
    const double side = DSSymbols::side(DS::Font::body.size);
    DSSymbols::paint(p, QRectF(12, bounds.center().y() - side / 2, side, side), m_item.symbol, ink);
    p.setFont(DS::Font::body.font());
    p.setPen(ink);
    p.drawText(QRectF(12 + side + 6, 0, bounds.width() - (12 + side + 6), bounds.height()),
               Qt::AlignLeft | Qt::AlignVCenter, m_item.title);
}

// --- utility button ---

DockUtilityButton::DockUtilityButton(const DockItems::Utility &utility, std::function<void()> action,
                                     QWidget *parent)
    : QAbstractButton(parent), m_hover(new AnimatedValue(0, this))
{
    setCursor(Qt::PointingHandCursor);
    setFixedSize(int(DS::Size::utilityButton), int(DS::Size::utilityButton));
    setUtility(utility);
    connect(this, &QAbstractButton::clicked, this, [action] {
        if (action)
            action();
    });
    connect(this, &QAbstractButton::pressed, this, qOverload<>(&QWidget::update));
    connect(this, &QAbstractButton::released, this, qOverload<>(&QWidget::update));
    connect(m_hover, &AnimatedValue::valueChanged, this, qOverload<>(&QWidget::update));
}

void DockUtilityButton::setUtility(const DockItems::Utility &utility)
{
    m_utility = utility;
    setText(utility.title);
    setAccessibleName(utility.title);
    setAccessibleDescription(utility.active ? QStringLiteral("selected") : QString());
    setToolTip(utility.title);
    update();
}

bool DockUtilityButton::reduceMotion() const
{
    return dockViewReduceMotion(this);
}

QColor DockUtilityButton::symbolColor() const
{
    if (m_utility.active)
        return DS::Color::onAccent;
    QColor c = DS::Color::primary;
    c.setAlphaF(float(0.8 + 0.2 * m_hover->value()));
    return c;
}

QColor DockUtilityButton::dotColor() const
{
    return m_utility.dotColor == DockItems::Utility::Dot::info ? DS::Color::info : DS::Color::primary;
}

QRectF DockUtilityButton::dotRect() const
{
    // Top-trailing, moved 10 points in and down.
    return QRectF(width() - 7 - 10, 10, 7, 7);
}

QSize DockUtilityButton::sizeHint() const
{
    return {int(DS::Size::utilityButton), int(DS::Size::utilityButton)};
}

void DockUtilityButton::enterEvent(QEnterEvent *event)
{
    m_hovered = true;
    m_hover->setTarget(1, DS::Motion::current(MotionPreset::hoverIn, reduceMotion()));
    QAbstractButton::enterEvent(event);
}

void DockUtilityButton::leaveEvent(QEvent *event)
{
    m_hovered = false;
    m_hover->setTarget(0, DS::Motion::current(MotionPreset::hoverOut, reduceMotion()));
    QAbstractButton::leaveEvent(event);
}

bool DockUtilityButton::hitButton(const QPoint &pos) const
{
    QPainterPath circle;
    circle.addEllipse(QRectF(rect()));
    return circle.contains(QPointF(pos));
}

void DockUtilityButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = rect();
    dockViewApplyPress(p, bounds, DockItems::press(isDown(), reduceMotion()));
    QPainterPath circle;
    circle.addEllipse(bounds);
    paintDockChrome(p, circle, this);
    if (m_utility.active) {
        p.setPen(Qt::NoPen);
        p.setBrush(DS::Color::accentFill);
        p.drawEllipse(bounds.adjusted(1, 1, -1, -1));
    }
    const double side = DSSymbols::side(DS::Font::symbolLarge.size);
    DSSymbols::paint(p, QRectF(bounds.center().x() - side / 2, bounds.center().y() - side / 2, side, side),
                     m_utility.symbol, symbolColor());
    if (m_utility.dot) {
        p.setPen(Qt::NoPen);
        p.setBrush(dotColor());
        p.drawEllipse(dotRect());
    }
}

// --- capsule ---

DockCapsule::DockCapsule(const QString &accessibleName, QWidget *parent)
    : QWidget(parent), m_row(new QHBoxLayout(this)), m_slide(new AnimatedValue(1, this))
{
    setAccessibleName(accessibleName);
    // Items are 36 high in a 44-point capsule: 4 points all round.
    m_row->setContentsMargins(4, 4, 4, 4);
    m_row->setSpacing(4);
    m_row->setSizeConstraint(QLayout::SetFixedSize);
    m_row->setAlignment(Qt::AlignVCenter);
    connect(m_slide, &AnimatedValue::valueChanged, this, qOverload<>(&QWidget::update));
}

void DockCapsule::setHighlight(const std::optional<QRectF> &rect, bool animated)
{
    if (rect == m_highlight)
        return;
    const std::optional<QRectF> before = highlight();
    m_highlight = rect;
    if (animated && before && rect) {
        m_fromX = before->x();
        m_slide->setImmediately(0);
        m_slide->setTarget(1, DS::Motion::current(MotionPreset::navigate, dockViewReduceMotion(this)));
    } else {
        m_slide->setImmediately(1);
    }
    update();
}

std::optional<QRectF> DockCapsule::highlight() const
{
    if (!m_highlight)
        return std::nullopt;
    QRectF r = *m_highlight;
    const double t = m_slide->value();
    r.moveLeft(m_fromX + (r.x() - m_fromX) * t);
    return r;
}

void DockCapsule::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    paintDockChrome(p, DS::capsule(QRectF(rect())), this);
    if (const auto r = highlight()) {
        p.setPen(Qt::NoPen);
        p.setBrush(DS::Color::fillSelected);
        p.drawPath(DS::capsule(*r));
    }
}

// --- dock ---

DockView::DockView(NotchModel &model, DockServices services, QWidget *parent)
    : QWidget(parent), m_model(model), m_services(std::move(services))
{
    setAttribute(Qt::WA_TranslucentBackground);
    auto *stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(int(dockViewStackSpacing));
    stack->setSizeConstraint(QLayout::SetFixedSize);

    m_row = new QWidget(this);
    auto *row = new QHBoxLayout(m_row);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(int(dockViewRowSpacing));
    m_surfaces = new DockCapsule(QStringLiteral("Surfaces"), m_row);
    m_utilities = new QWidget(m_row);
    m_utilities->setAccessibleName(QStringLiteral("Utilities"));
    auto *group = new QHBoxLayout(m_utilities);
    group->setContentsMargins(0, 0, 0, 0);
    group->setSpacing(int(dockViewUtilitySpacing));
    row->addWidget(m_surfaces, 0, Qt::AlignVCenter);
    row->addWidget(m_utilities, 0, Qt::AlignVCenter);
    stack->addWidget(m_row, 0, Qt::AlignHCenter);

    m_overflow = new DockCapsule(QStringLiteral("More surfaces"), this);
    stack->addWidget(m_overflow, 0, Qt::AlignHCenter);

    const auto again = [this] { refresh(); };
    connect(&m_model, &NotchModel::surfaceChanged, this, again);
    connect(&m_model, &NotchModel::detailChanged, this, again);
    connect(&m_model, &NotchModel::overflowOpenChanged, this, again);
    auto *observer = new SettingObserver(m_model.settings(), this);
    observer->follow(Keys::dockOrder);
    observer->follow(Keys::dockHidden);
    observer->follow(Keys::dockOverflow);
    observer->follow(Keys::hoverCards);
    connect(observer, &SettingObserver::changed, this, again);
    refresh();
}

void DockView::refresh()
{
    DockItems::Inputs in;
    in.layout = m_model.dockLayout();
    in.surface = m_model.surface();
    in.detail = m_model.detail();
    in.overflowOpen = m_model.overflowOpen();
    in.unread = m_services.unread ? m_services.unread() : 0;
    in.updateVersion = m_services.updateVersion ? m_services.updateVersion() : std::nullopt;
    DockItems::Plan next = DockItems::plan(in);
    if (m_built && next == m_plan) {
        // The card's inputs are read again even when the buttons stay.
        for (DockItemButton *item : std::as_const(m_items))
            item->refreshCard();
        return;
    }
    m_plan = std::move(next);
    rebuild();
}

std::optional<HoverCardContent> DockView::cardFor(Surface surface, const std::optional<QString> &shortcut) const
{
    if (surface != Surface::dev || !m_services.devSummary)
        return std::nullopt;
    const auto summary = m_services.devSummary();
    if (!summary)
        return std::nullopt;
    return HoverCardContent(DockItems::devCardTitle(shortcut), {}, summary);
}

QMenu *DockView::menuFor(Surface surface, QWidget *parent)
{
    auto *menu = new QMenu(parent);
    DSMenuStyle::apply(menu);
    DockItemMenu::fill(menu, surface, m_model);
    return menu;
}

void DockView::runUtility(DockItems::Utility::Action action)
{
    using A = DockItems::Utility::Action;
    switch (action) {
    case A::palette:
        if (m_services.openPalette)
            m_services.openPalette();
        break;
    case A::inbox: m_model.toggleInbox(); break;
    case A::settings:
        if (m_services.openSettings)
            m_services.openSettings();
        break;
    case A::updateSettings:
        if (m_services.showUpdateSettings)
            m_services.showUpdateSettings();
        break;
    }
}

void DockView::rebuild()
{
    const bool firstBuild = !m_built;
    m_built = true;
    const std::optional<Surface> wasSelected = [&]() -> std::optional<Surface> {
        for (DockItemButton *b : std::as_const(m_items))
            if (b->isSelected())
                return enumFromName<Surface>(b->property("dockSurface").toString());
        return std::nullopt;
    }();

    const auto clear = [](QLayout *layout) {
        while (QLayoutItem *item = layout->takeAt(0)) {
            if (QWidget *w = item->widget())
                w->deleteLater(), w->hide();
            delete item;
        }
    };
    clear(m_surfaces->row());
    clear(m_overflow->row());
    clear(m_utilities->layout());
    m_items.clear();
    m_overflowItems.clear();
    m_utilityButtons.clear();
    m_more = nullptr;

    const bool cards = m_model.settings().value(Keys::hoverCards);
    HoverCardCenter *center = m_services.cards ? m_services.cards : &HoverCardCenter::shared();
    NotchModel *model = &m_model;
    std::optional<Surface> selected;
    for (const DockItems::SurfaceItem &item : m_plan.items) {
        const Surface s = item.surface;
        auto *button = new DockItemButton(item.symbol, item.title, [model, s] { model->showSurface(s); });
        button->setProperty("dockSurface", enumName(s));
        button->setProperty("dockHoverCards", cards);
        button->setSelected(item.selected);
        if (item.selected)
            selected = s;
        const std::optional<QString> shortcut = item.shortcut;
        button->setCard(item.cardID, [this, s, shortcut] { return cardFor(s, shortcut); }, item.fallbackHelp, center);
        button->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(button, &QWidget::customContextMenuRequested, button, [this, button, s](const QPoint &at) {
            QMenu *menu = menuFor(s, button);
            menu->setAttribute(Qt::WA_DeleteOnClose);
            menu->popup(button->mapToGlobal(at));
        });
        auto *host = new LinkedHoverHost(button, item.linkID, {QStringLiteral("s:") + enumName(s)},
                                         QStringLiteral("s:") + enumName(s), std::nullopt, item.title,
                                         DS::Radius::dockHighlight);
        host->setFixedSize(button->size());
        m_surfaces->row()->addWidget(host);
        m_items.append(button);
    }
    if (m_plan.more) {
        m_more = new DockItemButton(DockItems::moreSymbol, DockItems::moreTitle,
                                    [model] { model->setOverflowOpen(!model->overflowOpen()); });
        m_more->setSelected(m_plan.moreSelected);
        m_more->setToolTip(DockItems::moreTitle);
        m_surfaces->row()->addWidget(m_more);
    }
    for (const DockItems::OverflowItem &row : m_plan.overflow) {
        const Surface s = row.surface;
        auto *button = new DockOverflowButton(row, [model, s] { model->showSurface(s); });
        button->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(button, &QWidget::customContextMenuRequested, button, [this, button, s](const QPoint &at) {
            QMenu *menu = menuFor(s, button);
            menu->setAttribute(Qt::WA_DeleteOnClose);
            menu->popup(button->mapToGlobal(at));
        });
        m_overflow->row()->addWidget(button);
        m_overflowItems.append(button);
    }
    m_overflow->setVisible(m_plan.overflowShown);
    for (const DockItems::Utility &u : m_plan.utilities) {
        const auto action = u.action;
        auto *button = new DockUtilityButton(u, [this, action] { runUtility(action); });
        m_utilities->layout()->addWidget(button);
        m_utilityButtons.append(button);
    }

    // The selection capsule follows the selected item (or More) across the row.
    m_surfaces->layout()->activate();
    std::optional<QRectF> highlight;
    const auto slot = [&](int index) {
        const double x = 4 + index * (DockItemButton::width + 4);
        return QRectF(x, (DS::Size::dock - DS::Size::dockItem) / 2, DockItemButton::width, DS::Size::dockItem);
    };
    for (int i = 0; i < m_plan.items.size(); ++i)
        if (m_plan.items.at(i).selected)
            highlight = slot(i);
    if (!highlight && m_plan.more && m_plan.moreSelected)
        highlight = slot(int(m_plan.items.size()));
    const bool slides = !firstBuild && wasSelected && selected && m_model.animationsEnabled;
    m_surfaces->setHighlight(highlight, slides);

    layout()->activate();
    adjustSize();
    reportWidths();
    update();
}

void DockView::reportWidths()
{
    // Equal widths are not written again (the model's configuration ignores them).
    m_model.setDockWidth(m_row->sizeHint().width());
    if (m_plan.overflowShown)
        m_model.setOverflowWidth(m_overflow->sizeHint().width());
}

void DockView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    reportWidths();
}

QSize DockView::sizeHint() const
{
    return layout() ? layout()->sizeHint() : QWidget::sizeHint();
}

QList<QPainterPath> DockView::partPaths() const
{
    QList<QPainterPath> parts;
    const auto add = [&](QWidget *w, bool circle) {
        if (!w || !w->isVisible())
            return;
        const QRectF r(w->mapTo(this, QPoint(0, 0)), w->size());
        QPainterPath path;
        if (circle)
            path.addEllipse(r);
        else
            path = DS::capsule(r);
        parts.append(path);
    };
    add(m_surfaces, false);
    for (DockUtilityButton *b : std::as_const(m_utilityButtons))
        add(b, true);
    add(m_overflow, false);
    return parts;
}

QPainterPath DockView::outline() const
{
    QPainterPath all;
    for (const QPainterPath &part : partPaths())
        all = all.united(part);
    return all;
}

void DockView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    for (const QPainterPath &part : partPaths())
        dockViewPaintShadow(p, part);
}

} // namespace quendle
