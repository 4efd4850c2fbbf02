#include "DesignSystem/forms/DSPermissionCard.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "DesignSystem/controls/DSPaint.h"
#include "DesignSystem/forms/ChromeButton.h"
#include "DesignSystem/forms/DSIconTile.h"
#include "DesignSystem/forms/DSSpinner.h"
#include "DesignSystem/forms/DSStatusLabel.h"
#include "DesignSystem/forms/FormText.h"
#include "DesignSystem/tokens/DSChrome.h"

namespace quendle {

DSPermissionCard::DSPermissionCard(const QString &symbol, const QString &hex, const QString &title,
                                   const QString &reason, const PermissionCardState &state,
                                   const std::optional<QString> &detail, Actions actions, QWidget *demo,
                                   QWidget *parent)
    : QWidget(parent), m_title(title), m_detail(detail), m_state(state), m_style(PermissionCardStyle::resolve(state)),
      m_actions(std::move(actions)), m_demo(demo)
{
    // As wide and tall as its content wants (440 at most); a larger container leaves the rest around it.
    QSizePolicy policy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setAccessibleName(title);
    // The stack lives in a body without the card's own layout, so the card can answer
    // height-for-width at the width it will really have (layouts ask at the offered one).
    m_body = new QWidget(this);
    m_stack = new QVBoxLayout(m_body);
    const int pad = int(padding);
    m_stack->setContentsMargins(pad, pad, pad, pad);
    m_stack->setSpacing(16);
    m_stack->addWidget(new DSIconTile(symbol, hex, std::nullopt, 40, m_body), 0, Qt::AlignHCenter);
    m_stack->addWidget(
        new DSWrappingText(title, DS::Chrome::Font::pageTitle(), DS::Chrome::label(), Qt::AlignHCenter, m_body));
    m_stack->addWidget(
        new DSWrappingText(reason, DS::Chrome::Font::help(), DS::Chrome::secondaryLabel(), Qt::AlignHCenter, m_body));
    if (m_demo)
        m_stack->addWidget(m_demo, 0, Qt::AlignHCenter);
    rebuild();
}

QString DSPermissionCard::statusSymbol(PermissionCardStyle::Tone tone)
{
    switch (tone) {
    case PermissionCardStyle::Tone::ok: return QStringLiteral("checkmark.circle.fill");
    case PermissionCardStyle::Tone::warn: return QStringLiteral("exclamationmark.triangle.fill");
    case PermissionCardStyle::Tone::neutral: return QStringLiteral("info.circle");
    }
    return QStringLiteral("info.circle");
}

QColor DSPermissionCard::statusColor(PermissionCardStyle::Tone tone)
{
    switch (tone) {
    case PermissionCardStyle::Tone::ok: return DS::Chrome::okText();
    case PermissionCardStyle::Tone::warn: return DS::Chrome::warnText();
    case PermissionCardStyle::Tone::neutral: return DS::Chrome::secondaryLabel();
    }
    return DS::Chrome::secondaryLabel();
}

void DSPermissionCard::setState(const PermissionCardState &state)
{
    m_state = state;
    setStyle(PermissionCardStyle::resolve(state));
}

void DSPermissionCard::setStyle(const PermissionCardStyle &style)
{
    m_style = style;
    rebuild();
}

void DSPermissionCard::rebuild()
{
    delete m_dynamic;
    m_statusBlock = nullptr;
    m_statusLabel = nullptr;
    m_spinner = nullptr;
    m_detailText = nullptr;
    m_secondary = nullptr;
    m_link = nullptr;

    m_dynamic = new QWidget(m_body);
    auto *column = new QVBoxLayout(m_dynamic);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);

    if (m_style.status) {
        m_statusBlock = new QWidget(m_dynamic);
        auto *block = new QVBoxLayout(m_statusBlock);
        block->setContentsMargins(0, 0, 0, 0);
        block->setSpacing(4);
        m_statusLabel = new DSStatusLabel(*m_style.status, statusSymbol(m_style.tone), !m_style.busy,
                                          DS::Chrome::Font::caption(), statusColor(m_style.tone), Qt::AlignHCenter,
                                          m_statusBlock);
        if (m_style.busy) {
            // The spinner takes the symbol's place, hidden from assistive technology.
            auto *spinner = new DSSpinner(16);
            spinner->setAccessibleName(QString());
            m_statusLabel->setLeading(spinner);
            m_spinner = spinner;
        }
        block->addWidget(m_statusLabel);
        if (m_detail && m_state.kind != PermissionCardState::Kind::granted) {
            m_detailText = new DSWrappingText(*m_detail, DS::Chrome::Font::footnote(), DS::Chrome::secondaryLabel(),
                                              Qt::AlignHCenter, m_statusBlock);
            m_detailText->setSelectable(true);
            block->addWidget(m_detailText);
        }
        // One element for assistive technology.
        m_statusBlock->setAccessibleName(m_detailText ? *m_style.status + QStringLiteral(". ") + *m_detail
                                                      : *m_style.status);
        column->addWidget(m_statusBlock);
    }

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    buttons->addStretch(1);
    if (m_style.secondary) {
        m_secondary = new ChromeButton(*m_style.secondary, ChromeButton::Kind::standard, m_dynamic);
        connect(m_secondary, &QAbstractButton::clicked, this, [this] {
            if (m_actions.onSecondary)
                m_actions.onSecondary();
        });
        buttons->addWidget(m_secondary);
    }
    m_action = new ChromeButton(m_style.action, ChromeButton::Kind::prominent, m_dynamic);
    m_action->setEnabled(m_style.actionEnabled);
    connect(m_action, &QAbstractButton::clicked, this, [this] {
        if (m_actions.onAction)
            m_actions.onAction();
    });
    buttons->addWidget(m_action);
    buttons->addStretch(1);
    column->addLayout(buttons);

    if (m_style.link) {
        m_link = new ChromeButton(*m_style.link, ChromeButton::Kind::link, m_dynamic);
        connect(m_link, &QAbstractButton::clicked, this, [this] {
            if (m_actions.onLink)
                m_actions.onLink();
        });
        column->addWidget(m_link, 0, Qt::AlignHCenter);
    }
    m_stack->addWidget(m_dynamic);
    m_stack->activate();
    updateGeometry();
    update();
}

QSize DSPermissionCard::sizeHint() const
{
    const int w = std::min(m_stack->sizeHint().width(), int(maxWidth));
    return {w, heightForWidth(w)};
}

QSize DSPermissionCard::minimumSizeHint() const
{
    const int w = std::min(m_stack->minimumSize().width(), int(maxWidth));
    return {w, heightForWidth(w)};
}

int DSPermissionCard::heightForWidth(int width) const
{
    // Never wider than the card can be, nor (when aligned in its container) than it wants to be.
    const int w = std::min({width, int(maxWidth), m_stack->sizeHint().width()});
    return m_stack->totalHeightForWidth(w);
}

void DSPermissionCard::resizeEvent(QResizeEvent *)
{
    // Given more than it may take, the card keeps 440 points, centred.
    const int w = std::min(width(), int(maxWidth));
    m_body->setGeometry((width() - w) / 2, 0, w, height());
    update();
}

void DSPermissionCard::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF frame(m_body->geometry());
    p.setPen(Qt::NoPen);
    p.setBrush(DS::Chrome::group());
    p.drawPath(DS::roundedRect(frame, cornerRadius));
    DS::strokeInside(p, frame, cornerRadius, 0.5, DS::Chrome::separator());
}

} // namespace quendle
