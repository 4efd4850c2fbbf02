#pragma once

#include "Wembrel/keepawake/AwakeRadarQuit.h"
#include "WembrelCore/keepawake/AwakeRadar.h"
#include "WembrelCore/keepawake/KeepAwakeMetrics.h"
#include "DesignSystem/surfaces/NextTurnCall.h"

#include <QPointer>
#include <QWidget>

#include <optional>

namespace quendle {

class DSButton;
class KeepAwakeModule;
class NotchModel;
class NotchScheduler;
class PanelFocusState;
class TwoStepDisarmBase;

// The Awake Radar detail page: what this app holds, then every other process
// that keeps the machine or its display awake. Stops this app's own holds,
// quits another application on a second press, and turns sleep back on when
// the system setting was left off. Its only state is the armed Quit.
class AwakeRadarPage : public QWidget {
    Q_OBJECT
public:
    AwakeRadarPage(KeepAwakeModule &module, NotchModel *model, AwakeRadarQuit quitter = AwakeRadarQuit(),
                   NotchScheduler *scheduler = nullptr, QWidget *parent = nullptr);
    ~AwakeRadarPage() override;

    const KeepAwakeMetrics::RadarLayout &radarLayout() const { return m_layout; }
    std::optional<qint32> armed() const { return m_armed; }
    void quitPressed(const AwakeRadar::Row &row);
    void rebuild();
    // The page's row limits for the module's state now, within the model's budget.
    static KeepAwakeMetrics::RadarLayout layoutFor(const KeepAwakeModule &module, const NotchModel *model);
    QSize sizeHint() const override;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void setArmed(std::optional<qint32> pid);
    QWidget *makeRadarRow(const AwakeRadar::Row &row, int focusRow, QWidget *parent);
    PanelFocusState &focusState();

    QPointer<KeepAwakeModule> m_module;
    QPointer<NotchModel> m_model;
    AwakeRadarQuit m_quitter;
    PanelFocusState *m_ownFocus = nullptr;
    TwoStepDisarmBase *m_disarm = nullptr;
    QWidget *m_content = nullptr;
    KeepAwakeMetrics::RadarLayout m_layout;
    std::optional<qint32> m_armed;
    std::optional<quint64> m_armedStart;
    NextTurnCall m_rebuild{this, [this] { rebuild(); }};
};

} // namespace quendle
