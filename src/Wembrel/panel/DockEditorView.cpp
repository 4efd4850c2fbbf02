#include "Wembrel/panel/DockEditorView.h"

#include "DesignSystem/controls/DSButton.h"
#include "DesignSystem/controls/DSIconButton.h"
#include "DesignSystem/controls/DSLabel.h"
#include "DesignSystem/controls/DSMenuStyle.h"
#include "DesignSystem/controls/DSSymbol.h"
#include "DesignSystem/controls/GroupCard.h"
#include "DesignSystem/controls/SectionHeader.h"
#include "DesignSystem/forms/DSMenuLabel.h"
#include "DesignSystem/tokens/DSColor.h"
#include "DesignSystem/tokens/DSFont.h"
#include "DesignSystem/tokens/DSMeasure.h"
#include "Wembrel/notch/NotchModel.h"
#include "Wembrel/panel/PanelKeyboardFocus.h"
#include "WembrelCore/notch/NotchKeys.h"
#include "WembrelCore/settings/SettingObserver.h"
#include "WembrelCore/settings/SettingsStore.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QPointer>
#include <QVBoxLayout>

namespace quendle {

DockEditorView::DockEditorView(NotchModel &model, QWidget *parent) : QWidget(parent), m_model(model)
{
    auto *stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(8);

    auto *header = new QWidget(this);
    auto *headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(0, 0, 0, 0);
    headerRow->addWidget(new SectionHeader(DockEditorRows::title, DockEditorRows::caption, std::nullopt), 1,
                         Qt::AlignVCenter);
    NotchModel *target = &m_model;
    m_reset = new DSButton(DockEditorRows::resetTitle, std::nullopt,
                           DSPressStyle::primary(DS::Color::accentFill, 24, false), [target] { target->resetDock(); });
    headerRow->addWidget(m_reset, 0, Qt::AlignVCenter);
    stack->addWidget(header);

    m_card = new GroupCard(this);
    stack->addWidget(m_card);
    stack->addStretch(1);

    auto *observer = new SettingObserver(m_model.settings(), this);
    observer->follow(Keys::dockOrder);
    observer->follow(Keys::dockHidden);
    observer->follow(Keys::dockOverflow);
    connect(observer, &SettingObserver::changed, this, [this] { refresh(); });
    refresh();
}

void DockEditorView::refresh()
{
    QList<DockEditorRows::Row> next = DockEditorRows::rows(m_model.dockLayout());
    if (next == m_rows && !m_rows.isEmpty())
        return;
    m_rows = std::move(next);
    rebuild();
}

void DockEditorView::moveRow(int index, int step)
{
    const auto order = DockEditorRows::movedOrder(m_model.dockLayout(), index, step);
    if (!order)
        return;
    m_model.withAnimation(m_model.animation(MotionPreset::navigate),
                          [&] { m_model.settings().setValue(Keys::dockOrder, *order); });
}

void DockEditorView::cyclePlacement(Surface surface)
{
    if (const auto next = DockEditorRows::cycled(m_model.dockLayout(), surface))
        m_model.setDockPlacement(surface, *next);
}

void DockEditorView::rebuild()
{
    QVBoxLayout *rows = m_card->rows();
    while (QLayoutItem *item = rows->takeAt(0)) {
        if (QWidget *w = item->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete item;
    }
    m_rowWidgets.clear();
    QPointer<DockEditorView> self(this);
    for (int i = 0; i < m_rows.size(); ++i) {
        const DockEditorRows::Row &row = m_rows.at(i);
        const Surface s = row.surface;
        if (i > 0)
            m_card->addRow(new RowSeparator(12));

        auto *content = new QWidget;
        auto *line = new QHBoxLayout(content);
        line->setContentsMargins(12, 0, 12, 0);
        line->setSpacing(8);
        auto *icon = new DSSymbol(row.symbol);
        icon->setDSFont(DS::Font::symbol);
        icon->setColor(DS::Color::secondary);
        icon->setFixedWidth(32);
        line->addWidget(icon, 0, Qt::AlignVCenter);
        auto *name = new DSLabel(row.title);
        name->setDSFont(DS::Font::headline);
        line->addWidget(name, 0, Qt::AlignVCenter);
        line->addStretch(1);
        line->addSpacing(8);
        if (row.fixed) {
            auto *note = new DSLabel(DockEditorRows::fixedNote);
            note->setDSFont(DS::Font::caption);
            note->setColor(DS::Color::tertiaryText);
            line->addWidget(note, 0, Qt::AlignVCenter);
        } else {
            // Moves act on the row's place at the time of the press.
            const auto indexOf = [self, s]() -> int {
                if (!self)
                    return -1;
                for (int j = 0; j < self->m_rows.size(); ++j)
                    if (self->m_rows.at(j).surface == s)
                        return j;
                return -1;
            };
            auto *up = new DSIconButton(QStringLiteral("chevron.up"), row.upHelp, false, 24, [self, indexOf] {
                if (self)
                    self->moveRow(indexOf(), -1);
            });
            up->setEnabled(row.canMoveUp);
            up->setProperty("dockEditorMove", -1);
            auto *down = new DSIconButton(QStringLiteral("chevron.down"), row.downHelp, false, 24, [self, indexOf] {
                if (self)
                    self->moveRow(indexOf(), 1);
            });
            down->setEnabled(row.canMoveDown);
            down->setProperty("dockEditorMove", 1);
            line->addWidget(up, 0, Qt::AlignVCenter);
            line->addWidget(down, 0, Qt::AlignVCenter);

            auto *menuLabel = new DSMenuLabel(row.placementTitle, std::nullopt, false);
            menuLabel->setAccessibleName(row.menuName);
            auto *menu = new QMenu(menuLabel);
            DSMenuStyle::apply(menu);
            NotchModel *target = &m_model;
            for (const DockLayout::Placement p : {DockLayout::Placement::dock, DockLayout::Placement::overflow,
                                                  DockLayout::Placement::off}) {
                QAction *a = menu->addAction(DockEditorRows::placementTitle(p));
                connect(a, &QAction::triggered, menuLabel, [target, s, p] { target->setDockPlacement(s, p); });
            }
            dsMenu(menuLabel, menu);
            line->addWidget(menuLabel, 0, Qt::AlignVCenter);
        }

        auto *groupRow = new GroupRow(DS::Size::row, content);
        groupRow->setProperty("dockEditorSurface", enumName(s));
        PanelFocusable::Actions actions;
        actions.activate = [self, s] {
            if (self)
                self->cyclePlacement(s);
        };
        new PanelFocusable(groupRow, row.focusID, row.slot, 12, row.title, actions, m_model.focus());
        m_card->addRow(groupRow);
        m_rowWidgets.insert(s, groupRow);
    }
}

QWidget *DockEditorView::rowWidget(Surface surface) const
{
    return m_rowWidgets.value(surface);
}

DSIconButton *DockEditorView::upButton(Surface surface) const
{
    QWidget *row = rowWidget(surface);
    if (!row)
        return nullptr;
    for (DSIconButton *b : row->findChildren<DSIconButton *>())
        if (b->property("dockEditorMove").toInt() == -1)
            return b;
    return nullptr;
}

DSIconButton *DockEditorView::downButton(Surface surface) const
{
    QWidget *row = rowWidget(surface);
    if (!row)
        return nullptr;
    for (DSIconButton *b : row->findChildren<DSIconButton *>())
        if (b->property("dockEditorMove").toInt() == 1)
            return b;
    return nullptr;
}

DSMenuLabel *DockEditorView::placementMenu(Surface surface) const
{
    QWidget *row = rowWidget(surface);
    return row ? row->findChild<DSMenuLabel *>() : nullptr;
}

} // namespace quendle
