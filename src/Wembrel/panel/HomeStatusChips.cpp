#include "Wembrel/panel/HomeStatusChips.h"

#include "Wembrel/app/ModuleRegistry.h"
#include "Wembrel/navigation/HeroMatch.h"
#include "Wembrel/navigation/NavReport.h"
#include "Wembrel/notch/NotchModel.h"
#include "Wembrel/panel/PanelFocusTag.h"
#include "DesignSystem/controls/DSLabel.h"
#include "DesignSystem/controls/DSPressButton.h"
#include "DesignSystem/controls/DSSymbol.h"
#include "DesignSystem/tokens/DSColor.h"
#include "DesignSystem/tokens/DSFont.h"
#include "Wembrel/app/ModuleContributions.h"
#include "Wembrel/app/ModuleRegistry.h"
#include "Wembrel/navigation/HeroMatch.h"
#include "Wembrel/navigation/NavReport.h"
#include "Wembrel/notch/NotchModel.h"
#include "Wembrel/panel/PanelFocusTag.h"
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
    m_contributed.clear();
    m_update = nullptr;
    NotchModel &model = m_context.model;
    const PanelHooks &hooks = m_context.hooks;

    // The features' own chips (running servers, keep-awake, ...), in the modules' order.
    if (hooks.contributions) {
        for (const auto &chip : hooks.contributions->homeChips()) {
            if (QWidget *widget = chip ? chip(model) : nullptr) {
                m_contributed.append(widget);
                row->addWidget(widget);
            }
        }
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
