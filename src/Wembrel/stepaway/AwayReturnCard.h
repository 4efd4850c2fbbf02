#pragma once

#include "WembrelCore/keepawake/AwayReturnCardPlan.h"

#include <QPointer>
#include <QWidget>

namespace quendle {

class AwayController;
class NotchModel;
class NotchScheduler;
class PanelScrollArea;

// The account of the last away period: a caption over one row per timeline
// entry, scrolling once the rows outgrow the panel's limit. Read-only.
class AwayReturnCard : public QWidget {
    Q_OBJECT
public:
    // Without a controller the card shows what setTimeline gives it.
    AwayReturnCard(AwayController *away, NotchModel &model, NotchScheduler &scheduler, QWidget *parent = nullptr);

    void setTimeline(const AwayTimeline &timeline);
    const AwayReturnCardPlan::Plan &plan() const { return m_plan; }
    PanelScrollArea *scrollArea() const { return m_scroll; }

    QSize sizeHint() const override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void refresh();
    void rebuild();

    QPointer<AwayController> m_away;
    NotchModel &m_model;
    NotchScheduler &m_scheduler;
    AwayTimeline m_timeline;
    AwayReturnCardPlan::Plan m_plan;
    bool m_built = false;
    QWidget *m_body = nullptr;
    PanelScrollArea *m_scroll = nullptr;
};

} // namespace quendle
