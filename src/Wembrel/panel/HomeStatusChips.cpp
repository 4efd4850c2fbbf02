#include "Wembrel/panel/HomeStatusChips.h"

#include "Wembrel/app/ModuleRegistry.h"
#include "Wembrel/navigation/HeroMatch.h"
#include "Wembrel/navigation/NavReport.h"
#include "Wembrel/notch/NotchModel.h"
#include "Wembrel/panel/PanelFocusTag.h"
#include "DesignSystem/controls/DSLabel.h"
#include "DesignSystem/controls/DSPressButton.h"
#include "DesignSystem/controls/DSSymbol.h"
#include "DesignSystem/controls/StatusChip.h"
#include "DesignSystem/tokens/DSColor.h"
#include "DesignSystem/tokens/DSFont.h"
#include "WembrelCore/home/HomeKeys.h"
#include "WembrelCore/navigation/HeroID.h"
#include "WembrelCore/settings/SettingsStore.h"

#include <QHBoxLayout>

namespace quendle {

namespace {

constexpr double homePillHeight = 28;

// The pressable background of a pill; its label is made of child views.
class HomePillButton : public DSPressButton {
public:
    HomePillButton(const DSPressStyle &style, QWidget *label, QWidget *parent)
        : DSPressButton(style, parent), m_label(label)
    {
        m_label->setParent(this);
        m_label->setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    QSizeF labelSize() const override { return m_label->sizeHint(); }
    void resizeEvent(QResizeEvent *event) override
    {
        DSPressButton::resizeEvent(event);
        const QSize s = m_label->sizeHint();
        m_label->setGeometry(QRect(QPoint((width() - s.width()) / 2, (height() - s.height()) / 2), s));
    }

private:
    QWidget *m_label;
};

} // namespace

HomeHeaderPill::HomeHeaderPill(const QString &symbol, const QColor &tint, const std::optional<QColor> &fill,
                               const QString &help, std::function<void()> action, const QString &label,
                               QWidget *parent)
    : QWidget(parent), m_tint(tint), m_filled(fill.has_value())
{
    setAttribute(Qt::WA_TranslucentBackground);
    auto *content = new QWidget;
    content->setAttribute(Qt::WA_TranslucentBackground);
    auto *row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    m_symbol = new DSSymbol(symbol);
    m_symbol->setDSFont(DS::Font::symbolSmall);
    m_symbol->setColor(tint);
    m_label = new DSLabel(label);
    m_label->setDSFont(DS::Font::headerPill);
    m_label->setColor(tint);
    row->addWidget(m_symbol);
    row->addWidget(m_label);
    const DSPressStyle style = fill ? DSPressStyle::primary(*fill, homePillHeight, false)
                                    : DSPressStyle::of(DSPressStyle::Kind::chip, homePillHeight, false);
    auto *button = new HomePillButton(style, content, this);
    m_button = button;
    m_button->setToolTip(help);
    if (action)
        connect(m_button, &QAbstractButton::clicked, this, [action = std::move(action)] { action(); });
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_button);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

HomeStatusChips::HomeStatusChips(const PanelContext &context, QWidget *parent) : QWidget(parent), m_context(context)
{
    setAttribute(Qt::WA_TranslucentBackground);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    refresh();
    if (context.hooks.watchChipSources)
        context.hooks.watchChipSources(this, [this] { refresh(); });
}

void HomeStatusChips::refresh()
{
    auto *row = static_cast<QHBoxLayout *>(layout());
    while (QLayoutItem *item = row->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    m_servers = nullptr;
    m_awake = nullptr;
    m_update = nullptr;
    NotchModel &model = m_context.model;
    const PanelHooks &hooks = m_context.hooks;

    const QString devServers = QStringLiteral("devServers");
    if (m_context.isA(devServers, ModuleClass::devServers) && hooks.runningServers) {
        const int count = hooks.runningServers(m_context.registry.module(devServers));
        if (const auto text = HomeChips::servers(count, m_context.settings().value(Keys::homeWidgets))) {
            m_servers = new StatusChip(*text, DS::Color::ok);
            row->addWidget(m_servers);
        }
    }

    const QString keepAwake = QStringLiteral("keepAwake");
    if (m_context.isA(keepAwake, ModuleClass::keepAwake) && hooks.keepAwakeHeld
        && hooks.keepAwakeHeld(m_context.registry.module(keepAwake))) {
        const auto open = [&model] { model.openModule(QStringLiteral("keepAwake")); };
        m_awake = new HomeHeaderPill(QStringLiteral("sun.max"), DS::Color::ok, DS::Color::HomeV62::awakeFill,
                                     QStringLiteral("Open Keep awake"), open, QStringLiteral("Awake"));
        m_awake->button()->setAccessibleName(QStringLiteral("Awake. Open Keep awake"));
        PanelFocusEntry entry;
        entry.item = {QStringLiteral("home.awake"), HomeCanvas::Slot{-1, -1, 1, 1}};
        entry.label = QStringLiteral("Keep awake");
        entry.activate = open;
        PanelFocusTag::attach(m_awake, entry);
        row->addWidget(m_awake);
    }

    if (const auto version = hooks.updateVersion ? hooks.updateVersion() : std::nullopt) {
        m_update = new HomeHeaderPill(QStringLiteral("arrow.down.circle"), DS::Color::info, DS::Color::infoFill,
                                      HomeChips::updateHelp(*version), hooks.checkForUpdates,
                                      QStringLiteral("Update"));
        m_update->button()->setAccessibleName(HomeChips::updateAccessibleName(*version));
        row->addWidget(m_update);
    }

    const HomeChips::NotificationPill pill = HomeChips::notifications(hooks.unreadAlerts ? hooks.unreadAlerts() : 0);
    const QString inbox = QStringLiteral("inbox");
    m_notifications = new HomeHeaderPill(
        QStringLiteral("bell"), pill.unread ? DS::Color::primary : DS::Color::secondary,
        std::nullopt, QStringLiteral("Open Notifications"), [&model, inbox] { model.openDetail(inbox, inbox); },
        pill.label);
    m_notifications->button()->setAccessibleName(pill.accessibleName);
    // The label flies into the inbox page's header; the pill is the page's container.
    HeroMatch::attach(m_notifications->label(), HeroID::element(inbox, QStringLiteral("header")), 0.96,
                      QPointF(0, 0.5));
    NavContainerMark::attach(m_notifications, inbox, 14);
    PanelFocusEntry entry;
    entry.item = {QStringLiteral("home.inbox"), HomeCanvas::Slot{0, -1, 1, 1}};
    entry.label = QStringLiteral("Notifications");
    entry.activate = [&model, inbox] { model.openDetail(inbox); };
    PanelFocusTag::attach(m_notifications, entry);
    row->addWidget(m_notifications);
}

} // namespace quendle
