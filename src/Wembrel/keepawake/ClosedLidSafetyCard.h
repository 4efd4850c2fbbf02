#pragma once

#include "WembrelCore/keepawake/ClosedLidSafetyCardPlan.h"
#include "WembrelCore/keepawake/KeepAwakeInputs.h"

#include <QPointer>
#include <QWidget>

class QVBoxLayout;

namespace quendle {

class GroupCard;
class KeepAwakeModule;
class NotchModel;
class SettingObserver;
class SettingsStore;

// The limits of every closed-lid hold, under the helper page's status: battery
// floor, heat, charging, sleep-wins and the longest run. Every change is a
// settings write; the store's change notice redraws the card.
class ClosedLidSafetyCard : public QWidget {
    Q_OBJECT
public:
    // The module gives the helper's state (none: unknown); the model the rules
    // link and keyboard focus (none: neither).
    ClosedLidSafetyCard(SettingsStore &settings, KeepAwakeModule *module, NotchModel *model,
                        QWidget *parent = nullptr);

    void setHelper(HelperState helper);
    const ClosedLidSafetyCardPlan::Plan &plan() const { return m_plan; }
    // A row's keyboard activation, as the focus ring runs it.
    void activate(ClosedLidSafetyCardPlan::RowKind kind);
    // Menu choices.
    void chooseFloor(qint64 floor);
    void chooseHours(double hours);
    void setCharging(bool on);
    void setSleepWins(bool on);
    void openRules();

private:
    void rebuild();
    QWidget *makeRow(const ClosedLidSafetyCardPlan::Row &row);

    SettingsStore &m_settings;
    QPointer<KeepAwakeModule> m_module;
    NotchModel *m_model;
    HelperState m_helper = HelperState::unknown;
    SettingObserver *m_observer;
    GroupCard *m_card;
    QWidget *m_body = nullptr;
    ClosedLidSafetyCardPlan::Plan m_plan;
};

} // namespace quendle
