#pragma once

#include <QHBoxLayout>
#include <QList>
#include <QMargins>
#include <QVBoxLayout>
#include <QWidget>
#include <functional>

#include "DesignSystem/controls/DSLabel.h"
#include "DesignSystem/snapshots/SnapshotCatalogue.h"
#include "DesignSystem/tokens/DSColor.h"

// Small builders the snapshot registrations share: one entry, one box of views,
// one label.
namespace quendle::snapshot {

inline void add(const QString &name, QSize size, std::function<QWidget *()> make,
                std::function<void(QWidget *)> prepare = {}, QColor backdrop = SnapshotEntry().backdrop)
{
    SnapshotEntry e;
    e.name = name;
    e.size = size;
    e.make = std::move(make);
    e.prepare = std::move(prepare);
    e.backdrop = backdrop;
    SnapshotCatalogue::add(e);
}

// The views one after the other, each aligned as asked, closed by a stretch.
inline QWidget *box(const QList<QWidget *> &children, Qt::Orientation orientation, int spacing, QMargins margins,
                    Qt::Alignment align)
{
    auto *root = new QWidget;
    QBoxLayout *layout = orientation == Qt::Horizontal ? static_cast<QBoxLayout *>(new QHBoxLayout(root))
                                                       : static_cast<QBoxLayout *>(new QVBoxLayout(root));
    layout->setContentsMargins(margins);
    layout->setSpacing(spacing);
    for (QWidget *child : children)
        layout->addWidget(child, 0, align);
    layout->addStretch(1);
    return root;
}

// A padded column on the panel's black, holding the views of one entry.
inline QWidget *column(const QList<QWidget *> &children, int spacing = 12, Qt::Alignment align = Qt::AlignLeft)
{
    return box(children, Qt::Vertical, spacing, QMargins(16, 16, 16, 16), align);
}

inline QWidget *label(const QString &text, const QFont &font, const QColor &color = DS::Color::primary)
{
    auto *label = new DSLabel(text);
    label->setDSFont(font);
    label->setColor(color);
    return label;
}

} // namespace quendle::snapshot
