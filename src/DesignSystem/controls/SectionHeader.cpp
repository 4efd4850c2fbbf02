#include "DesignSystem/controls/SectionHeader.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QPainter>

#include "DesignSystem/controls/DSLabel.h"
#include "DesignSystem/controls/DSPaint.h"
#include "DesignSystem/tokens/DSColor.h"
#include "DesignSystem/tokens/DSFont.h"

namespace quendle {

namespace {
// A text button without fill or press effect.
class PlainTextButton : public QAbstractButton {
public:
    PlainTextButton(const QString &text, QWidget *parent) : QAbstractButton(parent)
    {
        setText(text);
        setFont(DS::Font::captionStrong);
        setCursor(Qt::PointingHandCursor);
        setAccessibleName(text);
    }
    QSize sizeHint() const override
    {
        const QFontMetricsF fm(font());
        return {int(std::ceil(fm.horizontalAdvance(text()))), int(std::ceil(fm.height()))};
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setPen(DS::Color::secondary);
        p.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text());
    }
};
} // namespace

SectionHeader::SectionHeader(const QString &title, const std::optional<QString> &caption,
                             std::optional<Action> action, QWidget *parent)
    : QWidget(parent), m_title(new DSLabel(title))
{
    // Marked first: the accessibility interface is made, and cached, on first use.
    DS::setHeader(this);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    m_title->setDSFont(DS::Font::headline);
    m_title->setColor(DS::Color::primary);
    m_title->setElide(Qt::ElideNone);
    layout->addWidget(m_title, 0, Qt::AlignVCenter);
    QStringList spoken{title};
    if (caption) {
        m_caption = new DSLabel(*caption);
        m_caption->setDSFont(DS::Font::caption);
        m_caption->setColor(DS::Color::secondary);
        m_caption->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        layout->addWidget(m_caption, 0, Qt::AlignVCenter);
        spoken << *caption;
    }
    // A spacer of at least 8 points keeps the action at the trailing end.
    layout->addSpacerItem(new QSpacerItem(8, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    if (action) {
        auto *button = new PlainTextButton(action->title + QStringLiteral(" \u203A"), this);
        if (action->run)
            connect(button, &QAbstractButton::clicked, this, [run = action->run] { run(); });
        m_action = button;
        layout->addWidget(button, 0, Qt::AlignVCenter);
        spoken << action->title;
    }
    setFixedHeight(int(height));
    setAccessibleName(spoken.join(QStringLiteral(", ")));
}

} // namespace quendle
