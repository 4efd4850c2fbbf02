#pragma once

#include "Wembrel/app/ModuleContributions.h"
#include "Wembrel/events/EventOutlets.h"
#include "Wembrel/stepaway/StepAwayService.h"
#include "Wembrel/stepaway/StepAwaySheet.h"

#include <memory>

namespace quendle {

class AwayController;
class AwayPhone;
class KeepAwakeForAway;
class KeepAwakeModule;
class ModuleContext;
class NotchScheduler;
class StepAwaySilencer;

// Step away for the whole run: its controller with the silencer, the phone and
// the timers it uses, the sheet's host and the phone status. The keep-awake
// module builds it when the app is composed; it answers other features as
// their Step away service and event delivery while the user is away.
class StepAwayFeature : public StepAwayService, public AwayOutlet {
public:
    StepAwayFeature(ModuleContext &context, ViewContext views);
    ~StepAwayFeature() override;
    StepAwayFeature(const StepAwayFeature &) = delete;
    StepAwayFeature &operator=(const StepAwayFeature &) = delete;

    AwayController &controller() const { return *m_away; }
    StepAwayPhoneStatus &phoneStatus() { return m_phoneStatus; }
    NotchScheduler &scheduler() const { return *m_scheduler; }
    // The sheet starts Step away through the one controller and sends its test
    // alert the way away alerts go.
    StepAwaySheetView::Host sheetHost() const;
    // Whether the panel offers Step away now, and opening its sheet.
    bool available() const;
    void openSheet();

    // The keep-awake module links itself whenever it starts.
    void link(KeepAwakeModule &module);

    // StepAwayService
    void request() override;
    void noteNeedsYou(const QString &session, const QString &agent, const QString &project) override;
    void noteFinished(const QString &session, const QString &agent, const QString &project) override;

    // AwayOutlet
    bool away() override;
    std::optional<int> recordAway(
        const QString &kind, const QString &title, const QString &body, const QDateTime &date) override;
    bool mayForward(const QString &kind, const QString &key, const QDateTime &date) override;
    void forwardToPhone(const QString &title, const QString &body, std::optional<int> entry) override;

private:
    ModuleContext &m_context;
    ViewContext m_views;
    std::unique_ptr<StepAwaySilencer> m_silencer;
    std::unique_ptr<AwayPhone> m_phone;
    std::unique_ptr<NotchScheduler> m_scheduler;
    std::unique_ptr<AwayController> m_away;
    std::unique_ptr<KeepAwakeForAway> m_link;
    StepAwayPhoneStatus m_phoneStatus;
};

} // namespace quendle
