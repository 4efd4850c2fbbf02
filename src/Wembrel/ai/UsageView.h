#pragma once

#include "WembrelCore/agents/UsageViewModel.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class QVBoxLayout;

namespace quendle {

class DSLabel;
class DSSegmented;
class Heatmap;
class HoverCardCenter;
class KeyValueList;
class PanelFocusState;

// The Usage chip's content: the weekday-by-hour heat map card and the totals
// card of the chosen range, or of the selected hour.
class AIUsageView : public QWidget {
    Q_OBJECT
public:
    static constexpr int viewHeight = 144;

    explicit AIUsageView(const AIUsageSnapshot &snapshot, int range = 1, PanelFocusState *focus = nullptr,
                         HoverCardCenter *hoverCards = nullptr, QWidget *parent = nullptr);

    void setSnapshot(const AIUsageSnapshot &snapshot);
    int range() const { return m_range; }
    void setRange(int range);
    std::optional<AIUsageViewModel::CellRef> cell() const { return m_cell; }
    void setCell(const std::optional<AIUsageViewModel::CellRef> &cell);
    // What keyboard activation of the totals card does.
    void advanceRange() { setRange(AIUsageViewModel::nextRange(m_range)); }

    const AIUsageViewModel::Texts &texts() const { return m_texts; }
    QWidget *heatCard() const { return m_heatCard; }
    QWidget *totalsCard() const { return m_totalsCard; }
    DSLabel *titleLabel() const { return m_title; }
    Heatmap *heatmap() const { return m_heatmap; }
    DSSegmented *rangeControl() const { return m_ranges; }
    KeyValueList *rowsView() const { return m_rows; }

private:
    void rebuild();
    void rebuildHeat();
    void rebuildTotals();
    HoverCardCenter &hoverCards() const;

    AIUsageSnapshot m_snapshot;
    int m_range;
    std::optional<AIUsageViewModel::CellRef> m_cell;
    AIUsageViewModel::Texts m_texts;
    PanelFocusState *m_focus;
    QPointer<HoverCardCenter> m_hoverCards;
    QWidget *m_heatCard = nullptr;
    QWidget *m_totalsCard = nullptr;
    QVBoxLayout *m_heatColumn = nullptr;
    QVBoxLayout *m_totalsColumn = nullptr;
    DSLabel *m_title = nullptr;
    Heatmap *m_heatmap = nullptr;
    DSSegmented *m_ranges = nullptr;
    KeyValueList *m_rows = nullptr;
};

void registerAIUsageViewSnapshots();
// The AI panel's views in the snapshot catalogue.
void registerAIViewSnapshots();

} // namespace quendle
