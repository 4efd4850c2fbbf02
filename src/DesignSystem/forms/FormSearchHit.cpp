#include "DesignSystem/forms/FormSearchHit.h"

#include <QPainter>
#include <QVBoxLayout>

#include "DesignSystem/forms/DSFormFold.h"
#include "DesignSystem/tokens/DSChrome.h"
#include "DesignSystem/tokens/DSEnvironment.h"

namespace quendle {

FormSearchHit::FormSearchHit(QWidget *content, const QStringList &titles, QWidget *parent)
    : QWidget(parent), m_content(content), m_titles(titles)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (m_content)
        layout->addWidget(m_content);
    refresh();
}

void FormSearchHit::refresh()
{
    const bool shown = FormFold::rowShownAt(this, m_titles);
    m_folded = !shown;
    FormFold::setVisibility(this, shown);
    const auto highlight = FormFold::highlight(this);
    const bool tinted = highlight && m_titles.contains(*highlight);
    if (tinted != m_tinted) {
        m_tinted = tinted;
        update();
    }
}

void FormSearchHit::paintEvent(QPaintEvent *)
{
    if (!m_tinted)
        return;
    QPainter p(this);
    p.fillRect(rect(), DS::Chrome::searchHit());
}

bool FormSearchHit::event(QEvent *event)
{
    if (event->type() == DSEnvironment::changedEvent() || event->type() == QEvent::ParentChange)
        refresh();
    return QWidget::event(event);
}

FormSearchHit *formSearchHit(QWidget *row, const QStringList &titles)
{
    return new FormSearchHit(row, titles);
}

} // namespace quendle
