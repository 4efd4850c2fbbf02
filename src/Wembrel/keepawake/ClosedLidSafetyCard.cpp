#include "Wembrel/keepawake/ClosedLidSafetyCard.h"

#include "DesignSystem/controls/DSLabel.h"
#include "DesignSystem/controls/DSMenuStyle.h"
#include "DesignSystem/controls/DSSymbol.h"
#include "DesignSystem/controls/GroupCard.h"
#include "DesignSystem/controls/StatusChip.h"
#include "DesignSystem/forms/DSMenuLabel.h"
#include "DesignSystem/forms/DSToggleChip.h"
#include "DesignSystem/tokens/DSColor.h"
#include "DesignSystem/tokens/DSFont.h"
#include "DesignSystem/tokens/DSMeasure.h"
#include "Wembrel/keepawake/KeepAwakeModule.h"
#include "Wembrel/notch/NotchModel.h"
#include "Wembrel/panel/PanelKeyboardFocus.h"
#include "WembrelCore/keepawake/KeepAwakeKeys.h"
#include "WembrelCore/keepawake/KeepAwakeMetrics.h"
#include "WembrelCore/keepawake/KeepAwakeRules.h"
#include "WembrelCore/keepawake/KeepAwakeText.h"
#include "WembrelCore/settings/SettingObserver.h"
#include "WembrelCore/settings/SettingsStore.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace quendle {

namespace {

DSLabel *safetyCardLabel(const QString &text, const QFont &font, const QColor &color)
{
    auto *label = new DSLabel(text);
    label->setDSFont(font);
    label->setColor(color);
    return label;
}

} // namespace

using namespace ClosedLidSafetyCardPlan;

ClosedLidSafetyCard::ClosedLidSafetyCard(SettingsStore &settings, KeepAwakeModule *module, NotchModel *model,
                                         QWidget *parent)
    : QWidget(parent), m_settings(settings), m_module(module), m_model(model),
      m_observer(new SettingObserver(settings, this)), m_card(new GroupCard(this))
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_card);
    if (module) {
        m_helper = module->helper();
        connect(module, &KeepAwakeModule::changed, this, [this] {
            if (m_module)
                setHelper(m_module->helper());
        });
    }
    connect(m_observer, &SettingObserver::changed, this, &ClosedLidSafetyCard::rebuild, Qt::QueuedConnection);
    rebuild();
}

void ClosedLidSafetyCard::setHelper(HelperState helper)
{
    if (helper == m_helper)
        return;
    m_helper = helper;
    rebuild();
}

void ClosedLidSafetyCard::rebuild()
{
    m_observer->clear();
    const bool ready = m_helper == HelperState::ready;
    m_plan = m_observer->track([&] {
        return ClosedLidSafetyCardPlan::make(m_settings.value(Keys::keepAwakeGuardrails),
                                             m_settings.value(Keys::keepAwakeLidHours),
                                             m_settings.value(Keys::keepAwakeSleepWins), ready);
    });

    delete m_body;
    m_body = new QWidget;
    auto *column = new QVBoxLayout(m_body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto *header = new QWidget;
    header->setFixedHeight(int(KeepAwakeMetrics::cardHeader));
    auto *headerLine = new QHBoxLayout(header);
    headerLine->setContentsMargins(12, 0, 12, 0);
    headerLine->setSpacing(8);
    auto *eyebrowLabel = safetyCardLabel(eyebrow.toUpper(), DS::Font::eyebrow.font(), DS::Color::secondary);
    eyebrowLabel->setObjectName(QStringLiteral("safetyEyebrow"));
    headerLine->addWidget(eyebrowLabel, 0, Qt::AlignVCenter);
    headerLine->addStretch(1);
    auto *link = new QPushButton(rulesLink);
    link->setObjectName(QStringLiteral("safetyRulesLink"));
    link->setFlat(true);
    link->setCursor(Qt::PointingHandCursor);
    link->setFont(DS::Font::captionStrong.font());
    link->setStyleSheet(QStringLiteral("QPushButton{border:none;background:transparent;color:%1;padding:0}")
                            .arg(DS::Color::info.name()));
    link->setAccessibleName(rulesLinkLabel);
    connect(link, &QPushButton::clicked, this, &ClosedLidSafetyCard::openRules);
    if (m_model) {
        PanelFocusable::Actions actions;
        actions.activate = [this] { openRules(); };
        new PanelFocusable(link, rulesLinkID, HomeCanvas::Slot{1, 1, 1, 1}, DS::Radius::control, rulesLinkLabel,
                           actions, m_model->focus());
    }
    headerLine->addWidget(link, 0, Qt::AlignVCenter);
    column->addWidget(header);

    for (qsizetype i = 0; i < m_plan.rows.size(); ++i) {
        QWidget *row = makeRow(m_plan.rows.at(i));
        if (i > 0) {
            // The line between two rows takes its height from the row below, so
            // the card keeps the height its page makes room for.
            auto *separator = new RowSeparator(12);
            column->addWidget(separator);
            row->setFixedHeight(row->maximumHeight() - separator->maximumHeight());
        }
        column->addWidget(row);
    }
    m_card->addRow(m_body);
    updateGeometry();
}

QWidget *ClosedLidSafetyCard::makeRow(const Row &row)
{
    auto *widget = new QWidget;
    widget->setObjectName(QStringLiteral("safetyRow.") + QString::number(int(row.kind)));
    widget->setFixedHeight(int(std::ceil(m_plan.rowHeight)));
    auto *line = new QHBoxLayout(widget);
    line->setContentsMargins(12, 0, 12, 0);
    line->setSpacing(12);

    auto *symbol = new DSSymbol(row.symbol);
    symbol->setDSFont(DS::Font::symbolSmall.font());
    symbol->setColor(DS::Color::secondary);
    symbol->setFixedWidth(20);
    line->addWidget(symbol, 0, Qt::AlignVCenter);

    auto *texts = new QVBoxLayout;
    texts->setSpacing(0);
    texts->addWidget(safetyCardLabel(row.title, DS::Font::headline.font(), DS::Color::primary));
    texts->addWidget(safetyCardLabel(row.subtitle, DS::Font::footnote.font(), DS::Color::secondary));
    line->addLayout(texts, 1);
    line->addSpacing(8);

    const QColor tint = row.pillTint == PillTint::ok ? DS::Color::ok : DS::Color::secondary;
    if (row.kind == RowKind::battery || row.kind == RowKind::longestRun) {
        auto *menuLabel = new DSMenuLabel(*row.pill, std::nullopt, false);
        menuLabel->setAccessibleName(row.title);
        auto *menu = new QMenu(menuLabel);
        DSMenuStyle::apply(menu);
        if (row.kind == RowKind::battery) {
            for (qint64 floor : floorOptions)
                connect(menu->addAction(QString::number(floor) + QStringLiteral("%")), &QAction::triggered, this,
                        [this, floor] { chooseFloor(floor); });
        } else {
            for (double hours : hourOptions)
                connect(menu->addAction(KeepAwakeText::hours(hours)), &QAction::triggered, this,
                        [this, hours] { chooseHours(hours); });
        }
        dsMenu(menuLabel, menu);
        line->addWidget(menuLabel, 0, Qt::AlignVCenter);
        Q_UNUSED(tint);
    } else if (row.pill) {
        line->addWidget(new StatusChip(*row.pill, tint), 0, Qt::AlignVCenter);
    } else if (row.switchOn) {
        auto *toggle = new DSToggleChip(*row.switchOn ? QStringLiteral("On") : QStringLiteral("Off"), *row.switchOn);
        toggle->setAccessibleName(row.title);
        const RowKind kind = row.kind;
        connect(toggle, &DSToggleChip::onChanged, this, [this, kind](bool on) {
            if (kind == RowKind::charging)
                setCharging(on);
            else
                setSleepWins(on);
        });
        line->addWidget(toggle, 0, Qt::AlignVCenter);
    }

    if (m_model && row.focusRow) {
        PanelFocusable::Actions actions;
        const RowKind kind = row.kind;
        actions.activate = [this, kind] { activate(kind); };
        new PanelFocusable(widget, row.focusID(), HomeCanvas::Slot{0, *row.focusRow, 2, 1}, 12, row.title, actions,
                           m_model->focus());
    }
    return widget;
}

void ClosedLidSafetyCard::activate(RowKind kind)
{
    switch (kind) {
    case RowKind::battery:
        chooseFloor(nextFloor(m_settings.value(Keys::keepAwakeGuardrails).effectiveFloor()));
        break;
    case RowKind::longestRun:
        chooseHours(nextHours(m_settings.value(Keys::keepAwakeLidHours)));
        break;
    case RowKind::charging:
        setCharging(!m_settings.value(Keys::keepAwakeGuardrails).onlyWhileCharging);
        break;
    case RowKind::sleepWins:
        setSleepWins(!m_settings.value(Keys::keepAwakeSleepWins));
        break;
    case RowKind::heat:
        break;
    }
}

// Writes read the policy again and change one field, keeping the other as stored.
void ClosedLidSafetyCard::chooseFloor(qint64 floor)
{
    m_settings.modify(Keys::keepAwakeGuardrails, [floor](GuardrailPolicy &policy) { policy.batteryFloor = floor; });
}

void ClosedLidSafetyCard::chooseHours(double hours)
{
    m_settings.setValue(Keys::keepAwakeLidHours, hours);
}

void ClosedLidSafetyCard::setCharging(bool on)
{
    m_settings.modify(Keys::keepAwakeGuardrails, [on](GuardrailPolicy &policy) { policy.onlyWhileCharging = on; });
}

void ClosedLidSafetyCard::setSleepWins(bool on)
{
    m_settings.setValue(Keys::keepAwakeSleepWins, on);
}

void ClosedLidSafetyCard::openRules()
{
    if (m_model)
        m_model->openDetail(KeepAwakeRules::detailID);
}

} // namespace quendle
