#include "DesignSystem/forms/DSFormRow.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "DesignSystem/controls/DSLabel.h"
#include "DesignSystem/forms/DSFormFold.h"
#include "DesignSystem/forms/DSOneLineHelp.h"
#include "DesignSystem/forms/FormText.h"
#include "DesignSystem/tokens/DSChrome.h"
#include "DesignSystem/tokens/DSEnvironment.h"

namespace quendle {

DSFormRow::DSFormRow(const QString &label, const std::optional<QString> &help, const std::optional<QString> &error,
                     bool highlighted, QWidget *control, QWidget *parent)
    : QWidget(parent), m_label(label), m_help(help), m_error(error), m_highlighted(highlighted), m_control(control)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(int(horizontalPadding), int(verticalPadding), int(horizontalPadding),
                               int(verticalPadding));
    layout->setSpacing(12);
    m_labelColumn = new QVBoxLayout;
    m_labelColumn->setContentsMargins(0, 0, 0, 0);
    m_labelColumn->setSpacing(int(labelSpacing));
    m_labelText = new DSLabel(label, this);
    m_labelText->setDSFont(DS::Chrome::Font::row());
    m_labelColumn->addWidget(m_labelText);
    layout->addLayout(m_labelColumn, 1);
    if (m_control) {
        m_control->setParent(this);
        layout->addWidget(m_control, 0, Qt::AlignRight | Qt::AlignVCenter);
    }
    setMinimumHeight(int(minimumHeight));
    // Rows keep their own height; the form decides the space between sections.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    setAccessibleName(label);
    m_built = true;
    refresh();
}

void DSFormRow::refresh()
{
    if (!m_built)
        return;
    const bool shown = FormFold::rowShownAt(this, {m_label});
    m_folded = !shown;
    FormFold::setVisibility(this, shown);

    const auto highlight = FormFold::highlight(this);
    const FormRowStyle style =
        FormRowStyle::resolve(!isEnabled(), m_error, m_highlighted || (highlight && *highlight == m_label));
    const bool lineChanged = style.message != m_style.message || (!m_message && !m_helpView);
    m_style = style;
    m_labelText->setColor(chromeToneColor(style.label));

    if (lineChanged) {
        delete m_message;
        m_message = nullptr;
        delete m_helpView;
        m_helpView = nullptr;
        if (style.message) {
            m_message = new DSWrappingText(*style.message, DS::Chrome::Font::footnote(), chromeToneColor(style.help),
                                           Qt::AlignLeft, this);
            m_labelColumn->addWidget(m_message);
        } else if (m_help) {
            m_helpView = new DSOneLineHelp(*m_help, chromeToneColor(style.help), this);
            m_labelColumn->addWidget(m_helpView);
        }
    }
    if (m_message)
        m_message->setColor(chromeToneColor(style.help));
    if (m_helpView)
        m_helpView->setColor(chromeToneColor(style.help));
    setAccessibleDescription(style.message ? *style.message : m_help.value_or(QString()));
    update();
}

void DSFormRow::paintEvent(QPaintEvent *)
{
    if (m_style.background != FormRowStyle::Background::searchHit)
        return;
    QPainter p(this);
    p.fillRect(rect(), DS::Chrome::searchHit());
}

void DSFormRow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        refresh();
}

bool DSFormRow::event(QEvent *event)
{
    if (event->type() == DSEnvironment::changedEvent() || event->type() == QEvent::ParentChange)
        refresh();
    return QWidget::event(event);
}

} // namespace quendle
