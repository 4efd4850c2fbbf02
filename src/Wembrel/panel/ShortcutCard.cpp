#include "Wembrel/panel/ShortcutCard.h"

#include "DesignSystem/controls/DSIconButton.h"
#include "DesignSystem/controls/DSLabel.h"
#include "DesignSystem/controls/DSPaint.h"
#include "DesignSystem/controls/DSSymbols.h"
#include "DesignSystem/tokens/AnimatedValue.h"
#include "DesignSystem/tokens/DSColor.h"
#include "DesignSystem/tokens/DSEnvironment.h"
#include "DesignSystem/tokens/DSFont.h"
#include "DesignSystem/tokens/DSMotion.h"
#include "Wembrel/app/ModuleRegistry.h"
#include "Wembrel/notch/NotchModel.h"
#include "Wembrel/panel/PanelKeyboardFocus.h"
#include "WembrelCore/health/FeatureHealth.h"
#include "WembrelCore/settings/SettingsStore.h"

#include <QAccessible>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

namespace quendle {

namespace M = ShortcutCardMetrics;

namespace {

// The module whose readiness a section's card reports.
std::optional<QString> shortcutCardModuleOf(SurfaceSection section)
{
    switch (section) {
    case SurfaceSection::code: return QStringLiteral("projects");
    case SurfaceSection::ai: return QStringLiteral("ai");
    case SurfaceSection::toolbox: return QStringLiteral("toolbox");
    case SurfaceSection::clipboard: return QStringLiteral("clipboard");
    case SurfaceSection::shelf: return QStringLiteral("shelf");
    case SurfaceSection::keepAwake: return QStringLiteral("keepAwake");
    case SurfaceSection::audio: return QStringLiteral("audio");
    default: return std::nullopt;
    }
}

QList<int> shortcutCardLineCounts(const QList<ShortcutGuide::Resolved> &sections)
{
    QList<int> counts;
    for (const ShortcutGuide::Resolved &s : sections)
        counts << int(s.lines.size());
    return counts;
}

// The groups of lines, drawn as one view: eyebrow and hint, then rows of title
// and key caps.
class ShortcutCardList : public QWidget {
public:
    explicit ShortcutCardList(const QList<ShortcutGuide::Resolved> &sections, QWidget *parent = nullptr)
        : QWidget(parent)
    {
        auto *stack = new QVBoxLayout(this);
        stack->setContentsMargins(0, 0, 0, 0);
        stack->setSpacing(int(M::gap));
        for (const ShortcutGuide::Resolved &section : sections) {
            if (section.lines.isEmpty())
                continue;
            auto *group = new QWidget(this);
            auto *column = new QVBoxLayout(group);
            column->setContentsMargins(0, 0, 0, 0);
            column->setSpacing(0);

            auto *head = new QWidget(group);
            head->setFixedHeight(int(M::eyebrow));
            auto *headRow = new QHBoxLayout(head);
            headRow->setContentsMargins(0, 0, 0, 0);
            headRow->setSpacing(8);
            auto *eyebrow = new DSLabel(section.title.toUpper(), head);
            eyebrow->setDSFont(DS::Font::eyebrow);
            eyebrow->setColor(DS::Color::secondary);
            DS::setHeader(eyebrow);
            headRow->addWidget(eyebrow, 0, Qt::AlignVCenter);
            headRow->addStretch(1);
            headRow->addSpacing(8);
            if (section.hint) {
                auto *hint = new DSLabel(*section.hint, head);
                hint->setDSFont(DS::Font::footnote);
                hint->setColor(DS::Color::tertiary);
                hint->setElide(Qt::ElideRight);
                headRow->addWidget(hint, 0, Qt::AlignVCenter);
            }
            column->addWidget(head);
            column->addSpacing(int(M::eyebrowGap));

            for (const ShortcutGuide::Resolved::Line &line : section.lines) {
                auto *row = new QWidget(group);
                row->setFixedHeight(int(M::row));
                row->setAccessibleName(line.title + QStringLiteral(", ") + line.caps.join(QStringLiteral(" ")));
                auto *rowLine = new QHBoxLayout(row);
                rowLine->setContentsMargins(0, 0, 0, 0);
                rowLine->setSpacing(8);
                auto *title = new DSLabel(line.title, row);
                title->setDSFont(DS::Font::shortcutRow);
                title->setElide(Qt::ElideRight);
                rowLine->addWidget(title, 1, Qt::AlignVCenter);
                rowLine->addSpacing(8);
                auto *caps = new QHBoxLayout;
                caps->setSpacing(4);
                for (const QString &cap : line.caps)
                    caps->addWidget(new Keycap(cap, row), 0, Qt::AlignVCenter);
                rowLine->addLayout(caps);
                column->addWidget(row);
            }
            stack->addWidget(group);
        }
        setFixedHeight(int(M::listHeight(shortcutCardLineCounts(sections))));
    }
};

// The inline look of the card button: the symbol on a small tile.
class ShortcutIconButton : public QAbstractButton {
public:
    ShortcutIconButton(std::function<bool()> open, QWidget *parent)
        : QAbstractButton(parent), m_open(std::move(open)), m_hover(new AnimatedValue(0, this))
    {
        setFixedSize(20, 20);
        setCursor(Qt::PointingHandCursor);
        connect(m_hover, &AnimatedValue::valueChanged, this, qOverload<>(&QWidget::update));
        connect(this, &QAbstractButton::pressed, this, qOverload<>(&QWidget::update));
        connect(this, &QAbstractButton::released, this, qOverload<>(&QWidget::update));
    }

    bool hovered() const { return m_hovered; }
    QColor fill() const
    {
        if (m_open())
            return DS::Color::fillSelected;
        return m_hovered ? DS::Color::control : QColor(Qt::transparent);
    }

protected:
    void enterEvent(QEnterEvent *e) override
    {
        m_hovered = true;
        m_hover->setTarget(1, DS::Motion::current(MotionPreset::hoverIn, reduce()));
        QAbstractButton::enterEvent(e);
    }
    void leaveEvent(QEvent *e) override
    {
        m_hovered = false;
        m_hover->setTarget(0, DS::Motion::current(MotionPreset::hoverOut, reduce()));
        QAbstractButton::leaveEvent(e);
    }
    bool hitButton(const QPoint &pos) const override
    {
        return DS::roundedRect(QRectF(rect()), 6).contains(QPointF(pos));
    }
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setOpacity(isDown() ? 0.85 : 1.0);
        const QColor tile = fill();
        if (tile.alpha() > 0) {
            p.setPen(Qt::NoPen);
            p.setBrush(tile);
            p.drawPath(DS::roundedRect(QRectF(rect()), 6));
        }
        const QColor ink = m_open() || m_hovered ? DS::Color::primary : DS::Color::secondary;
        const double side = DSSymbols::side(DS::Font::symbolSmall.size);
        DSSymbols::paint(p, QRectF((width() - side) / 2, (height() - side) / 2, side, side),
                         QStringLiteral("keyboard"), ink);
    }

private:
    bool reduce() const { return DSEnvironment::flag(this, DSEnvironment::reduceMotion); }

    std::function<bool()> m_open;
    bool m_hovered = false;
    AnimatedValue *m_hover;
};

} // namespace

QPainterPath calloutShape(const QRectF &rect, double arrowX, double arrow, double radius)
{
    const double r = std::min({radius, rect.height() * 0.5, rect.width() * 0.5});
    const double t = ShortcutCardPlacement::tipX(arrowX, arrow, radius, rect.left(), rect.right(), rect.height());
    QPainterPath path;
    path.moveTo(rect.left() + r, rect.top());
    path.lineTo(t - arrow, rect.top());
    path.lineTo(t, rect.top() - arrow);
    path.lineTo(t + arrow, rect.top());
    path.arcTo(QRectF(rect.right() - 2 * r, rect.top(), 2 * r, 2 * r), 90, -90);
    path.arcTo(QRectF(rect.right() - 2 * r, rect.bottom() - 2 * r, 2 * r, 2 * r), 0, -90);
    path.arcTo(QRectF(rect.left(), rect.bottom() - 2 * r, 2 * r, 2 * r), 270, -90);
    path.arcTo(QRectF(rect.left(), rect.top(), 2 * r, 2 * r), 180, -90);
    path.closeSubpath();
    return path;
}

// --- keycap ---

Keycap::Keycap(const QString &text, QWidget *parent) : QWidget(parent), m_text(text)
{
    setFixedSize(sizeHint());
}

QSize Keycap::sizeHint() const
{
    const QFontMetricsF fm(DS::Font::keycap.font());
    return {int(std::ceil(std::max(M::keycapMin, fm.horizontalAdvance(m_text) + 12))), int(M::keycap)};
}

void Keycap::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(DS::Color::keycap);
    p.drawPath(DS::roundedRect(QRectF(rect()), 5));
    p.setPen(DS::Color::primary);
    p.setFont(DS::Font::keycap.font());
    p.drawText(QRectF(rect()), Qt::AlignCenter, m_text);
}

// --- card ---

ShortcutCardView::ShortcutCardView(const ShortcutGuide::Context &context,
                                   const QList<ShortcutGuide::Resolved> &sections, double height, double full,
                                   double arrowX, NotchModel &model, std::function<void()> showShortcutSettings,
                                   QWidget *parent)
    : QWidget(parent), m_context(context), m_arrowX(arrowX), m_model(model)
{
    // The arrow stands above the card's body, inside the view.
    setFixedSize(int(M::width), int(std::max(0.0, height) + M::arrow));
    setAccessibleName(QStringLiteral("Keyboard shortcuts, ") + ShortcutGuide::title(context));
    setFocusPolicy(Qt::ClickFocus);

    auto *stack = new QVBoxLayout(this);
    stack->setContentsMargins(int(M::padSide), int(M::arrow + M::padTop), int(M::padSide), int(M::padBottom));
    stack->setSpacing(int(M::gap));

    auto *header = new QWidget(this);
    header->setFixedHeight(int(M::header));
    auto *headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(0, 0, 0, 0);
    headerRow->setSpacing(8);
    auto *title = new DSLabel(QStringLiteral("Shortcuts"), header);
    title->setDSFont(DS::Font::shortcutTitle);
    auto *place = new DSLabel(ShortcutGuide::title(context), header);
    place->setDSFont(DS::Font::caption);
    place->setColor(DS::Color::secondary);
    place->setElide(Qt::ElideRight);
    headerRow->addWidget(title, 0, Qt::AlignBottom);
    headerRow->addWidget(place, 1, Qt::AlignBottom);
    DS::setHeader(header);
    header->setAccessibleName(QStringLiteral("Shortcuts, ") + ShortcutGuide::title(context));
    stack->addWidget(header);

    auto *list = new ShortcutCardList(sections, this);
    if (height < full) {
        const double listHeight = M::listHeight(shortcutCardLineCounts(sections));
        m_scroller = new QScrollArea(this);
        m_scroller->setObjectName(QStringLiteral("shortcutCard"));
        m_scroller->setFrameShape(QFrame::NoFrame);
        m_scroller->setWidgetResizable(true);
        m_scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_scroller->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_scroller->viewport()->setAutoFillBackground(false);
        m_scroller->setStyleSheet(QStringLiteral("background: transparent;"));
        m_scroller->setWidget(list);
        m_scroller->setFixedHeight(int(std::max(0.0, listHeight - (full - height))));
        stack->addWidget(m_scroller);
    } else {
        stack->addWidget(list);
    }
    stack->addStretch(1);

    auto *footer = new QWidget(this);
    footer->setFixedHeight(int(M::footer));
    auto *footerColumn = new QVBoxLayout(footer);
    footerColumn->setContentsMargins(0, 0, 0, 0);
    footerColumn->setSpacing(0);
    auto *rule = new QWidget(footer);
    rule->setFixedHeight(1);
    rule->setAutoFillBackground(true);
    QPalette pal = rule->palette();
    pal.setColor(QPalette::Window, DS::Color::separator);
    rule->setPalette(pal);
    footerColumn->addWidget(rule);
    footerColumn->addSpacing(8);
    auto *line = new QHBoxLayout;
    line->setSpacing(4);
    auto *change = new DSLabel(QStringLiteral("Change shortcuts…"));
    change->setDSFont(DS::Font::captionStrong);
    change->setColor(DS::Color::info);
    // A plain button around the text.
    class ChangeButton : public QAbstractButton {
    public:
        explicit ChangeButton(QWidget *label)
        {
            auto *l = new QHBoxLayout(this);
            l->setContentsMargins(0, 0, 0, 0);
            l->addWidget(label);
            label->setAttribute(Qt::WA_TransparentForMouseEvents);
            setCursor(Qt::PointingHandCursor);
        }

    protected:
        void paintEvent(QPaintEvent *) override {}
    };
    auto *changeButton = new ChangeButton(change);
    changeButton->setText(QStringLiteral("Change shortcuts…"));
    changeButton->setAccessibleName(QStringLiteral("Change shortcuts…"));
    changeButton->setFixedHeight(20);
    NotchModel *target = &m_model;
    connect(changeButton, &QAbstractButton::clicked, this, [target, showShortcutSettings] {
        target->dismissShortcutCard();
        if (showShortcutSettings)
            showShortcutSettings();
    });
    m_change = changeButton;
    line->addWidget(changeButton, 0, Qt::AlignVCenter);
    line->addStretch(1);
    line->addSpacing(8);
    const auto caption = [](const QString &text) {
        auto *l = new DSLabel(text);
        l->setDSFont(DS::Font::caption);
        l->setColor(DS::Color::secondary);
        return l;
    };
    line->addWidget(caption(QStringLiteral("Press")), 0, Qt::AlignVCenter);
    for (const QString &cap : ShortcutGuide::showShortcutsCaps())
        line->addWidget(new Keycap(cap), 0, Qt::AlignVCenter);
    line->addWidget(caption(QStringLiteral("anytime")), 0, Qt::AlignVCenter);
    footerColumn->addLayout(line);
    stack->addWidget(footer);
}

QPainterPath ShortcutCardView::shape() const
{
    return calloutShape(QRectF(0, M::arrow, width(), height() - M::arrow), m_arrowX, M::arrow, M::radius);
}

void ShortcutCardView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QPainterPath outline = shape();
    p.setPen(Qt::NoPen);
    p.setBrush(DS::resolve(DS::Color::popover, this));
    p.drawPath(outline);
    QPen pen(DS::Color::popoverStroke, 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setMiterLimit(10);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPath(outline);
}

void ShortcutCardView::mousePressEvent(QMouseEvent *event)
{
    // A tap on the card stays on the card; one beside the arrow is the layer's.
    if (shape().contains(event->position()))
        event->accept();
    else
        event->ignore();
}

bool ShortcutCardView::event(QEvent *event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        m_model.dismissShortcutCard();
        return true;
    }
    return QWidget::event(event);
}

// --- layer ---

ShortcutCardLayer::ShortcutCardLayer(NotchModel &model, QWidget *panel, ShortcutCardSources sources,
                                     QWidget *parent)
    : QWidget(parent), m_model(model), m_panel(panel), m_sources(std::move(sources))
{
    setAttribute(Qt::WA_NoSystemBackground);
    connect(&m_model, &NotchModel::shortcutCardChanged, this, [this] { refresh(); });
    connect(&m_model, &NotchModel::presentationChanged, this, [this] { refresh(); });
    connect(&m_model, &NotchModel::detailChanged, this, [this] { refresh(); });
    connect(&m_model, &NotchModel::surfaceChanged, this, [this] { refresh(); });
    connect(&m_model, &NotchModel::sectionsChanged, this, [this] { refresh(); });
    refresh();
}

ShortcutGuide::State ShortcutCardLayer::guideState(NotchModel &model, const ShortcutCardSources &sources)
{
    ShortcutGuide::State state;
    const DockLayout dock = model.dockLayout();
    state.surfaceCount = int(dock.visible().size() + dock.overflow().size());
    QStringList ids;
    for (const PanelFocusEntry &e : model.focusEntries())
        ids << e.item.id;
    state.focusable = ShortcutCardPlacement::focusable(ids);
    const ShortcutGuide::Context context = model.shortcutContext();
    if (context.kind == ShortcutGuide::Context::Kind::section)
        if (const auto id = shortcutCardModuleOf(context.section)) {
            if (!model.settings().moduleEnabled(*id))
                state.moduleReady = false;
            else if (sources.health)
                state.moduleReady = !sources.health->issues().contains(*id);
        }
    state.homeEditing = model.homeEditing();
    // The toolbox, projects and clipboard facts come from their modules; without
    // them the guide's defaults stand.
    return state;
}

QList<ShortcutGuide::Resolved> ShortcutCardLayer::sections(const ShortcutGuide::Context &context, NotchModel &model,
                                                           const ShortcutCardSources &sources)
{
    if (!sources.resolve)
        return {};
    return sources.resolve(context, guideState(model, sources));
}

double ShortcutCardLayer::fullHeight(const ShortcutGuide::Context &context, NotchModel &model,
                                     const ShortcutCardSources &sources)
{
    return M::height(shortcutCardLineCounts(sections(context, model, sources)));
}

void ShortcutCardLayer::refresh()
{
    const auto card = m_model.shortcutCard();
    const auto anchor = m_panel ? shortcutAnchor(m_panel) : std::nullopt;
    const bool shows = ShortcutCardPlacement::shows(card, m_model.shortcutContext(), anchor.has_value(),
                                                    m_model.presentation() == NotchPresentation::expanded);
    if (m_card) {
        m_card->hide();
        m_card->deleteLater();
        m_card = nullptr;
    }
    m_placement.reset();
    setAttribute(Qt::WA_TransparentForMouseEvents, !shows);
    if (!shows) {
        m_lastFull.reset();
        return;
    }
    const QList<ShortcutGuide::Resolved> resolved = sections(*card, m_model, m_sources);
    QList<int> counts = shortcutCardLineCounts(resolved);
    const QPointF center = mapFromGlobal(m_panel->mapToGlobal(anchor->center()));
    const ShortcutCardPlacement::Placement place = ShortcutCardPlacement::place(
        *card, center.x(), width(), height(), m_model.metrics().notchSize.height(), counts);
    m_placement = place;
    m_card = new ShortcutCardView(*card, resolved, place.height, place.full, place.arrowX, m_model,
                                  m_sources.showShortcutSettings, this);
    m_card->move(int(place.x), int(place.top - M::arrow));
    m_card->show();
    // The panel follows the card's height when it changes while open.
    if (m_lastFull && *m_lastFull != place.full)
        m_model.withAnimation(m_model.animation(MotionPreset::disclose), [this] { m_model.refreshLayout(); });
    m_lastFull = place.full;
}

void ShortcutCardLayer::mousePressEvent(QMouseEvent *event)
{
    // The card takes its own taps; anything that reaches the layer is beside it.
    if (m_card) {
        m_model.dismissShortcutCard();
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void ShortcutCardLayer::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_model.shortcutCard())
        refresh();
}

// --- button ---

const QString ShortcutCardButton::help = QStringLiteral("Keyboard shortcuts · ?");

ShortcutCardButton::ShortcutCardButton(NotchModel &model, Style style, const std::optional<HomeCanvas::Slot> &slot,
                                       QWidget *parent)
    : QWidget(parent), m_model(model), m_style(style)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    NotchModel *target = &m_model;
    if (style == Style::circle) {
        m_button = new DSIconButton(QStringLiteral("keyboard"), help, false, 28, [this] { toggle(); }, this);
    } else {
        auto *icon = new ShortcutIconButton([target] { return target->shortcutCard().has_value(); }, this);
        connect(icon, &QAbstractButton::clicked, this, [this] { toggle(); });
        icon->setToolTip(help);
        icon->setAccessibleName(QStringLiteral("Keyboard shortcuts"));
        m_button = icon;
    }
    layout->addWidget(m_button);
    setFixedSize(m_button->sizeHint().expandedTo(m_button->size()));
    setProperty("shortcutCardButton", true);
    connect(&m_model, &NotchModel::shortcutCardChanged, m_button, qOverload<>(&QWidget::update));
    if (slot) {
        PanelFocusable::Actions actions;
        actions.activate = [this] { toggle(); };
        m_focusable = new PanelFocusable(this, QStringLiteral("shortcuts.icon"), *slot,
                                         style == Style::inlineIcon ? 6 : 14, QStringLiteral("Keyboard shortcuts"),
                                         actions, m_model.focus());
    }
}

bool ShortcutCardButton::isOpen() const
{
    return m_model.shortcutCard().has_value();
}

void ShortcutCardButton::toggle()
{
    if (isOpen())
        m_model.dismissShortcutCard();
    else
        m_model.toggleShortcutCard();
}

QColor ShortcutCardButton::tileFill() const
{
    if (m_style != Style::inlineIcon)
        return Qt::transparent;
    return static_cast<ShortcutIconButton *>(m_button)->fill();
}

std::optional<QRectF> shortcutAnchor(const QWidget *root)
{
    std::optional<QRectF> found;
    for (const ShortcutCardButton *b : root->findChildren<ShortcutCardButton *>()) {
        if (!b->isOpen() || !b->isVisibleTo(root))
            continue;
        found = QRectF(QRectF(b->mapTo(root, QPoint(0, 0)), b->size()));
    }
    return found;
}

} // namespace quendle
