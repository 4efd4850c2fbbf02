#pragma once

#include "WembrelCore/design/AdaptiveDisclosure.h"
#include "WembrelCore/design/AdaptiveList.h"
#include "WembrelCore/home/HomeCanvas.h"
#include "WembrelCore/panel/AdaptiveSectionPill.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QScrollArea;

namespace quendle {

class AdaptivePill;
class AdaptivePillNote;
class FeatureHealth;
class ModuleRegistry;
class NotchModel;
class PanelFocusable;
class SettingsStore;

namespace RuntimeAdaptive {
// A module's adaptive content exists: no recorded issue, switched on, registered.
bool isLive(const QString &moduleID, const FeatureHealth &health, SettingsStore &settings,
            const ModuleRegistry &registry);
// Fills the model's adaptive measurers, once, when the environment is built. The
// measurers hold the model weakly. Sections and pages whose modules this build
// does not have measure nothing (the runtime section and its detail: 160).
void registerMeasurers(NotchModel &model);
} // namespace RuntimeAdaptive

// The row under an adaptive list: the "+n more" or "Show less" pill that opens
// and closes the list, and its note. Without a pill it takes no space.
class AdaptivePillRow : public QWidget {
    Q_OBJECT
public:
    AdaptivePillRow(NotchModel &model, const std::optional<AdaptiveFlatLayout::Pill> &pill, AdaptiveListID list,
                    const HomeCanvas::Slot &slot, const std::optional<QString> &fallbackFocus,
                    const std::optional<QString> &title, QWidget *parent = nullptr);
    ~AdaptivePillRow() override;

    const AdaptiveSectionPill::Row &row() const { return m_row; }
    AdaptivePill *pill() const { return m_pill; }
    AdaptivePillNote *note() const { return m_note; }
    PanelFocusable *focusable() const { return m_focusable; }
    // Opens or closes the list, as a tap and the keyboard do.
    void toggle();

protected:
    void hideEvent(QHideEvent *event) override;

private:
    void leaveFocus();

    QPointer<NotchModel> m_model;
    AdaptiveListID m_list;
    std::optional<QString> m_fallback;
    AdaptiveSectionPill::Row m_row;
    AdaptivePill *m_pill = nullptr;
    AdaptivePillNote *m_note = nullptr;
    PanelFocusable *m_focusable = nullptr;
};

// The rows of an adaptive list: in a scroll area of the viewport's height, keyed
// "adaptive." and the list's name, when they scroll; as they are otherwise.
class AdaptiveRows : public QWidget {
    Q_OBJECT
public:
    AdaptiveRows(AdaptiveListID list, bool scrolls, double viewport, QWidget *content, QWidget *parent = nullptr);
    QScrollArea *scroller() const { return m_scroller; }

private:
    QScrollArea *m_scroller = nullptr;
};

// Brings a row of an adaptive list in, or takes it out, with the list's row
// transition; without animation the change is at once.
namespace AdaptiveRowTransition {
void appear(QWidget *row, bool animated);
// Hides the row at the end and then runs `done` (for example to delete it).
void disappear(QWidget *row, bool animated, std::function<void()> done = {});
} // namespace AdaptiveRowTransition

// Chips laid out in the lines AdaptiveChips chose, `spacing` between lines and chips.
class ChipLines : public QWidget {
    Q_OBJECT
public:
    ChipLines(const QList<QList<int>> &lines, double spacing, const std::function<QWidget *(int)> &chip,
              QWidget *parent = nullptr);
};

} // namespace quendle
