#include "Wembrel/keepawake/ClosedLidHelperPage.h"

#include "DesignSystem/controls/DSButton.h"
#include "DesignSystem/controls/DSLabel.h"
#include "DesignSystem/controls/DSSymbol.h"
#include "DesignSystem/surfaces/RetireLater.h"
#include "DesignSystem/tokens/DSColor.h"
#include "DesignSystem/tokens/DSFont.h"
#include "Wembrel/keepawake/KeepAwakeModule.h"
#include "Wembrel/keepawake/KeepAwakePanelParts.h"
#include "Wembrel/notch/NotchModel.h"
#include "Wembrel/panel/PanelFocusState.h"
#include "Wembrel/panel/PanelKeyboardFocus.h"
#include "WembrelCore/foundation/PlatformWords.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

namespace quendle {

using namespace Qt::Literals::StringLiterals;

namespace {

DSLabel *closedLidHelperLabel(const QString &text, const DS::FontToken &font, const QColor &color, QWidget *parent)
{
    auto *label = new DSLabel(text, parent);
    label->setDSFont(font.font());
    label->setColor(color);
    return label;
}

} // namespace

ClosedLidHelperPage::ClosedLidHelperPage(
    KeepAwakeModule &module, SettingsStore *settings, NotchModel *model, SafetyCard safetyCard, QWidget *parent)
    : QWidget(parent)
    , m_module(&module)
    , m_settings(settings)
    , m_model(model)
    , m_safetyCard(std::move(safetyCard))
{
    setObjectName(u"keepAwakeHelper"_s);
    if (!model)
        m_ownFocus = new PanelFocusState(this);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    connect(&module, &KeepAwakeModule::changed, this, [this] { m_rebuild.request(); });
    rebuild();
}

PanelFocusState &ClosedLidHelperPage::focusState()
{
    return m_model ? m_model->focus() : *m_ownFocus;
}

QSize ClosedLidHelperPage::sizeHint() const
{
    return QSize(560, int(m_look.height));
}

void ClosedLidHelperPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_model)
        m_model->adaptiveContentChanged();
}

void ClosedLidHelperPage::copyManualRemovalCommand()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(ClosedLidHelperPageLook::manualRemovalCommand());
}

void ClosedLidHelperPage::rebuild()
{
    if (!m_module)
        return;
    const KeepAwakeModule &module = *m_module;
    const double oldHeight = m_look.height;
    m_look = ClosedLidHelperPageLook::look({module.helper(), module.lastMessage(), module.leaseHeld(),
                                            module.staleSleepDisabled(), module.staleIsOurs()});
    retireLater(m_content);
    m_allow = m_remove = m_restore = nullptr;
    m_content = new QWidget(this);
    auto *column = new QVBoxLayout(m_content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(int(KeepAwakeMetrics::gap));
    column->addWidget(m_look.approval ? makeApproval() : makeStatus());
    if (m_settings && m_safetyCard)
        if (QWidget *card = m_safetyCard(*m_settings, m_content))
            column->addWidget(card);
    column->addStretch(1);
    static_cast<QVBoxLayout *>(layout())->addWidget(m_content);
    m_content->setFixedHeight(int(m_look.height - 24));
    setFixedHeight(int(m_look.height));
    if (m_model && oldHeight != m_look.height && isVisible())
        m_model->adaptiveContentChanged();
}

QWidget *ClosedLidHelperPage::makeApproval()
{
    auto *card = new KeepAwakeCard(true, m_content);
    card->setObjectName(u"keepAwake.approvalCard"_s);
    card->setFixedHeight(int(KeepAwakeMetrics::approvalCard));
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(0);

    auto *title = new QWidget(card);
    title->setFixedHeight(int(KeepAwakeMetrics::approvalTitle));
    auto *t = new QHBoxLayout(title);
    t->setContentsMargins(0, 0, 0, 0);
    t->setSpacing(8);
    auto *symbol = new DSSymbol(u"laptopcomputer"_s, title);
    symbol->setDSFont(DS::Font::symbol.font());
    symbol->setColor(DS::Color::primary);
    t->addWidget(symbol);
    t->addWidget(closedLidHelperLabel(u"Keep running with the lid closed"_s, DS::Font::headline, DS::Color::primary, title));
    t->addStretch(1);
    column->addWidget(title);
    column->addSpacing(int(KeepAwakeMetrics::approvalTextGap));

    auto *text = new KeepAwakeWrapText(u"%1 sleeps a closed %2 no matter what apps ask. Allow Quendle’s small "
                                         "helper once — then no password, even from your phone."_s
                                           .arg(PlatformWords::capitalized(PlatformWords::system), PlatformWords::computer),
                                       DS::Font::body.font(), DS::Color::primary, 2, card);
    text->setFixedHeight(int(KeepAwakeMetrics::approvalText));
    column->addWidget(text);
    column->addSpacing(8);

    const QStringList checks{u"Only switches “sleep when lid closes” on and off — nothing else"_s,
                             u"Turns sleep back on by itself if Quendle quits or crashes"_s,
                             u"Remove anytime: here, or in "_s + PlatformWords::startupApps};
    for (int i = 0; i < checks.size(); ++i) {
        if (i > 0)
            column->addSpacing(int(KeepAwakeMetrics::approvalCheckGap));
        auto *line = new QWidget(card);
        line->setFixedHeight(int(KeepAwakeMetrics::approvalCheck));
        auto *l = new QHBoxLayout(line);
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(8);
        auto *check = new DSSymbol(u"checkmark"_s, line);
        check->setDSFont(DS::Font::symbolSmall.font());
        check->setColor(DS::Color::ok);
        l->addWidget(check);
        l->addWidget(closedLidHelperLabel(checks[i], DS::Font::caption, DS::Color::secondary, line), 1);
        column->addWidget(line);
    }
    column->addSpacing(8);

    auto *buttons = new QWidget(card);
    buttons->setFixedHeight(int(KeepAwakeMetrics::approvalButton));
    auto *b = new QHBoxLayout(buttons);
    b->setContentsMargins(0, 0, 0, 0);
    b->setSpacing(8);
    QPointer<KeepAwakeModule> module = m_module;
    auto install = [module] {
        if (module)
            module->installHelper();
    };
    m_allow = new DSButton(m_look.allowTitle, std::nullopt, DSPressStyle::primary(DS::Color::accentFill, 26, false),
                           install, buttons);
    m_allow->setObjectName(u"keepAwake.allowHelper"_s);
    m_allow->setToolTip(PlatformWords::capitalized(PlatformWords::system) + u" asks for your administrator password one time"_s);
    m_allow->setEnabled(m_look.allowEnabled);
    new PanelFocusable(m_allow, u"keepAwake.allowHelper"_s, HomeCanvas::Slot{0, 0, 1, 1}, 12, u"Allow the helper once"_s,
                       PanelFocusable::Actions{install, {}, {}, {}}, focusState());
    b->addWidget(m_allow);
    auto *caption = closedLidHelperLabel(m_look.caption, DS::Font::caption, DS::Color::secondary, buttons);
    caption->setObjectName(u"keepAwake.helperCaption"_s);
    b->addWidget(caption, 1);
    column->addWidget(buttons);
    column->addStretch(1);
    return card;
}

QWidget *ClosedLidHelperPage::makeStatus()
{
    auto *card = new KeepAwakeCard(false, m_content);
    card->setObjectName(u"keepAwake.statusCard"_s);
    card->setFixedHeight(int(KeepAwakeMetrics::statusRow));
    auto *row = new QHBoxLayout(card);
    row->setContentsMargins(int(KeepAwakeMetrics::detailPadding), 0, int(KeepAwakeMetrics::detailPadding), 0);
    row->setSpacing(12);
    auto *symbol = new DSSymbol(u"checkmark.shield.fill"_s, card);
    symbol->setDSFont(DS::Font::symbolLarge.font());
    symbol->setColor(DS::Color::ok);
    row->addWidget(symbol);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addStretch();
    texts->addWidget(closedLidHelperLabel(u"Lid helper allowed"_s, DS::Font::headline, DS::Color::primary, card));
    auto *line = closedLidHelperLabel(m_look.statusLine, DS::Font::caption, DS::Color::secondary, card);
    line->setObjectName(u"keepAwake.helperStatus"_s);
    texts->addWidget(line);
    texts->addStretch();
    row->addLayout(texts, 1);
    row->addSpacing(8);

    QPointer<KeepAwakeModule> module = m_module;
    if (m_look.restoreShown) {
        auto restore = [module] {
            if (module)
                module->restoreSleep();
        };
        m_restore = new DSButton(u"Restore Sleep"_s, std::nullopt, DSPressStyle::primary(DS::Color::accentFill, 24, false),
                                 restore, card);
        m_restore->setObjectName(u"keepAwake.restoreSleep"_s);
        m_restore->setToolTip(u"Quendle's last hold didn't finish putting sleep back — this does"_s);
        row->addWidget(m_restore);
    }
    auto remove = [module] {
        // The removal asks for the administrator's password itself.
        if (module)
            module->removeHelper({});
    };
    m_remove = new DSButton(u"Remove…"_s, std::nullopt, DSPressStyle::of(DSPressStyle::Kind::secondary, 24, false), remove,
                            card);
    m_remove->setObjectName(u"keepAwake.removeHelper"_s);
    m_remove->setToolTip(ClosedLidHelperPageLook::removeHelp());
    m_remove->setContextMenuPolicy(Qt::CustomContextMenu);
    DSButton *button = m_remove;
    connect(m_remove, &QWidget::customContextMenuRequested, m_remove, [button](const QPoint &at) {
        QMenu menu(button);
        menu.addAction(u"Copy Manual Removal Command"_s, [] { copyManualRemovalCommand(); });
        menu.exec(button->mapToGlobal(at));
    });
    new PanelFocusable(m_remove, u"keepAwake.removeHelper"_s, HomeCanvas::Slot{0, 0, 1, 1}, 12, u"Remove the helper"_s,
                       PanelFocusable::Actions{remove, {}, {}, {}}, focusState());
    row->addWidget(m_remove);
    return card;
}

} // namespace quendle
