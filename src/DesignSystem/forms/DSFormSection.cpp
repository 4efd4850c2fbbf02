#include "DesignSystem/forms/DSFormSection.h"

#include <QPainter>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <algorithm>

#include "DesignSystem/controls/DSLabel.h"
#include "DesignSystem/controls/DSPaint.h"
#include "DesignSystem/forms/FormText.h"
#include "DesignSystem/tokens/DSChrome.h"
#include "DesignSystem/tokens/DSEnvironment.h"

namespace quendle {

namespace {
// The grouped form's row background: a rounded card with hairlines between rows.
class FormGroup : public QWidget {
public:
    explicit FormGroup(QWidget *parent) : QWidget(parent) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QList<QWidget *> rows;
        for (QObject *child : children())
            if (auto *w = qobject_cast<QWidget *>(child); w && w->isVisibleTo(this))
                rows << w;
        if (rows.isEmpty())
            return;
        std::sort(rows.begin(), rows.end(), [](QWidget *a, QWidget *b) { return a->y() < b->y(); });
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF frame(rect());
        const double radius = DS::Chrome::Metric::groupRadius;
        p.setPen(Qt::NoPen);
        p.setBrush(DS::Chrome::group());
        p.drawPath(DS::roundedRect(frame, radius));
        DS::strokeInside(p, frame, radius, 0.5, DS::Chrome::separator());
        p.setPen(QPen(DS::Chrome::separator(), 0.5));
        for (int i = 1; i < rows.size(); ++i) {
            const double y = rows[i]->y() - 0.25;
            p.drawLine(QPointF(12, y), QPointF(frame.right() - 12, y));
        }
    }
    bool event(QEvent *event) override
    {
        // Rows folding in and out move the hairlines.
        if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::ChildAdded ||
            event->type() == QEvent::ChildRemoved)
            update();
        return QWidget::event(event);
    }
};
} // namespace

DSFormSection::DSFormSection(const std::optional<QString> &title, const std::optional<QString> &footer,
                             QWidget *parent)
    : QWidget(parent), m_title(title)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(int(spacing));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    if (title) {
        m_header = new DSLabel(*title, this);
        m_header->setObjectName(DSFormAnchor::id(*title));
        m_header->setDSFont(DS::Chrome::Font::sectionTitle());
        m_header->setColor(DS::Chrome::label());
        m_header->setAccessibleName(*title);
        layout->addWidget(m_header);
    }
    m_group = new FormGroup(this);
    m_rows = new QVBoxLayout(m_group);
    m_rows->setContentsMargins(0, 0, 0, 0);
    m_rows->setSpacing(0);
    layout->addWidget(m_group);
    if (footer) {
        m_footer = new DSWrappingText(*footer, DS::Chrome::Font::footnote(), DS::Chrome::secondaryLabel(),
                                      Qt::AlignLeft, this);
        layout->addWidget(m_footer);
    }
    m_built = true;
    refresh();
}

void DSFormSection::addRow(QWidget *row)
{
    m_rows->addWidget(row);
    m_group->update();
}

void DSFormSection::refresh()
{
    if (!m_built)
        return;
    const auto fold = FormFold::fold(this);
    m_outcome = fold ? FormFold::section(m_title, *fold) : FormFold::SectionOutcome::shown;
    // Set on the section itself, so every row inside reads it.
    DSEnvironment::set(this, FormFold::wholeKey, m_outcome == FormFold::SectionOutcome::shownWhole);
    FormFold::setVisibility(this, m_outcome != FormFold::SectionOutcome::hidden);
    m_group->update();
}

QSize DSFormSection::sizeHint() const
{
    QSize hint = QWidget::sizeHint();
    // The section keeps to its hint (it never stretches into a column's free
    // space), so the hint must be the height the layout needs at this width.
    if (width() > 0 && layout()->hasHeightForWidth())
        hint.setHeight(std::max(hint.height(), layout()->totalHeightForWidth(width())));
    return hint;
}

void DSFormSection::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (width() != m_hintWidth) {
        m_hintWidth = width();
        updateGeometry();
    }
}

bool DSFormSection::event(QEvent *event)
{
    if (event->type() == DSEnvironment::changedEvent() || event->type() == QEvent::ParentChange)
        refresh();
    return QWidget::event(event);
}

} // namespace quendle
