#include "Wembrel/panel/DetailHost.h"

#include "DesignSystem/controls/EmptyState.h"
#include "Wembrel/app/ModuleContributions.h"
#include "Wembrel/app/ModuleRegistry.h"
#include "Wembrel/navigation/HeroMatch.h"
#include "Wembrel/notch/NotchModel.h"
#include "Wembrel/panel/PanelEmptyPage.h"
#include "DesignSystem/controls/EmptyState.h"
#include "WembrelCore/settings/SettingObserver.h"
#include "WembrelCore/settings/SettingsStore.h"

#include <QVBoxLayout>

namespace quendle {

namespace {
constexpr int detailHostPadding = 12;
}

DetailHost::DetailHost(const QString &id, const QString &owner, const PanelContext &context, QWidget *parent)
    : QWidget(parent), m_id(id), m_owner(owner), m_context(context),
      m_backdrop(new HeroBackdrop(owner, id == QLatin1String("media"), this)),
      m_switch(new SettingObserver(context.settings(), this))
{
    setAttribute(Qt::WA_TranslucentBackground);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(detailHostPadding, detailHostPadding, detailHostPadding, detailHostPadding);
    layout->setSpacing(0);
    m_backdrop->lower();
    setFixedHeight(qRound(context.model.detailHeight(id)));
    // A page whose content grows or shrinks while shown (steps arriving after it opened) gets its new height.
    connect(&context.model, &NotchModel::adaptiveRevisionChanged, this,
            [this] { setFixedHeight(qRound(m_context.model.detailHeight(m_id))); });
    // A module switched on or off changes the page.
    m_switch->follow(SettingsStore::moduleEnabledKey(id));
    connect(m_switch, &SettingObserver::changed, this, &DetailHost::rebuild);
    connect(&context.registry, &ModuleRegistry::modulesChanged, this, &DetailHost::rebuild);
    rebuild();
}

QString DetailHost::title(const QString &id, const PanelContext &context)
{
    return DetailRoutes::title(id, context.titles());
}

void DetailHost::rebuild()
{
    const DetailRoutes::Page page = DetailRoutes::resolve(m_id, m_context.routeFacts());
    if (m_pageWidget && page == m_page)
        return;
    m_page = page;
    delete m_pageWidget;
    m_pageWidget = makePage();
    if (m_pageWidget) {
        m_pageWidget->setParent(this);
        static_cast<QVBoxLayout *>(layout())->addWidget(m_pageWidget, 1, Qt::AlignTop);
        m_pageWidget->show();
    }
}

QWidget *DetailHost::makePage()
{
    using P = DetailRoutes::Page;
    if (m_page == P::turnOn) {
        if (QWidget *notBuilt = m_context.notBuiltCard(m_id))
            return notBuilt;
        const DetailRoutes::TurnOnCard card = DetailRoutes::turnOnCard(m_id);
        SurfacePlan::EmptyPage page;
        page.symbol = card.symbol;
        page.title = card.title;
        page.message = card.message;
        page.action = QStringLiteral("Turn On");
        page.focusID = card.focusID;
        page.focusLabel = card.focusLabel;
        page.slot = card.slot;
        SettingsStore &settings = m_context.settings();
        const QString id = m_id;
        return makePanelEmptyPage(page, [&settings, id] { settings.setModuleEnabled(id, true); });
    }
    if (m_page == P::moduleView) {
        NotchModule *module = m_context.registry.module(m_id);
        return module ? module->makeView() : nullptr;
    }
    const DetailPage *page = m_context.page(m_id);
    if (page && page->make) {
        DetailPageInputs inputs;
        inputs.id = m_id;
        inputs.model = &m_context.model;
        inputs.registry = &m_context.registry;
        inputs.settings = &m_context.settings();
        if (QWidget *w = page->make(inputs))
            return w;
    }
    // The feature that owns this page is not built in.
    const QString title = DetailHost::title(m_id, m_context);
    return makePanelMissingPage(QStringLiteral("hammer"), title.isEmpty() ? m_id : title);
}

void DetailHost::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_backdrop->setGeometry(rect());
    m_backdrop->lower();
}

} // namespace quendle
