#include "Wembrel/alerts/InboxRowView.h"

#include "DesignSystem/controls/AdaptivePill.h"
#include "DesignSystem/controls/BrandMark.h"
#include "DesignSystem/controls/DSButton.h"
#include "DesignSystem/controls/DSIconButton.h"
#include "DesignSystem/controls/DSLabel.h"
#include "DesignSystem/controls/DSSymbol.h"
#include "DesignSystem/controls/GroupCard.h"
#include "DesignSystem/tokens/DSColor.h"
#include "DesignSystem/tokens/DSFont.h"

#include <QContextMenuEvent>
#include <QEnterEvent>
#include <QEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace quendle {

namespace {

// The grey tile behind a module's symbol when the alert has no brand.
class InboxRowSymbolTile : public QWidget {
public:
    explicit InboxRowSymbolTile(const QString &symbol, QWidget *parent = nullptr) : QWidget(parent)
    {
        setFixedSize(32, 32);
        auto *layout = new QHBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        auto *glyph = new DSSymbol(symbol, this);
        glyph->setDSFont(DS::Font::symbol);
        glyph->setColor(DS::Color::primary);
        layout->addWidget(glyph, 0, Qt::AlignCenter);
        setAccessibleName(QString()); // decoration only
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(DS::Color::control);
        p.drawRoundedRect(QRectF(rect()), 8, 8);
    }
};

} // namespace

InboxRowView::InboxRowView(const InboxRowLook &look, InboxRowActions actions, QWidget *parent)
    : QWidget(parent), m_look(look), m_actions(std::move(actions))
{
    setObjectName(look.focusID);
    auto *content = new QWidget;
    auto *h = new QHBoxLayout(content);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(12);
    h->addWidget(makeIcon(), 0, Qt::AlignVCenter);

    auto *column = new QWidget(content);
    auto *v = new QVBoxLayout(column);
    const int pad = look.timeSensitive ? 4 : 0;
    v->setContentsMargins(0, pad, 0, pad);
    v->setSpacing(2);
    if (look.timeSensitive) {
        m_timeSensitive = new QWidget(column);
        auto *line = new QHBoxLayout(m_timeSensitive);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(4);
        auto *glyph = new DSSymbol(QStringLiteral("clock.badge.exclamationmark.fill"), m_timeSensitive);
        glyph->setDSFont(DS::Font::captionStrong);
        glyph->setColor(DS::Color::warn);
        auto *label = new DSLabel(QStringLiteral("Time Sensitive"), m_timeSensitive);
        label->setDSFont(DS::Font::captionStrong);
        label->setColor(DS::Color::warn);
        line->addWidget(glyph);
        line->addWidget(label);
        line->addStretch(1);
        v->addWidget(m_timeSensitive);
    }
    auto *titleLine = new QHBoxLayout;
    titleLine->setSpacing(4);
    auto *title = new DSLabel(look.title, column);
    title->setDSFont(DS::Font::rowTitle);
    title->setElide(Qt::ElideRight);
    titleLine->addWidget(title, 1);
    if (look.stackCount) {
        m_count = new DSButton(QString::number(*look.stackCount), QStringLiteral("chevron.down"),
                               DSPressStyle::of(DSPressStyle::Kind::plain, 24, false), m_actions.expand, column);
        m_count->setObjectName(look.moreID);
        m_count->setToolTip(look.moreLabel);
        m_count->setAccessibleName(look.moreLabel);
        m_count->setAccessibleDescription(QStringLiteral("Collapsed"));
        titleLine->addWidget(m_count, 0);
    }
    v->addLayout(titleLine);
    if (look.detail) {
        m_detail = new DSLabel(*look.detail, column);
        m_detail->setDSFont(DS::Font::caption);
        m_detail->setColor(DS::Color::secondary);
        m_detail->setElide(Qt::ElideRight);
        v->addWidget(m_detail);
    }
    h->addWidget(column, 1);
    h->addSpacing(8);

    // The time, and the remove button in its place while the pointer is over the row.
    auto *trailing = new QWidget(content);
    auto *stack = new QHBoxLayout(trailing);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);
    m_time = new DSLabel(look.time, trailing);
    m_time->setDSFont(DS::Font::captionMono);
    m_time->setColor(DS::Color::tertiaryText);
    m_remove = new DSIconButton(QStringLiteral("xmark"), look.removeLabel, false, 24, m_actions.remove, trailing);
    m_remove->hide();
    stack->addWidget(m_time, 0, Qt::AlignRight | Qt::AlignVCenter);
    stack->addWidget(m_remove, 0, Qt::AlignRight | Qt::AlignVCenter);
    h->addWidget(trailing, 0);

    const DSPressStyle style = look.primaryAccent ? DSPressStyle::primary(DS::Color::accentFill, 24, false)
                                                  : DSPressStyle::of(DSPressStyle::Kind::secondary, 24, false);
    m_primary = new DSButton(look.primaryTitle, std::nullopt, style, m_actions.primary, content);
    m_primary->setAccessibleName(look.primaryAccessibility);
    h->addWidget(m_primary, 0);

    // A card row across the whole width (the shared row keeps its content at its
    // natural width; here the time and button sit at the trailing edge).
    auto *outer = new QHBoxLayout(this);
    outer->setContentsMargins(12, 0, 12, 0);
    outer->addWidget(content, 1);
    setMinimumHeight(int(rowHeight));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAttribute(Qt::WA_Hover);
    setAccessibleName(look.title);
}

void InboxRowView::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    setHovered(true);
}

void InboxRowView::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    setHovered(false);
}

void InboxRowView::paintEvent(QPaintEvent *)
{
    if (m_hovered)
        QPainter(this).fillRect(rect(), DS::Color::rowHover);
}

QWidget *InboxRowView::makeIcon()
{
    if (m_look.brand)
        return new BrandMark(*m_look.brand, 32, BrandMark::Style::tile);
    return new InboxRowSymbolTile(m_look.symbol);
}

void InboxRowView::setHovered(bool hovered)
{
    m_hovered = hovered;
    m_time->setVisible(!hovered);
    m_remove->setVisible(hovered);
    update();
}

QStringList InboxRowView::menuTitles() const
{
    QStringList titles;
    if (m_look.offersSnooze)
        titles << QStringLiteral("Snooze 10 min");
    titles << m_look.removeLabel;
    return titles;
}

void InboxRowView::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu menu(this);
    if (m_look.offersSnooze && m_actions.snooze)
        menu.addAction(QStringLiteral("Snooze 10 min"), this, m_actions.snooze);
    if (m_actions.remove)
        menu.addAction(m_look.removeLabel, this, m_actions.remove);
    menu.exec(event->globalPos());
}

InboxStackView::InboxStackView(const InboxStackLook &look,
                               const std::function<InboxRowActions(const InboxRowLook &)> &actionsFor,
                               std::function<void()> collapse, QWidget *parent)
    : QWidget(parent), m_look(look)
{
    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    auto *header = new AdaptiveGroupToggle(look.app, look.count, true, TextOverflowMode::prose, collapse, this);
    auto *headerBox = new QHBoxLayout;
    headerBox->setContentsMargins(12, 4, 12, 0);
    headerBox->addWidget(header, 0, Qt::AlignLeft);
    headerBox->addStretch(1);
    v->addLayout(headerBox);
    for (int i = 0; i < look.rows.size(); ++i) {
        if (i > 0)
            v->addWidget(new RowSeparator(56, this));
        auto *row = new InboxRowView(look.rows[i], actionsFor(look.rows[i]), this);
        m_rows.append(row);
        v->addWidget(row);
    }
    auto *pill = new AdaptivePill(AdaptiveFlatLayout::Pill::less(), std::nullopt, collapse, this);
    pill->setObjectName(look.lessID);
    pill->setAccessibleName(look.lessLabel);
    auto *pillBox = new QHBoxLayout;
    pillBox->setContentsMargins(12, 4, 12, 8);
    pillBox->addWidget(pill, 0, Qt::AlignLeft);
    pillBox->addStretch(1);
    v->addLayout(pillBox);
}

} // namespace quendle
