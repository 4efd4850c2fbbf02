#include "Wembrel/panel/PanelFocusTag.h"

#include <QWidget>

namespace quendle {

namespace {
constexpr const char *panelFocusRowBaseKey = "panelFocusRowBase";

// Hidden on purpose, itself or inside root; a widget just built and not yet
// shown by its layout still counts.
bool panelFocusTagHidden(const QWidget *widget, const QWidget *root)
{
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        if (w->isHidden() && w->testAttribute(Qt::WA_WState_ExplicitShowHide))
            return true;
        if (w == root)
            break;
    }
    return false;
}
} // namespace

PanelFocusTag::PanelFocusTag(QWidget *widget, PanelFocusEntry entry) : QObject(widget), m_entry(std::move(entry)) {}

PanelFocusTag *PanelFocusTag::attach(QWidget *widget, PanelFocusEntry entry)
{
    return new PanelFocusTag(widget, std::move(entry));
}

void PanelFocusTag::setRowBase(QWidget *container, int rows)
{
    container->setProperty(panelFocusRowBaseKey, rows);
}

QWidget *PanelFocusTag::widget() const
{
    return static_cast<QWidget *>(parent());
}

QList<PanelFocusEntry> PanelFocusTag::collect(QWidget *root)
{
    QList<PanelFocusEntry> out;
    if (!root)
        return out;
    const auto tags = root->findChildren<PanelFocusTag *>();
    for (const PanelFocusTag *tag : tags) {
        QWidget *w = tag->widget();
        if (panelFocusTagHidden(w, root))
            continue;
        PanelFocusEntry entry = tag->entry();
        for (QWidget *p = w; p; p = p->parentWidget()) {
            entry.item.slot.row += p->property(panelFocusRowBaseKey).toInt();
            if (p == root)
                break;
        }
        out.append(entry);
    }
    return out;
}

QWidget *PanelFocusTag::find(QWidget *root, const QString &id)
{
    if (!root)
        return nullptr;
    const auto tags = root->findChildren<PanelFocusTag *>();
    for (const PanelFocusTag *tag : tags) {
        if (tag->entry().item.id == id)
            return tag->widget();
    }
    return nullptr;
}

} // namespace quendle
