#include "DesignSystem/forms/CodePanel.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "DesignSystem/controls/DSLabel.h"
#include "DesignSystem/controls/DSPaint.h"
#include "DesignSystem/controls/DSResultChip.h"
#include "DesignSystem/controls/DSSymbol.h"
#include "DesignSystem/tokens/DSColor.h"
#include "DesignSystem/tokens/DSEnvironment.h"
#include "DesignSystem/tokens/DSFont.h"

namespace quendle {

CodePanel::CodePanel(const QString &label, const std::optional<ResultChip> &status, const QColor &tint,
                     QWidget *content, QWidget *parent)
    : QWidget(parent), m_content(content)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto *stack = new QVBoxLayout(this);
    stack->setContentsMargins(12, 10, 12, 10);
    stack->setSpacing(6);

    m_header = new QWidget(this);
    auto *header = new QHBoxLayout(m_header);
    header->setContentsMargins(0, 0, 0, 0);
    header->setSpacing(4);
    m_label = new DSLabel(label, m_header);
    m_label->setDSFont(DS::Font::headline);
    m_label->setColor(tint);
    header->addWidget(m_label, 0, Qt::AlignVCenter);
    header->addSpacing(4);
    header->addStretch(1);
    QString spoken = label;
    if (status) {
        m_statusSymbol = new DSSymbol(symbolFor(status->tone), m_header);
        m_statusSymbol->setDSFont(DS::Font::micro);
        m_statusSymbol->setColor(colorFor(status->tone));
        m_statusText = new DSLabel(status->text, m_header);
        m_statusText->setDSFont(DS::Font::footnote);
        m_statusText->setColor(colorFor(status->tone));
        header->addWidget(m_statusSymbol, 0, Qt::AlignVCenter);
        header->addWidget(m_statusText, 0, Qt::AlignVCenter);
        spoken += QStringLiteral(", ") + status->text;
    }
    m_header->setAccessibleName(spoken);
    stack->addWidget(m_header);

    if (m_content) {
        m_content->setParent(this);
        m_content->setFont(DS::Font::code);
        m_content->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        stack->addWidget(m_content, 1);
    } else {
        stack->addStretch(1);
    }
}

QString CodePanel::symbolFor(ResultChip::Tone tone)
{
    switch (tone) {
    case ResultChip::Tone::ok: return QStringLiteral("checkmark");
    case ResultChip::Tone::critical: return QStringLiteral("exclamationmark.triangle");
    case ResultChip::Tone::warn:
    case ResultChip::Tone::info:
    case ResultChip::Tone::neutral: return QStringLiteral("info.circle");
    }
    return QStringLiteral("info.circle");
}

// The status line speaks in the result chip's tone colours.
QColor CodePanel::colorFor(ResultChip::Tone tone)
{
    return color(tone);
}

void CodePanel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF frame(rect());
    p.setPen(Qt::NoPen);
    p.setBrush(DS::resolve(DS::Color::card, this));
    p.drawPath(DS::roundedRect(frame, cornerRadius));
    DS::strokeInside(p, frame, cornerRadius, 1, DS::resolve(DS::Color::cardStroke, this));
}

bool CodePanel::event(QEvent *event)
{
    if (event->type() == DSEnvironment::changedEvent())
        update();
    return QWidget::event(event);
}

} // namespace quendle
