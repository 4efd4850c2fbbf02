#pragma once

#include "WembrelCore/keepawake/KeepAwakeMetrics.h"
#include "WembrelCore/keepawake/KeepAwakeRecords.h"
#include "DesignSystem/surfaces/NextTurnCall.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

namespace quendle {

class KeepAwakeModule;
class NotchModel;
class PanelFocusState;
class SettingObserver;
class SettingsStore;

// The keep-awake panel below the notch: what keeps the machine awake and why,
// the manual session buttons, the lid choice, the helper card and the links to
// the Awake Radar, the helper page and Step away. It decides nothing: it takes
// the module's state, asks the planner for the status and the layout, and calls
// the module's operations. While shown it polls the power and lid readings.
class KeepAwakePanel : public QWidget {
    Q_OBJECT
public:
    // What the panel needs from around it; each may stay empty.
    struct Host {
        NotchModel *model = nullptr;       // focus, adaptive limit, detail pages
        SettingsStore *settings = nullptr; // the guardrails' battery floor
        // Step away: whether its button is offered, and opening its sheet.
        std::function<bool()> stepAwayAvailable;
        std::function<void()> openStepAway;
        // The user's running applications (process id, name), for "While an App Runs".
        std::function<QList<std::pair<qint32, QString>>()> runningApps;
    };

    KeepAwakePanel(KeepAwakeModule &module, Host host, QWidget *parent = nullptr);
    ~KeepAwakePanel() override;

    const KeepAwakeMetrics::Layout &panelLayout() const { return m_layout; }
    const KeepAwakeStatus &status() const { return m_status; }
    // What holds the machine awake, as the panel and the radar list it.
    static QList<KeepAwakeHolder> holderRows(const KeepAwakeModule &module);
    // The panel's layout for the module's state now, within a height budget.
    static KeepAwakeMetrics::Layout layoutFor(const KeepAwakeModule &module, double budget);
    // The budget the notch model leaves the panel (a default size without one).
    static double budgetOf(const NotchModel *model);
    // Builds the content again from the module's current state.
    void rebuild();
    QSize sizeHint() const override;

    // The user's running applications by name, from /proc.
    static QList<std::pair<qint32, QString>> systemRunningApps();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void scheduleRebuild();
    void poll();
    QWidget *makeHero(const QDateTime &now);
    QWidget *makeRecap();
    QWidget *makeChoice();
    QWidget *makeHelperCard();
    QWidget *makeHolders(const QList<KeepAwakeHolder> &holders);
    QWidget *makeKeepNow();
    QWidget *makeSafety();
    void focus(QWidget *target, const QString &id, int column, int row, int columns, double radius,
               const QString &label, std::function<void()> action);
    void openDetail(const QString &id);
    qint64 batteryFloor() const;

    QPointer<KeepAwakeModule> m_module;
    Host m_host;
    PanelFocusState *m_ownFocus = nullptr;
    SettingObserver *m_observer = nullptr;
    QWidget *m_content = nullptr;
    KeepAwakeMetrics::Layout m_layout;
    KeepAwakeStatus m_status;
    QTimer m_tick;
    QTimer m_poll;
    NextTurnCall m_rebuild{this, [this] { rebuild(); }};
};

} // namespace quendle
