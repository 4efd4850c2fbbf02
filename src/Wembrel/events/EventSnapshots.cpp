#include "Wembrel/events/EventSnapshots.h"

#include "DesignSystem/controls/AlertCard.h"
#include "DesignSystem/controls/AlertCardModel.h"
#include "DesignSystem/snapshots/SnapshotCatalogue.h"
#include "WembrelCore/events/AlertCardPlan.h"

#include <QVBoxLayout>

namespace quendle {

namespace {

// The card of a plan with its primary button, on a notch surface.
QWidget *eventSnapshotCard(const AlertCardPlan &plan, AlertCardSize size)
{
    auto *root = new QWidget;
    auto *layout = new QVBoxLayout(root);
    layout->setContentsMargins(16, 14, 16, 14);
    const AlertCardModel model(QStringLiteral("snapshot"), plan,
                               AlertCardModel::Action{plan.primaryTitle(), plan.primarySymbol()}, {}, 1, 6, 0,
                               std::nullopt);
    layout->addWidget(new AlertCard(model, AlertCountdown{6, std::nullopt, 4.0}, size, {}, {}, {}, {}));
    layout->addStretch(1);
    return root;
}

} // namespace

QList<std::pair<QString, AlertCardPlan>> eventSnapshotPlans()
{
    using A = AlertRecord::Action;
    const auto make = [](const QString &kind, const QString &module, std::optional<QString> title,
                         std::optional<QString> body, std::optional<A> action = std::nullopt,
                         bool privateContent = false, std::optional<QString> agent = std::nullopt,
                         std::optional<QString> project = std::nullopt, std::optional<QUrl> url = std::nullopt) {
        return AlertCardPlan::make(kind, module, title, body, action, privateContent, agent, project, url,
                                   std::nullopt, std::nullopt);
    };
    return {
        {"agent-stuck", make("ai.stuck", "ai", "Claude Code: Allow edits to src/main.cpp?", std::nullopt,
                             std::nullopt, false, "Claude Code", "quendle")},
        {"agent-finished", make("ai.finished", "ai", "Codex", "Refactored the notch window and ran the tests.",
                                std::nullopt, false, "Codex", "shop")},
        {"private", make("messages.incoming", "messages", "Ann: the code is 4711", "secret", std::nullopt, true)},
        {"meeting", make("calendar.meeting", "calendar", "Standup in 1 minute", "Room 4",
                         A{AlertRecord::Join{QUrl("https://us02web.zoom.us/j/123")}})},
        {"reminder", make("calendar.reminder", "calendar", "Reminder", "Water the plants")},
        {"timer", make("timers.done", "timers", "Tea is ready", "3 minutes")},
        {"dev-server", make("devServers.up", "devServers", "vite is up on port 5173", "shop",
                            std::nullopt, false, std::nullopt, std::nullopt, QUrl("http://localhost:5173"))},
        {"ci-failed", make("git.ciFail", "git", "CI failed on main", "3 jobs failed")},
        {"unknown-module", make("nope.thing", "nope", std::nullopt, std::nullopt)},
    };
}

void registerEventSnapshots()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    for (const auto &[name, plan] : eventSnapshotPlans()) {
        const AlertCardPlan copy = plan;
        SnapshotCatalogue::add({QStringLiteral("events/card-") + name, QSize(592, 116),
                                [copy] { return eventSnapshotCard(copy, AlertCardSize::regular); }, {}});
    }
    const AlertCardPlan compact = eventSnapshotPlans().constFirst().second;
    SnapshotCatalogue::add({QStringLiteral("events/card-agent-stuck-compact"), QSize(432, 60),
                            [compact] { return eventSnapshotCard(compact, AlertCardSize::compact); }, {}});
}

} // namespace quendle
