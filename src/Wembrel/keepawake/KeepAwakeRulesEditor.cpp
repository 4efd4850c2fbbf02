#include "Wembrel/keepawake/KeepAwakeRulesEditor.h"

#include "DesignSystem/controls/DSLabel.h"
#include "DesignSystem/controls/DSMenuStyle.h"
#include "DesignSystem/controls/DSSymbol.h"
#include "DesignSystem/controls/GroupCard.h"
#include "DesignSystem/controls/SectionHeader.h"
#include "DesignSystem/forms/DSToggleChip.h"
#include "DesignSystem/surfaces/RetireLater.h"
#include "DesignSystem/tokens/DSColor.h"
#include "DesignSystem/tokens/DSEnvironment.h"
#include "DesignSystem/tokens/DSFont.h"
#include "Wembrel/keepawake/KeepAwakeModule.h"
#include "Wembrel/keepawake/KeepAwakeRuleWatcher.h"
#include "Wembrel/notch/NotchModel.h"
#include "Wembrel/panel/AdaptiveSections.h"
#include "Wembrel/panel/PanelKeyboardFocus.h"
#include "WembrelCore/foundation/PlatformWords.h"

#include <QFileDialog>
#include <QFontMetricsF>
#include <QGraphicsOpacityEffect>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace quendle {

namespace {

using namespace KeepAwakeRulesEditorPlan;

DSLabel *rulesEditorLabel(const QString &text, const QFont &font, const QColor &color)
{
    auto *label = new DSLabel(text);
    label->setDSFont(font);
    label->setColor(color);
    return label;
}

double rulesEditorTextWidth(const QString &text)
{
    QFont font = QGuiApplication::font();
    font.setPointSizeF(12);
    font.setWeight(QFont::DemiBold);
    return std::ceil(QFontMetricsF(font).horizontalAdvance(text));
}

// A 24-point capsule: filled for an app, dashed outline for the add chip.
class RulesEditorChip : public QPushButton {
public:
    RulesEditorChip(bool dashed, QWidget *parent = nullptr) : QPushButton(parent), m_dashed(dashed)
    {
        setFixedHeight(24);
        setFlat(true);
        auto *line = new QHBoxLayout(this);
        line->setContentsMargins(8, 0, 8, 0);
        line->setSpacing(4);
    }
    QHBoxLayout *line() const { return static_cast<QHBoxLayout *>(layout()); }
    QSize sizeHint() const override { return QSize(layout()->sizeHint().width(), 24); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        if (m_dashed) {
            QPen pen(DS::resolve(DS::Color::cardStroke, this), 1, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
            pen.setDashPattern({4, 2});
            p.setPen(pen);
            p.setBrush(Qt::NoBrush);
        } else {
            p.setPen(Qt::NoPen);
            p.setBrush(DS::Color::control);
        }
        p.drawRoundedRect(r, r.height() / 2, r.height() / 2);
    }

private:
    bool m_dashed;
};

} // namespace

KeepAwakeRulesView::Source KeepAwakeRulesView::moduleSource(KeepAwakeModule &module)
{
    Source source;
    source.rules = [&module] { return module.rules(); };
    source.setRules = [&module](const KeepAwakeRules &rules) { module.setRules(rules); };
    source.appName = [](const QString &id) { return appDisplayName(id); };
    source.running = [] {
        QList<AppChoice> apps;
        for (const QString &id : KeepAwakeRuleWatcher::runningApps())
            apps.append({id, appDisplayName(id)});
        return apps;
    };
    source.pickEntries = [] {
        // Applications are their desktop entries.
        return QFileDialog::getOpenFileNames(nullptr, QStringLiteral("Keep the ") + PlatformWords::computer + QStringLiteral(" awake while these apps are open"),
                                             QStringLiteral("/usr/share/applications"),
                                             QStringLiteral("Applications (*.desktop)"));
    };
    source.notifier = &module;
    return source;
}

KeepAwakeRulesView::KeepAwakeRulesView(Source source, NotchModel &model, QWidget *parent)
    : QWidget(parent), m_source(std::move(source)), m_model(model)
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    if (auto *module = qobject_cast<KeepAwakeModule *>(m_source.notifier))
        connect(module, &KeepAwakeModule::changed, this, &KeepAwakeRulesView::rebuild);
    connect(&model, &NotchModel::adaptiveRevisionChanged, this, &KeepAwakeRulesView::rebuild);
    connect(&model, &NotchModel::metricsChanged, this, &KeepAwakeRulesView::rebuild);
    connect(&model, &NotchModel::disclosureChanged, this, &KeepAwakeRulesView::rebuild);
    rebuild();
}

double KeepAwakeRulesView::addChipWidth()
{
    return rulesEditorTextWidth(addChip) + 30;
}

void KeepAwakeRulesView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Scanned once per showing, not on every redraw.
    m_running = runningChoices(m_source.running ? m_source.running() : QList<AppChoice>{},
                               QGuiApplication::desktopFileName());
    rebuild();
    m_model.adaptiveContentChanged();
}

void KeepAwakeRulesView::rebuild()
{
    const KeepAwakeRules rules = m_source.rules();
    QStringList names;
    QList<double> widths;
    for (const QString &id : rules.appBundleIDs) {
        names << m_source.appName(id);
        widths << rulesEditorTextWidth(names.constLast()) + 52;
    }
    const double budget = std::max(0.0, m_model.adaptiveLimit() - (m_model.metrics().notchSize.height() + 32));
    const std::optional<double> trailing =
        rules.appBundleIDs.size() < KeepAwakeRules::maxApps ? std::optional<double>(addChipWidth()) : std::nullopt;
    const double oldHeight = m_layout.height;
    m_layout = KeepAwakeRulesMetrics::layout(
        widths, trailing, m_model.disclosure().isExpanded(AdaptiveListID::keepAwakeApps), budget);

    retireLater(m_body);
    m_body = new QWidget;
    auto *column = new QVBoxLayout(m_body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(int(KeepAwakeRulesMetrics::stackGap));
    column->addWidget(new SectionHeader(headerTitle, headerCaption, std::nullopt));

    auto *card = new GroupCard;
    const QList<RuleRow> ruleRows = KeepAwakeRulesEditorPlan::rows(rules);
    for (qsizetype i = 0; i < ruleRows.size(); ++i) {
        const RuleRow &row = ruleRows.at(i);
        if (i > 0)
            card->addRow(new RowSeparator(56));
        auto *content = new QWidget;
        auto *line = new QHBoxLayout(content);
        line->setContentsMargins(0, row.field == Field::apps ? 8 : 0, 0, row.field == Field::apps ? 8 : 0);
        line->setSpacing(12);
        auto *symbol = new DSSymbol(row.symbol);
        symbol->setDSFont(DS::Font::symbol.font());
        symbol->setColor(DS::Color::primary);
        symbol->setFixedWidth(20);
        const Qt::Alignment align = row.field == Field::apps ? Qt::AlignTop : Qt::AlignVCenter;
        line->addWidget(symbol, 0, align);
        if (row.field == Field::apps) {
            line->addWidget(appsBlock(rules, names), 1, Qt::AlignTop);
        } else {
            auto *label = new QVBoxLayout;
            label->setSpacing(2);
            label->addWidget(rulesEditorLabel(row.title, DS::Font::headline.font(), DS::Color::primary));
            if (!row.subtitle.isEmpty())
                label->addWidget(rulesEditorLabel(row.subtitle, DS::Font::caption.font(), DS::Color::secondary));
            line->addLayout(label, 1);
        }
        line->addSpacing(8);
        auto *toggle = new DSToggleChip(row.on ? QStringLiteral("On") : QStringLiteral("Off"), row.on);
        toggle->setAccessibleName(row.title);
        const Field field = row.field;
        connect(toggle, &DSToggleChip::onChanged, this, [this, field](bool) { flipRule(field); });
        line->addWidget(toggle, 0, align);

        auto *groupRow = new GroupRow(row.field == Field::apps ? KeepAwakeRulesMetrics::appsRow(m_layout.chips)
                                                               : row.height,
                                      nullptr);
        auto *rowLayout = static_cast<QBoxLayout *>(groupRow->layout());
        rowLayout->insertWidget(0, content, 1);
        rowLayout->setStretch(1, 0);
        groupRow->setObjectName(row.focusID());
        PanelFocusable::Actions actions;
        actions.activate = [this, field] { flipRule(field); };
        new PanelFocusable(groupRow, row.focusID(), HomeCanvas::Slot{0, row.focusRow, 31, 1}, 12, row.title, actions,
                           m_model.focus());
        card->addRow(groupRow);
    }
    column->addWidget(card);

    auto *footerLabel = rulesEditorLabel(m_notice.isEmpty() ? footer : m_notice, DS::Font::caption.font(),
                                         m_notice.isEmpty() ? DS::Color::tertiaryText : DS::Color::warn);
    footerLabel->setObjectName(QStringLiteral("rulesFooter"));
    footerLabel->setFixedHeight(int(KeepAwakeRulesMetrics::footer));
    column->addWidget(footerLabel);
    column->addStretch(1);
    layout()->addWidget(m_body);
    updateGeometry();
    if (oldHeight != m_layout.height && isVisible())
        m_model.adaptiveContentChanged();
}

QWidget *KeepAwakeRulesView::appsBlock(const KeepAwakeRules &rules, const QStringList &names)
{
    auto *block = new QWidget;
    auto *column = new QVBoxLayout(block);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(int(KeepAwakeRulesMetrics::gap));
    auto *title = rulesEditorLabel(QStringLiteral("While these apps are open"), DS::Font::headline.font(),
                                   DS::Color::primary);
    title->setFixedHeight(int(KeepAwakeRulesMetrics::title));
    column->addWidget(title);
    const qsizetype count = rules.appBundleIDs.size();
    auto *chips = new ChipLines(m_layout.chips.lines, 4, [this, &rules, &names, count](int index) -> QWidget * {
        if (index < count)
            return appChip(rules.appBundleIDs.at(index), names.at(index), index);
        return addChipView(rules);
    });
    chips->setObjectName(QStringLiteral("rulesChips"));
    if (!rules.apps) {
        auto *dim = new QGraphicsOpacityEffect(chips);
        dim->setOpacity(0.5);
        chips->setGraphicsEffect(dim);
    }
    column->addWidget(chips);
    if (m_layout.chips.pill)
        column->addWidget(new AdaptivePillRow(m_model, m_layout.chips.pill, AdaptiveListID::keepAwakeApps,
                                              HomeCanvas::Slot{m_layout.chips.shown + 1, 2, 1, 1}, std::nullopt,
                                              std::nullopt));
    return block;
}

QWidget *KeepAwakeRulesView::appChip(const QString &id, const QString &name, int column)
{
    auto *chip = new RulesEditorChip(false);
    chip->setObjectName(QStringLiteral("appChip.") + id);
    chip->setToolTip(id);
    auto *icon = new DSSymbol(QStringLiteral("app"));
    icon->setDSFont(DS::Font::micro.font());
    chip->line()->addWidget(icon, 0, Qt::AlignVCenter);
    chip->line()->addWidget(rulesEditorLabel(name, DS::Font::captionStrong.font(), DS::Color::primary), 0,
                            Qt::AlignVCenter);
    auto *remove = new QPushButton;
    remove->setFlat(true);
    remove->setFixedSize(12, 12);
    auto *mark = new DSSymbol(QStringLiteral("xmark"), remove);
    mark->setDSFont(DS::Font::micro.font());
    mark->setColor(DS::Color::secondary);
    const QString label = QStringLiteral("Remove ") + name;
    remove->setToolTip(label);
    remove->setAccessibleName(label);
    remove->setStyleSheet(QStringLiteral("QPushButton{border:none;background:transparent}"));
    connect(remove, &QPushButton::clicked, this, [this, id] { removeApp(id); });
    chip->line()->addWidget(remove, 0, Qt::AlignVCenter);
    PanelFocusable::Actions actions;
    actions.activate = [this, id] { removeApp(id); };
    new PanelFocusable(chip, QStringLiteral("keepAwake.app.") + id, HomeCanvas::Slot{column, 2, 1, 1}, 12, label,
                       actions, m_model.focus());
    return chip;
}

QWidget *KeepAwakeRulesView::addChipView(const KeepAwakeRules &rules)
{
    auto *chip = new RulesEditorChip(true);
    chip->setObjectName(QStringLiteral("addAppChip"));
    chip->setToolTip(QStringLiteral("Add an app"));
    auto *plus = new DSSymbol(QStringLiteral("plus"));
    plus->setDSFont(DS::Font::micro.font());
    plus->setColor(DS::Color::secondary);
    chip->line()->addWidget(plus, 0, Qt::AlignVCenter);
    chip->line()->addWidget(rulesEditorLabel(addChip, DS::Font::captionStrong.font(), DS::Color::secondary), 0,
                            Qt::AlignVCenter);
    auto *menu = new QMenu(chip);
    DSMenuStyle::apply(menu);
    const QList<AppChoice> offered = offers(m_running, rules.appBundleIDs);
    if (!offered.isEmpty()) {
        menu->addSection(runningSection);
        for (const AppChoice &app : offered) {
            const QString id = app.id;
            connect(menu->addAction(app.name), &QAction::triggered, this, [this, id] { addApps({id}); });
        }
        menu->addSeparator();
    }
    connect(menu->addAction(chooseTitle), &QAction::triggered, this, [this] { chooseApplications(); });
    chip->setMenu(menu);
    PanelFocusable::Actions actions;
    actions.activate = [this] { chooseApplications(); };
    new PanelFocusable(chip, QStringLiteral("keepAwake.addApp"), HomeCanvas::Slot{m_layout.chips.shown, 2, 1, 1}, 12,
                       addChip, actions, m_model.focus());
    return chip;
}

void KeepAwakeRulesView::flipRule(Field field)
{
    m_source.setRules(flipped(m_source.rules(), field));
    rebuild();
}

void KeepAwakeRulesView::addApps(const QStringList &ids)
{
    const AddResult result = add(m_source.rules(), ids);
    m_notice = result.notice.value_or(QString());
    if (result.added > 0)
        m_source.setRules(result.rules);
    rebuild();
}

void KeepAwakeRulesView::removeApp(const QString &id)
{
    m_notice.clear();
    m_source.setRules(m_source.rules().removing(id));
    rebuild();
}

void KeepAwakeRulesView::chooseApplications()
{
    if (!m_source.pickEntries)
        return;
    const QStringList files = m_source.pickEntries();
    if (files.isEmpty())
        return;
    QStringList ids;
    for (const QString &file : files)
        ids << desktopEntryID(file);
    addApps(ids);
}

QSize KeepAwakeRulesView::sizeHint() const
{
    return QSize(QWidget::sizeHint().width(), int(std::ceil(m_layout.height)));
}

} // namespace quendle
