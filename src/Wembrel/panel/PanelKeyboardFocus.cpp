#include "Wembrel/panel/PanelKeyboardFocus.h"

#include "DesignSystem/tokens/DSChrome.h"
#include "Wembrel/notch/NotchModel.h"
#include "WembrelCore/panel/PanelKeyboardFocus.h"

#include <QChildEvent>
#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

namespace quendle {

namespace {

const char *const panelFocusOffsetProperty = "panelFocusRowOffset";

QPainterPath panelFocusRingPath(const QRectF &bounds, double radius, double inset)
{
    const FocusRingShape::Outline o = FocusRingShape::outline(bounds, radius, inset);
    QPainterPath path;
    path.addRoundedRect(o.rect, o.cornerRadius, o.cornerRadius);
    return path;
}

void panelFocusCollect(const QWidget *widget, QList<PanelFocusEntry> &out)
{
    if (const PanelFocusable *focusable = PanelFocusable::of(widget))
        out.append(focusable->entry());
    for (QObject *child : widget->children())
        // Views added to a shown parent are shown on the next turn; only a view hidden on purpose is left out.
        if (auto *w = qobject_cast<QWidget *>(child);
            w && !(w->isHidden() && w->testAttribute(Qt::WA_WState_ExplicitShowHide)) && !qobject_cast<PanelFocusRing *>(w))
            panelFocusCollect(w, out);
}

} // namespace

// --- ring ---

PanelFocusRing::PanelFocusRing(QWidget *target, const QString &id, double radius, PanelFocusState &focus)
    : QWidget(target), m_target(target), m_id(id), m_radius(radius), m_focus(&focus)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setObjectName(QStringLiteral("panelFocusRing"));
    target->setProperty("panelFocusID", id);
    target->installEventFilter(this);
    connect(&focus, &PanelFocusState::idChanged, this, [this] { follow(); });
    connect(&focus, &PanelFocusState::visibleChanged, this, [this] { follow(); });
    setGeometry(target->rect());
    follow();
}

bool PanelFocusRing::isFocused() const
{
    return m_focus && m_focus->visible() && m_focus->id() == m_id;
}

void PanelFocusRing::follow()
{
    setVisible(isFocused());
    if (isVisible())
        raise();
    update();
}

bool PanelFocusRing::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_target && event->type() == QEvent::Resize)
        setGeometry(m_target->rect());
    return false;
}

void PanelFocusRing::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen(DS::Chrome::accent(), FocusRingShape::lineWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setMiterLimit(10);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPath(panelFocusRingPath(QRectF(rect()), m_radius, FocusRingShape::lineWidth / 2));
}

// --- focusable ---

PanelFocusable::PanelFocusable(QWidget *target, const QString &id, const HomeCanvas::Slot &slot, double radius,
                               const std::optional<QString> &label, Actions actions, PanelFocusState &focus)
    : QObject(target), m_target(target), m_id(id), m_slot(slot), m_label(label), m_actions(std::move(actions)),
      m_ring(new PanelFocusRing(target, id, radius, focus))
{
    setObjectName(QStringLiteral("panelFocusable"));
}

PanelFocusEntry PanelFocusable::entry() const
{
    HomeCanvas::Slot slot = m_slot;
    slot.row += panelFocusRowBase(m_target);
    return PanelFocusEntry{PanelFocus::Item{m_id, slot}, m_label, m_actions.activate, m_actions.primary,
                           m_actions.alternate, m_actions.remove};
}

PanelFocusable *PanelFocusable::of(const QWidget *widget)
{
    for (QObject *child : widget->children())
        if (auto *f = qobject_cast<PanelFocusable *>(child))
            return f;
    return nullptr;
}

// --- rows offset and collection ---

void panelFocusRowOffset(QWidget *container, int rows)
{
    container->setProperty(panelFocusOffsetProperty, container->property(panelFocusOffsetProperty).toInt() + rows);
}

int panelFocusRowBase(const QWidget *widget)
{
    int base = 0;
    for (const QWidget *w = widget; w; w = w->parentWidget())
        base += w->property(panelFocusOffsetProperty).toInt();
    return base;
}

void panelFocusEntry(QList<PanelFocusEntry> &entries, const std::optional<QString> &id,
                     const HomeCanvas::Slot &slot, const std::optional<QString> &label,
                     std::function<void()> activate)
{
    if (!id)
        return;
    entries.append(PanelFocusEntry{PanelFocus::Item{*id, slot}, label, std::move(activate), {}, {}, {}});
}

QList<PanelFocusEntry> collectPanelFocusEntries(const QWidget *root)
{
    QList<PanelFocusEntry> out;
    if (root)
        panelFocusCollect(root, out);
    return out;
}

// --- publisher ---

PanelFocusPublisher::PanelFocusPublisher(QWidget *root, NotchModel &model)
    : QObject(root), m_root(root), m_model(&model)
{
    watch(root);
}

void PanelFocusPublisher::publish()
{
    m_pending = false;
    if (m_model)
        m_model->setFocusEntries(collectPanelFocusEntries(m_root));
}

void PanelFocusPublisher::schedule()
{
    if (m_pending)
        return;
    m_pending = true;
    QTimer::singleShot(0, this, [this] {
        if (m_pending)
            publish();
    });
}

void PanelFocusPublisher::watch(QObject *object)
{
    object->installEventFilter(this);
    for (QObject *child : object->children())
        if (child->isWidgetType())
            watch(child);
}

bool PanelFocusPublisher::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ChildAdded:
        if (auto *added = static_cast<QChildEvent *>(event)->child(); added && added->isWidgetType())
            watch(added);
        schedule();
        break;
    case QEvent::ChildRemoved:
    case QEvent::ShowToParent:
    case QEvent::HideToParent: schedule(); break;
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

// --- rotor ---

PanelFocusRotor::PanelFocusRotor(const QString &title, QObject *parent) : QObject(parent), m_title(title) {}

bool PanelFocusRotor::update(const QList<PanelFocusEntry> &entries)
{
    QList<PanelFocus::LabelledItem> items;
    for (const PanelFocusEntry &e : entries)
        items.append({e.item, e.label});
    QList<PanelFocus::RotorEntry> next = PanelFocus::rotor(items, m_title);
    if (next == m_entries)
        return false;
    m_entries = std::move(next);
    emit entriesChanged();
    return true;
}

} // namespace quendle
