#pragma once

#include "WembrelCore/keepawake/AwakeRadarLook.h"
#include "DesignSystem/surfaces/NextTurnCall.h"

#include <QPointer>
#include <QWidget>

#include <functional>

namespace quendle {

class DSButton;
class KeepAwakeModule;
class NotchModel;
class PanelFocusState;
class SettingsStore;

// The closed-lid helper detail page: allow (install), update or repair the
// helper, see it working, put sleep back, remove it; the safety card below.
// It keeps no state: everything comes from the module.
class ClosedLidHelperPage : public QWidget {
    Q_OBJECT
public:
    // `safetyCard` builds the card of closed-lid limits shown below; none leaves it out.
    using SafetyCard = std::function<QWidget *(SettingsStore &, QWidget *parent)>;

    ClosedLidHelperPage(KeepAwakeModule &module, SettingsStore *settings, NotchModel *model, SafetyCard safetyCard = {},
        QWidget *parent = nullptr);

    const ClosedLidHelperPageLook::Look &look() const { return m_look; }
    DSButton *allowButton() const { return m_allow; }
    DSButton *removeButton() const { return m_remove; }
    DSButton *restoreButton() const { return m_restore; }
    // Puts the manual removal command on the clipboard (the remove button's menu).
    static void copyManualRemovalCommand();
    void rebuild();
    QSize sizeHint() const override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QWidget *makeApproval();
    QWidget *makeStatus();
    PanelFocusState &focusState();

    QPointer<KeepAwakeModule> m_module;
    SettingsStore *m_settings;
    QPointer<NotchModel> m_model;
    SafetyCard m_safetyCard;
    PanelFocusState *m_ownFocus = nullptr;
    QWidget *m_content = nullptr;
    ClosedLidHelperPageLook::Look m_look;
    DSButton *m_allow = nullptr;
    DSButton *m_remove = nullptr;
    DSButton *m_restore = nullptr;
    NextTurnCall m_rebuild{this, [this] { rebuild(); }};
};

} // namespace quendle
