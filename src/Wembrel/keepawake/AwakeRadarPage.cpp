#include "Wembrel/keepawake/AwakeRadarPage.h"

#include "DesignSystem/controls/DSButton.h"
#include "DesignSystem/controls/DSLabel.h"
#include "DesignSystem/controls/DSSymbol.h"
#include "DesignSystem/controls/GroupCard.h"
#include "DesignSystem/surfaces/RetireLater.h"
#include "DesignSystem/tokens/DSColor.h"
#include "DesignSystem/tokens/DSFont.h"
#include "Wembrel/keepawake/KeepAwakeModule.h"
#include "Wembrel/keepawake/KeepAwakePanel.h"
#include "Wembrel/keepawake/KeepAwakePanelParts.h"
#include "Wembrel/notch/NotchModel.h"
#include "Wembrel/panel/PanelFocusState.h"
#include "Wembrel/panel/PanelKeyboardFocus.h"
#include "Wembrel/panel/TwoStepDisarm.h"
#include "WembrelCore/foundation/PlatformWords.h"
#include "WembrelCore/keepawake/AwakeRadarLook.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

namespace quendle {

using namespace Qt::Literals::StringLiterals;

namespace {

DSLabel *awakeRadarLabel(const QString &text, const DS::FontToken &font, const QColor &color, QWidget *parent)
{
    auto *label = new DSLabel(text, parent);
    label->setDSFont(font.font());
    label->setColor(color);
    return label;
}

QWidget *awakeRadarEmptyLine(const QString &text, QWidget *parent)
{
    auto *box = new QWidget(parent);
    box->setFixedHeight(int(KeepAwakeMetrics::emptyRow));
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(12, 0, 12, 0);
    auto *label = awakeRadarLabel(text, DS::Font::caption, DS::Color::tertiaryText, box);
    label->setObjectName(u"keepAwake.empty"_s);
    row->addWidget(label);
    return box;
}

QWidget *awakeRadarCardHeader(const QString &eyebrow, QWidget *parent)
{
    auto *box = new QWidget(parent);
    box->setFixedHeight(int(KeepAwakeMetrics::cardHeader));
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(12, 0, 12, 0);
    auto *label = makeEyebrow(eyebrow, box);
    label->setObjectName(u"keepAwake.eyebrow"_s);
    row->addWidget(label);
    return box;
}

} // namespace

AwakeRadarPage::AwakeRadarPage(KeepAwakeModule &module, NotchModel *model, AwakeRadarQuit quitter,
                               NotchScheduler *scheduler, QWidget *parent)
    : QWidget(parent), m_module(&module), m_model(model), m_quitter(std::move(quitter))
{
    setObjectName(u"keepAwakeRadar"_s);
    if (!model)
        m_ownFocus = new PanelFocusState(this);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    m_disarm = new TwoStepDisarm<qint32>(
        this,
        {[this] { return m_armed; },
         [this](const std::optional<qint32> &value) {
             if (value == m_armed)
                 return;
             m_armed = value;
             if (!value)
                 m_armedStart.reset();
             rebuild();
         }},
        [](const qint32 &pid) { return AwakeRadarLook::quitFocusID(pid); }, focusState(), scheduler);
    connect(&module, &KeepAwakeModule::changed, this, [this] { m_rebuild.request(); });
    if (model)
        connect(model, &NotchModel::adaptiveRevisionChanged, this, [this] { rebuild(); });
    rebuild();
}

AwakeRadarPage::~AwakeRadarPage()
{
    if (m_module)
        m_module->setRadarActive(false);
}

PanelFocusState &AwakeRadarPage::focusState()
{
    return m_model ? m_model->focus() : *m_ownFocus;
}

QSize AwakeRadarPage::sizeHint() const
{
    return QSize(560, int(m_layout.height));
}

void AwakeRadarPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_module)
        m_module->setRadarActive(true);
    if (m_model)
        m_model->adaptiveContentChanged();
}

void AwakeRadarPage::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // The rows shown last stay in the module.
    if (m_module)
        m_module->setRadarActive(false);
}

void AwakeRadarPage::setArmed(std::optional<qint32> pid)
{
    m_armed = pid;
    m_armedStart = pid ? m_quitter.stamp(*pid) : std::nullopt;
    m_disarm->armedChanged();
    rebuild();
}

void AwakeRadarPage::quitPressed(const AwakeRadar::Row &row)
{
    const AwakeRadarLook::QuitPress press = AwakeRadarLook::press(m_armed, row.pid);
    if (!press.quit) {
        setArmed(press.armed);
        return;
    }
    const std::optional<quint64> start = m_armedStart;
    setArmed(std::nullopt);
    if (row.canQuit)
        m_quitter.quit(row.pid, row.name, start);
}

KeepAwakeMetrics::RadarLayout AwakeRadarPage::layoutFor(const KeepAwakeModule &module, const NotchModel *model)
{
    const double budget = model ? AwakeRadarLook::budget(model->adaptiveLimit(), model->metrics().notchSize.height())
                                : AwakeRadarLook::budget(520, 32);
    return KeepAwakeMetrics::radar(int(KeepAwakePanel::holderRows(module).size()), int(module.radarRows().size()),
                                   budget);
}

void AwakeRadarPage::rebuild()
{
    if (!m_module)
        return;
    KeepAwakeModule &module = *m_module;
    const QList<KeepAwakeHolder> mine = KeepAwakePanel::holderRows(module);
    const QList<AwakeRadar::Row> others = module.radarRows();
    const double oldHeight = m_layout.height;
    m_layout = layoutFor(module, m_model);

    retireLater(m_content);
    m_content = new QWidget(this);
    auto *column = new QVBoxLayout(m_content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(int(KeepAwakeMetrics::gap));

    auto *header = new QWidget(m_content);
    header->setFixedHeight(int(KeepAwakeMetrics::detailHeader));
    auto *h = new QHBoxLayout(header);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(8);
    auto *symbol = new DSSymbol(u"dot.radiowaves.left.and.right"_s, header);
    symbol->setDSFont(DS::Font::symbol.font());
    symbol->setColor(DS::Color::info);
    h->addWidget(symbol);
    h->addWidget(awakeRadarLabel(u"Awake Radar"_s, DS::Font::titleS, DS::Color::primary, header));
    h->addStretch(1);
    h->addWidget(awakeRadarLabel(u"Why is my "_s + PlatformWords::computer + u" awake?"_s, DS::Font::caption, DS::Color::secondary, header));
    column->addWidget(header);

    auto *mineCard = new KeepAwakeCard(true, m_content);
    mineCard->setObjectName(u"keepAwake.mine"_s);
    auto *mineColumn = new QVBoxLayout(mineCard);
    mineColumn->setContentsMargins(0, 0, 0, 0);
    mineColumn->setSpacing(0);
    mineColumn->addWidget(awakeRadarCardHeader(u"Quendle"_s, mineCard));
    if (mine.isEmpty()) {
        mineColumn->addWidget(awakeRadarEmptyLine(u"Nothing — Quendle lets your "_s + PlatformWords::computer + u" sleep normally."_s, mineCard));
    } else {
        QPointer<KeepAwakeModule> weak = m_module;
        auto stop = [weak](KeepAwakeHolder::Stop kind) {
            if (!weak)
                return;
            if (kind == KeepAwakeHolder::Stop::stay)
                weak->endStay(u"manual"_s);
            else
                weak->stopSession();
        };
        for (int i = 0; i < std::min<int>(m_layout.mineRows, int(mine.size())); ++i) {
            if (i > 0)
                mineColumn->addWidget(new RowSeparator(56, mineCard));
            auto *row = new HolderRow(mine[i], AwakeRadarLook::firstHolderFocusRow + i, stop, focusState(), mineCard);
            row->setObjectName(u"keepAwake.holder."_s + mine[i].id);
            mineColumn->addWidget(row);
        }
    }
    column->addWidget(mineCard);

    auto *otherCard = new KeepAwakeCard(true, m_content);
    otherCard->setObjectName(u"keepAwake.others"_s);
    auto *otherColumn = new QVBoxLayout(otherCard);
    otherColumn->setContentsMargins(0, 0, 0, 0);
    otherColumn->setSpacing(0);
    otherColumn->addWidget(awakeRadarCardHeader(AwakeRadarLook::othersEyebrow(m_layout.hiddenOthers), otherCard));
    if (others.isEmpty()) {
        otherColumn->addWidget(awakeRadarEmptyLine(u"No other app is keeping your "_s + PlatformWords::computer + u" awake."_s, otherCard));
    } else {
        for (int i = 0; i < std::min<int>(m_layout.otherRows, int(others.size())); ++i) {
            if (i > 0)
                otherColumn->addWidget(new RowSeparator(56, otherCard));
            otherColumn->addWidget(makeRadarRow(others[i], AwakeRadarLook::firstRadarFocusRow + i, otherCard));
        }
    }
    column->addWidget(otherCard);

    auto *foot = new KeepAwakeWrapText(u"Quendle can only stop its own. “Quit…” asks first. With “Sleep normally wins” "
                                       "on, a closed lid sleeps your %1 whatever other apps want."_s.arg(PlatformWords::computer),
                                       DS::Font::footnote.font(), DS::Color::secondary, 2, m_content);
    foot->setObjectName(u"keepAwake.footnote"_s);
    foot->setFixedHeight(int(KeepAwakeMetrics::footnote));
    column->addWidget(foot);
    column->addStretch(1);
    static_cast<QVBoxLayout *>(layout())->addWidget(m_content);
    setFixedHeight(int(m_layout.height));
    if (m_model && oldHeight != m_layout.height && isVisible())
        m_model->adaptiveContentChanged();
}

QWidget *AwakeRadarPage::makeRadarRow(const AwakeRadar::Row &row, int focusRow, QWidget *parent)
{
    auto *box = new QWidget(parent);
    box->setObjectName(u"keepAwake.radar."_s + QString::number(row.pid));
    box->setFixedHeight(int(KeepAwakeMetrics::row));
    auto *h = new QHBoxLayout(box);
    h->setContentsMargins(12, 0, 12, 0);
    h->setSpacing(12);
    auto *symbol = new DSSymbol(AwakeRadarLook::rowSymbol(row), box);
    symbol->setObjectName(u"keepAwake.radarSymbol"_s);
    symbol->setDSFont(DS::Font::symbol.font());
    symbol->setColor(DS::Color::secondary);
    symbol->setFixedWidth(32);
    h->addWidget(symbol);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(1);
    texts->addStretch();
    texts->addWidget(awakeRadarLabel(row.name, DS::Font::headline, DS::Color::primary, box));
    texts->addWidget(awakeRadarLabel(row.sub, DS::Font::footnote, DS::Color::secondary, box));
    texts->addStretch();
    h->addLayout(texts, 1);
    h->addSpacing(8);
    auto *pill = new StatePill(row.tag, keepAwakeColor(AwakeRadarLook::rowTint(row)), box);
    pill->setObjectName(u"keepAwake.pill"_s);
    h->addWidget(pill);

    QPointer<KeepAwakeModule> weak = m_module;
    if (AwakeRadarLook::offersTurnOn(row, m_module->helper() == HelperState::ready)) {
        auto run = [weak] {
            if (weak)
                weak->letLidSleep(std::nullopt, true);
        };
        auto *button = new DSButton(u"Turn on"_s, std::nullopt, DSPressStyle::of(DSPressStyle::Kind::secondary, 24, false),
                                    run, box);
        button->setObjectName(u"keepAwake.turnOnSleep"_s);
        new PanelFocusable(button, u"keepAwake.turnOnSleep"_s, HomeCanvas::Slot{0, focusRow, 1, 1}, 12,
                           u"Turn sleep back on"_s, PanelFocusable::Actions{run, {}, {}, {}}, focusState());
        h->addWidget(button);
    }
    if (row.canQuit) {
        const bool armed = m_armed == row.pid;
        QPointer<AwakeRadarPage> self(this);
        auto run = [self, row] {
            if (self)
                self->quitPressed(row);
        };
        const QString id = AwakeRadarLook::quitFocusID(row.pid);
        auto *button = new DSButton(armed ? u"Quit?"_s : u"Quit…"_s, std::nullopt,
                                    DSPressStyle::of(armed ? DSPressStyle::Kind::destructive : DSPressStyle::Kind::secondary,
                                                     24, false),
                                    run, box);
        button->setObjectName(id);
        new PanelFocusable(button, id, HomeCanvas::Slot{0, focusRow, 1, 1}, 12, u"Quit "_s + row.name,
                           PanelFocusable::Actions{run, {}, {}, {}}, focusState());
        h->addWidget(button);
    }
    return box;
}

} // namespace quendle
