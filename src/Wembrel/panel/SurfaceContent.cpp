#include "Wembrel/panel/SurfaceContent.h"

#include "Wembrel/app/ModuleRegistry.h"
#include "Wembrel/navigation/NavReport.h"
#include "Wembrel/navigation/NavScreen.h"
#include "Wembrel/navigation/NavStack.h"
#include "Wembrel/navigation/NotchNavSource.h"
#include "Wembrel/notch/NotchModel.h"
#include "Wembrel/panel/HomeEditControls.h"
#include "Wembrel/panel/HomeStatusChips.h"
#include "Wembrel/panel/PanelEmptyPage.h"
#include "Wembrel/panel/PanelFocusTag.h"
#include "Wembrel/panel/PanelScrollArea.h"
#include "DesignSystem/controls/DSLabel.h"
#include "DesignSystem/controls/DSSegmented.h"
#include "DesignSystem/controls/EmptyState.h"
#include "DesignSystem/tokens/DSColor.h"
#include "DesignSystem/tokens/DSEnvironment.h"
#include "DesignSystem/tokens/DSFont.h"
#include "DesignSystem/tokens/DSMeasure.h"
#include "WembrelCore/health/FeatureHealth.h"
#include "WembrelCore/notch/NotchClock.h"
#include "WembrelCore/notch/NotchLocale.h"
#include "WembrelCore/panel/PanelFocus.h"
#include "WembrelCore/panel/SurfaceLayout.h"
#include "WembrelCore/settings/SettingObserver.h"
#include "WembrelCore/settings/SettingsStore.h"

#include <QHBoxLayout>
#include <QTimer>
#include <QVBoxLayout>

namespace quendle {

namespace {

constexpr int surfaceContentHomeHeader = 48;
constexpr int surfaceContentHeader = 28;

QString surfaceContentSectionKey(SurfaceSection s)
{
    return QStringLiteral("section.") + enumName(s);
}

} // namespace

// --- section host ---

SectionHost::SectionHost(SurfaceSection section, const PanelContext &context, QWidget *parent)
    : QWidget(parent), m_section(section), m_context(context), m_switches(new SettingObserver(context.settings(), this))
{
    setAttribute(Qt::WA_TranslucentBackground);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The host shows another view when a switch, an issue or the modules change.
    for (const QString &id : moduleIDs(section))
        m_switches->follow(SettingsStore::moduleEnabledKey(id));
    m_switches->follow(SettingsStore::moduleEnabledKey(QStringLiteral("timers")));
    connect(m_switches, &SettingObserver::changed, this, &SectionHost::rebuild, Qt::QueuedConnection);
    connect(&context.health(), &FeatureHealth::issuesChanged, this, &SectionHost::rebuild, Qt::QueuedConnection);
    connect(&context.registry, &ModuleRegistry::modulesChanged, this, &SectionHost::rebuild, Qt::QueuedConnection);
    rebuild();
}

void SectionHost::rebuild()
{
    m_choice = SurfacePlan::section(m_section, m_context.facts());
    delete m_content;
    m_content = buildContent();
    if (m_content) {
        layout()->addWidget(m_content);
        m_content->show();
    }
}

QWidget *SectionHost::buildContent()
{
    using V = SurfacePlan::SectionView;
    const auto combined = m_context.hooks.sectionViews.constFind(m_choice.view);
    if (m_choice.view != V::moduleHost && m_choice.view != V::stackedHosts
        && combined != m_context.hooks.sectionViews.constEnd() && *combined) {
        if (QWidget *w = (*combined)(m_context.registry, [this](const QString &id) { return moduleHost(id); }))
            return w;
    }
    if (m_choice.hosts.size() == 1 || (m_choice.view != V::stackedHosts && m_choice.view != V::runtimeStack))
        return moduleHost(m_choice.hosts.value(0));
    auto *stack = new QWidget;
    stack->setAttribute(Qt::WA_TranslucentBackground);
    auto *column = new QVBoxLayout(stack);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    for (int i = 0; i < m_choice.hosts.size(); ++i) {
        QWidget *host = moduleHost(m_choice.hosts.at(i));
        if (!host)
            continue;
        // The rows of the n-th module start n strides after the first's.
        PanelFocusTag::setRowBase(host, SurfacePlan::stackedSlot(HomeCanvas::Slot{}, i).row);
        column->addWidget(host);
    }
    column->addStretch(1);
    return stack;
}

QWidget *SectionHost::moduleHost(const QString &id)
{
    using P = SurfacePlan::HostPage;
    const SurfacePlan::Facts facts = m_context.facts();
    switch (SurfacePlan::hostPage(id, facts)) {
    case P::stopped: {
        const FeatureIssue issue = *m_context.health()[id];
        FeatureHealth &health = m_context.health();
        ModuleRegistry &registry = m_context.registry;
        const auto report = m_context.hooks.sendReport;
        return makePanelEmptyPage(
            SurfacePlan::stoppedPage(id, issue, health.isReported(issue)),
            [&health, &registry, id] {
                health.retry(id);
                registry.reconcile();
            },
            [report, issue] {
                if (report)
                    report(issue);
            });
    }
    case P::notesView:
        if (m_context.hooks.notesView)
            return m_context.hooks.notesView(m_context.registry.module(id));
        return m_context.registry.module(id)->makeView();
    case P::moduleView:
        return m_context.registry.module(id)->makeView();
    case P::nothing:
        return nullptr;
    case P::off: {
        if (QWidget *card = m_context.notBuiltCard(id))
            return card;
        SettingsStore &settings = m_context.settings();
        return makePanelEmptyPage(SurfacePlan::offPage(id), [&settings, id] { settings.setModuleEnabled(id, true); });
    }
    }
    return nullptr;
}

// --- surface content ---

SurfaceContent::SurfaceContent(Surface surface, const PanelContext &context, QWidget *parent)
    : QWidget(parent), m_surface(surface), m_context(context)
{
    setAttribute(Qt::WA_TranslucentBackground);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    column->setAlignment(Qt::AlignTop);

    m_header = new QWidget;
    m_header->setAttribute(Qt::WA_TranslucentBackground);
    m_header->setFixedHeight(surface == Surface::home ? surfaceContentHomeHeader : surfaceContentHeader);
    new QHBoxLayout(m_header);
    buildHeader();
    column->addWidget(m_header);
    if (surface == Surface::home)
        connect(&context.model, &NotchModel::homeEditingChanged, this, &SurfaceContent::buildHeader);

    const bool home = surface == Surface::home;
    QWidget *inner = nullptr;
    if (home) {
        NotchModule *homeModule = context.registry.module(QStringLiteral("home"));
        if (context.hooks.homeCanvas)
            inner = context.hooks.homeCanvas(context.model, context.registry);
        else if (homeModule)
            inner = homeModule->makeView();
        else
            inner = makePanelMissingPage(QStringLiteral("house.fill"), QStringLiteral("Home"));
    } else if (const auto shown = context.model.section(surface)) {
        auto *holder = new QWidget;
        holder->setAttribute(Qt::WA_TranslucentBackground);
        auto *holderLayout = new QVBoxLayout(holder);
        holderLayout->setContentsMargins(0, 0, 0, 0);
        m_navSource = new NotchNavSource(context.model, this);
        m_sections = new NavStack(m_navSource);
        m_sections->setContent([this](const QString &key) -> QWidget * {
            for (SurfaceSection s : sections(m_surface)) {
                if (surfaceContentSectionKey(s) == key)
                    return sectionScreen(s);
            }
            return nullptr;
        });
        refreshSectionHeights();
        // A section whose content grows or shrinks while shown (a chip, a "+n more" pill) gets its new height.
        connect(&context.model, &NotchModel::adaptiveRevisionChanged, this, &SurfaceContent::refreshSectionHeights);
        holderLayout->addWidget(m_sections);
        inner = holder;
        connect(&context.model, &NotchModel::sectionsChanged, this, [this] {
            if (const auto s = m_context.model.section(m_surface)) {
                if (m_picker)
                    m_picker->setSelection(QVariant::fromValue(int(*s)));
                m_sections->setKey(surfaceContentSectionKey(*s));
            }
        });
        m_sections->setKey(surfaceContentSectionKey(*shown));
    }
    m_body = new PanelScrollArea(PanelScrollKey::surface(surface), context.model, true, home ? 4 : 0, inner,
                                 context.scheduler());
    // The body is the screen's hero container.
    NavReport::attach(m_body, QStringLiteral("\u00B7section"),
                      NavRegistry::Entry{QRectF(), DS::Radius::card, std::nullopt, QPointF(0.5, 0.5)});
    column->addWidget(m_body, 1);
}

void SurfaceContent::buildHeader()
{
    auto *row = static_cast<QHBoxLayout *>(m_header->layout());
    while (QLayoutItem *item = row->takeAt(0)) {
        if (QWidget *w = item->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete item;
    }
    m_chips = nullptr;
    m_editControls = nullptr;
    m_picker = nullptr;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    if (m_surface == Surface::home)
        buildHomeHeader(row);
    else
        buildSurfaceHeader(row);
}

void SurfaceContent::buildSurfaceHeader(QBoxLayout *row)
{
    auto *titleGroup = new QHBoxLayout;
    titleGroup->setSpacing(8);
    auto *title = new DSLabel(quendle::title(m_surface));
    title->setDSFont(DS::Font::surfaceTitle);
    title->setColor(DS::resolve(DS::Color::panelSecondary, this));
    titleGroup->addWidget(title);
    if (m_context.hooks.shortcutButton) {
        if (QWidget *button = m_context.hooks.shortcutButton(m_context.model, PanelHooks::CardButtonStyle::inline_,
                                                             HomeCanvas::Slot{0, -10, 1, 1}))
            titleGroup->addWidget(button);
    }
    row->addLayout(titleGroup);
    row->addStretch(1);

    const QString timers = QStringLiteral("timers");
    const SurfacePlan::Facts facts = m_context.facts();
    if (m_surface == Surface::focus && SurfacePlan::isLive(timers, facts) && facts.isFeature(timers)
        && m_context.hooks.focusTimerCorner) {
        if (QWidget *corner = m_context.hooks.focusTimerCorner(m_context.registry.module(timers)))
            row->addWidget(corner);
    }
    const QList<SurfaceSection> all = sections(m_surface);
    const auto shown = m_context.model.section(m_surface);
    if (all.size() >= 2 && shown) {
        QList<DSSegmented::Item> items;
        for (SurfaceSection s : all)
            items.append({QVariant::fromValue(int(s)), quendle::title(s)});
        m_picker = new DSSegmented(items, QVariant::fromValue(int(*shown)), DSSegmented::Style::prominent);
        connect(m_picker, &DSSegmented::selectionChanged, this, [this](const QVariant &value) {
            const auto s = SurfaceSection(value.toInt());
            QMetaObject::invokeMethod(this, [this, s] { m_context.model.selectSection(s); }, Qt::QueuedConnection);
        });
        row->addWidget(m_picker);
    }
}

void SurfaceContent::buildHomeHeader(QBoxLayout *row)
{
    auto *clock = new QVBoxLayout;
    clock->setSpacing(2);
    m_greeting = new DSLabel;
    m_greeting->setDSFont(DS::Font::greeting);
    m_dateLine = new DSLabel;
    m_dateLine->setDSFont(DS::Font::dateLine);
    m_dateLine->setColor(DS::resolve(DS::Color::panelSecondary, this));
    clock->addWidget(m_greeting);
    clock->addWidget(m_dateLine);
    row->addLayout(clock);
    row->addStretch(1);
    updateClock();
    if (!m_minute) {
        m_minute = new QTimer(this);
        m_minute->setInterval(60 * 1000);
        connect(m_minute, &QTimer::timeout, this, &SurfaceContent::updateClock);
        m_minute->start();
    }

    const bool editing = m_context.model.homeEditing();
    if (!editing) {
        m_chips = new HomeStatusChips(m_context);
        row->addWidget(m_chips);
    }
    if (m_context.hooks.shortcutButton) {
        if (QWidget *button = m_context.hooks.shortcutButton(m_context.model, PanelHooks::CardButtonStyle::circle,
                                                             HomeCanvas::Slot{editing ? 0 : 1, -1, 1, 1}))
            row->addWidget(button);
    }
    m_editControls = new HomeEditControls(m_context);
    row->addWidget(m_editControls);
}

void SurfaceContent::updateClock()
{
    if (!m_greeting)
        return;
    const QDateTime now = NotchClock::at(QDateTime::currentDateTimeUtc()).toLocalTime();
    m_greeting->setText(SurfacePlan::greeting(now.time().hour()));
    m_dateLine->setText(SurfacePlan::dateLine(now.date(), NotchLocale::locale()));
}

double SurfaceContent::sectionHeight(SurfaceSection s) const
{
    NotchModel &model = m_context.model;
    return SurfaceLayout::sectionHeight(s, model.metrics().notchSize.height(), model.surfaceLimit(), 0,
                                        model.adaptiveSectionHeight(s));
}

void SurfaceContent::refreshSectionHeights()
{
    if (!m_sections)
        return;
    for (SurfaceSection s : sections(m_surface)) {
        NavScreen *screen = m_sections->screen(surfaceContentSectionKey(s));
        if (auto *host = screen ? qobject_cast<SectionHost *>(screen->content()) : nullptr)
            host->setFixedHeight(qRound(sectionHeight(s)));
    }
    if (const auto shown = m_context.model.section(m_surface))
        m_sections->setMinimumHeight(int(sectionHeight(*shown)));
    // Lays the screens out again at the heights just read.
    m_sections->setHeightFor([this](const QString &key) {
        for (SurfaceSection s : sections(m_surface)) {
            if (surfaceContentSectionKey(s) == key)
                return sectionHeight(s);
        }
        return 0.0;
    });
}

QWidget *SurfaceContent::sectionScreen(SurfaceSection s)
{
    auto *host = new SectionHost(s, m_context);
    host->setFixedHeight(qRound(sectionHeight(s)));
    const SurfacePlan::Stagger stagger =
        SurfacePlan::stagger(m_context.model.reducesMotion(), m_context.model.animationsEnabled,
                             m_context.model.entrance(), NotchClock::now());
    StaggerIn::apply(host, stagger.delay, stagger.duration, stagger.rise, stagger.armed);
    return host;
}

} // namespace quendle
