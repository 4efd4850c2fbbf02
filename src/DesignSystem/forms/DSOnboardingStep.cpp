#include "DesignSystem/forms/DSOnboardingStep.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <cmath>

#include "DesignSystem/controls/DSPaint.h"
#include "DesignSystem/forms/ChromeButton.h"
#include "DesignSystem/forms/FormText.h"
#include "DesignSystem/tokens/DSChrome.h"

namespace quendle {

StepDots::StepDots(int index, int count, QWidget *parent) : QWidget(parent), m_index(index), m_count(std::max(0, count))
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFixedSize(sizeHint());
    setAccessibleName(tr("Step %1 of %2").arg(qlonglong(index) + 1).arg(qlonglong(count)));
}

QList<StepDots::Dot> StepDots::dots() const
{
    QList<Dot> result;
    double x = 0;
    for (int i = 0; i < m_count; ++i) {
        const bool isCurrent = i == m_index;
        const double w = isCurrent ? current : dot;
        const bool done = i < m_index;
        result << Dot{QRectF(x, 0, w, dot), i > m_index ? DS::Chrome::tertiaryLabel() : DS::Chrome::accent(),
                      done ? 0.55 : 1.0};
        x += w + spacing;
    }
    return result;
}

QSize StepDots::sizeHint() const
{
    const QList<Dot> all = dots();
    return {all.isEmpty() ? 0 : int(std::ceil(all.last().rect.right())), int(dot)};
}

void StepDots::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    for (const Dot &d : dots()) {
        p.setOpacity(d.opacity);
        p.setBrush(d.color);
        p.drawPath(DS::capsule(d.rect));
    }
}

DSOnboardingStep::DSOnboardingStep(int index, int count, const QString &title, const QString &subtitle,
                                   const QString &primary, bool primaryEnabled,
                                   const std::optional<QString> &secondary, Actions actions, QWidget *content,
                                   QWidget *parent)
    : QWidget(parent), m_actions(std::move(actions)), m_content(content)
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, DS::Chrome::window());
    setPalette(palette);
    setAutoFillBackground(true);

    const int m = int(margin);
    auto *stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);

    stack->addSpacing(m);
    m_dots = new StepDots(index, count, this);
    stack->addWidget(m_dots, 0, Qt::AlignHCenter);

    auto *titles = new QVBoxLayout;
    titles->setContentsMargins(m, 16, m, 0);
    titles->setSpacing(8);
    m_title = new DSWrappingText(title, DS::Chrome::Font::hero(), DS::Chrome::label(), Qt::AlignHCenter, this);
    m_subtitle =
        new DSWrappingText(subtitle, DS::Chrome::Font::help(), DS::Chrome::secondaryLabel(), Qt::AlignHCenter, this);
    titles->addWidget(m_title);
    titles->addWidget(m_subtitle);
    stack->addLayout(titles);

    auto *middle = new QVBoxLayout;
    middle->setContentsMargins(m, m, m, m);
    if (m_content) {
        // The content is offered all the room that is left and centred in it: it grows
        // as far as it likes, the spaces around it take the rest.
        m_content->setParent(this);
        auto *across = new QHBoxLayout;
        across->setSpacing(0);
        across->addStretch(0);
        across->addWidget(m_content, 1);
        across->addStretch(0);
        middle->addStretch(0);
        middle->addLayout(across, 1);
        middle->addStretch(0);
    } else {
        middle->addStretch(1);
    }
    stack->addLayout(middle, 1);

    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(m, 0, m, m);
    buttons->setSpacing(12);
    if (m_actions.onSkip) {
        m_skip = new ChromeButton(tr("Skip setup"), ChromeButton::Kind::link, this);
        connect(m_skip, &QAbstractButton::clicked, this, [this] { m_actions.onSkip(); });
        buttons->addWidget(m_skip, 0, Qt::AlignVCenter);
    }
    buttons->addStretch(1);
    if (secondary) {
        m_secondary = new ChromeButton(*secondary, ChromeButton::Kind::standard, this);
        connect(m_secondary, &QAbstractButton::clicked, this, [this] {
            if (m_actions.onSecondary)
                m_actions.onSecondary();
        });
        buttons->addWidget(m_secondary, 0, Qt::AlignVCenter);
    }
    m_primary = new ChromeButton(primary, ChromeButton::Kind::prominent, this);
    m_primary->setMinimumLabelWidth(primaryMinWidth);
    m_primary->setEnabled(primaryEnabled);
    connect(m_primary, &QAbstractButton::clicked, this, [this] {
        if (m_actions.onPrimary)
            m_actions.onPrimary();
    });
    buttons->addWidget(m_primary, 0, Qt::AlignVCenter);
    stack->addLayout(buttons);
    setFocusPolicy(Qt::StrongFocus);
}

void DSOnboardingStep::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (m_primary->isEnabled())
            m_primary->click();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace quendle
