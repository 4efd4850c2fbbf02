#include "Wembrel/panel/PanelView.h"

#include "Wembrel/app/ModuleContributions.h"

#include "DesignSystem/controls/DSButton.h"
#include "DesignSystem/controls/DSLabel.h"
#include "DesignSystem/tokens/DSFont.h"
#include "Wembrel/app/ModuleRegistry.h"
#include "Wembrel/navigation/HeroMatch.h"
#include "Wembrel/navigation/NavEnvironment.h"
#include "Wembrel/navigation/NavScreen.h"
#include "Wembrel/navigation/NavStack.h"
#include "Wembrel/navigation/NotchNavSource.h"
#include "Wembrel/notch/NotchModel.h"
#include "Wembrel/panel/DetailHost.h"
#include "Wembrel/panel/PanelFocusTag.h"
#include "Wembrel/panel/PanelScrollArea.h"
#include "Wembrel/panel/SurfaceContent.h"
#include "DesignSystem/controls/DSButton.h"
#include "DesignSystem/controls/DSLabel.h"
#include "DesignSystem/tokens/DSFont.h"
#include "WembrelCore/media/MediaKeys.h"
#include "WembrelCore/settings/SettingsStore.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace quendle {

namespace {

constexpr int panelScreenPadding = 16;
const QString panelViewMedia = QStringLiteral("media");

bool panelViewHasMedia(const PanelContext &context)
{
    return context.isFeature(panelViewMedia);
}

// The header band (or its glow) the media module contributed; none: none.
std::function<QWidget *(NotchModel &)> panelViewBand(const PanelContext &context)
{
    return context.hooks.contributions ? context.hooks.contributions->headerBand(panelViewMedia) : nullptr;
}

std::function<QWidget *()> panelViewLight(const PanelContext &context)
{
    return context.hooks.contributions ? context.hooks.contributions->headerLight(panelViewMedia) : nullptr;
}

} // namespace

// --- screen ---

PanelScreenPlan::Header PanelScreen::planFor(const PanelKey &key, const PanelContext &context)
{
    PanelScreenPlan::Inputs in;
    if (key.isDetail())
        in.detail = key.detail;
    in.panelWidth = context.model.panelWidth(key);
    in.notchWidth = context.model.metrics().notchSize.width();
    in.detailOwner = context.model.detailOwner();
    in.mediaModule = panelViewHasMedia(context);
    in.titles = context.titles();
    return PanelScreenPlan::header(in);
}

PanelScreen::PanelScreen(const PanelKey &key, const PanelContext &context, QWidget *parent)
    : QWidget(parent), m_key(key), m_context(context), m_plan(planFor(key, context))
{
    setAttribute(Qt::WA_TranslucentBackground);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    NotchModel &model = context.model;
    m_header = new QWidget;
    m_header->setAttribute(Qt::WA_TranslucentBackground);
    m_header->setFixedHeight(qRound(model.metrics().notchSize.height()));
    m_leading = new QWidget(m_header);
    m_leading->setAttribute(Qt::WA_TranslucentBackground);
    auto *row = new QHBoxLayout(m_leading);
    row->setContentsMargins(16, 0, 16, 0);
    row->setSpacing(8);
    if (m_plan.back) {
        m_back = new DSButton(QStringLiteral("Back"), QStringLiteral("chevron.left"),
                              DSPressStyle::of(DSPressStyle::Kind::plain, 24, false),
                              [&model] { model.closeDetail(); });
        m_back->setFont(DS::Font::captionStrong.font());
        row->addWidget(m_back);
        m_title = new DSLabel(m_plan.title);
        m_title->setDSFont(DS::Font::headline);
        m_title->setElide(Qt::ElideRight);
        if (m_plan.titleHero)
            HeroMatch::attach(m_title, *m_plan.titleHero, 1.0, QPointF(0, 0.5));
        row->addWidget(m_title, 0);
        if (m_plan.shortcutButton && context.hooks.shortcutButton) {
            if (QWidget *button = context.hooks.shortcutButton(model, PanelHooks::CardButtonStyle::inline_,
                                                               std::nullopt))
                row->addWidget(button);
        }
    }
    row->addStretch(1);
    const auto band = panelViewBand(context);
    if (m_plan.mediaBand && band) {
        m_mediaBand = band(model);
        if (m_mediaBand)
            m_mediaBand->setParent(m_header);
    }
    column->addWidget(m_header);

    auto *body = new QWidget;
    body->setAttribute(Qt::WA_TranslucentBackground);
    auto *padded = new QVBoxLayout(body);
    // Home moves its stack up by 8 points.
    const bool home = key.surface == Surface::home;
    padded->setContentsMargins(panelScreenPadding, home ? panelScreenPadding - 8 : panelScreenPadding,
                               panelScreenPadding, panelScreenPadding);
    if (key.surface) {
        m_content = new SurfaceContent(*key.surface, context);
    } else {
        const QString owner = PanelScreenPlan::detailOwner(key.detail, model.detailSource());
        auto *host = new DetailHost(key.detail, owner, context);
        m_content = new PanelScrollArea(PanelScrollKey::detail(key.detail), model, true, 0, host, context.scheduler());
    }
    padded->addWidget(m_content);
    column->addWidget(body, 1);
    m_header->raise();
}

SurfaceContent *PanelScreen::surfaceContent() const
{
    return qobject_cast<SurfaceContent *>(m_content);
}

PanelScrollArea *PanelScreen::scrollArea() const
{
    if (auto *surface = surfaceContent())
        return surface->body();
    return qobject_cast<PanelScrollArea *>(m_content);
}

DetailHost *PanelScreen::detailHost() const
{
    auto *area = qobject_cast<PanelScrollArea *>(m_content);
    return area ? qobject_cast<DetailHost *>(area->content()) : nullptr;
}

void PanelScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The leading items stay left of the notch, the media band right of it.
    const int side = qRound(m_plan.sideWidth);
    const int h = m_header->height();
    m_leading->setGeometry(0, 0, side, h);
    if (m_mediaBand)
        m_mediaBand->setGeometry(width() - side + 16, 0, std::max(0, side - 32), h);
}

// --- panel ---

PanelView::PanelView(const PanelContext &context, QWidget *parent)
    : QWidget(parent), m_context(context), m_source(new NotchNavSource(context.model, this)),
      m_stack(new NavStack(m_source, this))
{
    setAttribute(Qt::WA_TranslucentBackground);
    // The panel's own hero registry, for its screens and what flies between them.
    NavEnvironment::setRegistry(this, std::make_shared<NavRegistry>());
    m_stack->setContent([this](const QString &name) -> QWidget * {
        const auto key = panelKeyFromScreenName(name);
        return key ? new PanelScreen(*key, m_context) : nullptr;
    });
    m_stack->setWidthFor([this](const QString &name) {
        const auto key = panelKeyFromScreenName(name);
        return key ? m_context.model.panelWidth(*key) : double(width());
    });
    NotchModel &model = context.model;
    for (auto signal : {&NotchModel::detailChanged, &NotchModel::surfaceChanged, &NotchModel::navEpochChanged,
                        &NotchModel::navSettledChanged})
        connect(&model, signal, this, &PanelView::evaluate);
    for (auto signal : {&NotchModel::panelSizeChanged, &NotchModel::scrubChanged})
        connect(&model, signal, this, &PanelView::place);
    for (auto signal : {&NotchModel::sectionsChanged, &NotchModel::homeEditingChanged,
                        &NotchModel::homeGalleryOpenChanged, &NotchModel::navSettledChanged})
        connect(&model, signal, this, &PanelView::schedulePublish);
    if (context.hooks.shortcutCardLayer) {
        m_cardLayer = context.hooks.shortcutCardLayer(model);
        if (m_cardLayer)
            m_cardLayer->setParent(this);
    }
    evaluate();
}

PanelView::~PanelView() = default;

PanelScreen *PanelView::currentScreen() const
{
    NavScreen *screen = m_stack->screen(screenName(key()));
    return screen ? qobject_cast<PanelScreen *>(screen->content()) : nullptr;
}

void PanelView::evaluate()
{
    NotchModel &model = m_context.model;
    // Screens keep no per-key height between transitions.
    const bool navigating = model.navigationInFlight();
    if (navigating != m_heightByKey) {
        m_heightByKey = navigating;
        if (navigating)
            m_stack->setHeightFor([this](const QString &name) {
                const auto k = panelKeyFromScreenName(name);
                return k ? m_context.model.contentHeight(*k) : double(height());
            });
        else
            m_stack->setHeightFor({});
    }
    m_stack->setKey(screenName(key()));

    const bool light = PanelScreenPlan::mediaLight(
        model.detail(), m_context.settings().value(Keys::mediaCinematicLight), panelViewHasMedia(m_context));
    const auto glow = panelViewLight(m_context);
    if (light && !m_light && glow) {
        m_light = glow();
        if (m_light) {
            m_light->setParent(this);
            m_light->show();
        }
    } else if (!light && m_light) {
        delete m_light;
    }
    place();
    schedulePublish();
}

void PanelView::place()
{
    const QSizeF size = m_context.model.panelSize();
    const int w = qRound(size.width());
    const int h = qRound(size.height());
    const int x = (width() - w) / 2 + qRound(m_context.model.scrub());
    // The panel takes its new size at once; nothing animates it.
    m_stack->setGeometry(x, 0, w, h);
    if (m_light) {
        m_light->setGeometry((width() - w) / 2, 0, w, h);
        m_light->lower();
    }
    if (m_cardLayer) {
        m_cardLayer->setGeometry(rect());
        m_cardLayer->raise();
    }
}

void PanelView::schedulePublish()
{
    m_publish.request();
}

void PanelView::publishFocus()
{
    m_context.model.setFocusEntries(PanelFocusTag::collect(currentScreen()));
}

void PanelView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    place();
}

} // namespace quendle
