#pragma once

#include "Wembrel/panel/PanelHooks.h"
#include "Wembrel/notch/NotchScheduler.h"

#include <QWidget>

class QAbstractButton;

namespace quendle {

// The Home header's edit buttons: one icon button outside edit mode; in edit
// mode a two-step "Reset" (hidden while the gallery is open), the gallery
// button and "Done".
class HomeEditControls : public QWidget {
    Q_OBJECT
public:
    explicit HomeEditControls(const PanelContext &context, QWidget *parent = nullptr);
    ~HomeEditControls() override;

    bool confirmReset() const { return m_confirmReset; }
    // The buttons as shown, in order, with the plan's items.
    const QList<HomeEditControlsPlan::Item> &items() const { return m_items; }
    QList<QAbstractButton *> buttons() const { return m_buttons; }

    void pressReset();

    // A reset confirmation lapses after this many seconds.
    static constexpr double disarmAfter = 3;

private:
    void rebuild();
    void editingChanged();

    PanelContext m_context;
    bool m_confirmReset = false;
    NotchTaskHandle m_resetDisarm;
    QList<HomeEditControlsPlan::Item> m_items;
    QList<QAbstractButton *> m_buttons;
};

} // namespace quendle
