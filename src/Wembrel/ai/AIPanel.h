#pragma once

#include "DesignSystem/surfaces/NextTurnCall.h"
#include "Wembrel/ai/AILimitsViews.h"
#include "Wembrel/ai/HistoryView.h"
#include "Wembrel/ai/SessionList.h"
#include "WembrelCore/agents/AIMetrics.h"
#include "WembrelCore/agents/AgentHistory.h"
#include "WembrelCore/agents/AgentSessionGroups.h"
#include "WembrelCore/agents/UsageViewModel.h"

#include <QPointer>
#include <QSet>
#include <QWidget>

#include <functional>
#include <optional>

namespace quendle {

class AIModule;
class AISessionDetailView;
class DSFilterChip;
class NotchModel;
class SettingsStore;

// Everything the AI panel reads, gathered from the module and its neighbours at one instant.
struct AIPanelInputs {
    AIChip chip = AIChip::sessions;
    QList<AgentTimeline::Session> sessions;
    // The sessions listed on the visible restart card, in its order.
    QList<AgentTimeline::Session> restartSessions;
    std::optional<AgentRestartInfo> restart;
    QList<AgentHistoryEntry> history;
    QString historyQuery;
    AgentHistory::Filter historyFilter = AgentHistory::Filter::all;
    bool historyLoaded = false;
    bool historyHasOlder = false;
    bool historyOlder = false;
    QSet<QString> historyHidden;
    bool hasUsages = false;
    bool indexing = true;
    AIUsageSnapshot usage;
    QHash<QString, SessionSteps> steps;
    QHash<QString, AgentPendingAsk> asks; // by session id
    QSet<QString> resumed;
    std::optional<QString> copied;
    QList<std::pair<QString, QString>> knownProjects; // path, name
    std::optional<QString> hookHint;
    // The setup and clean-up pages exist only where the app wires them.
    bool setupOffered = false;
    std::optional<int> setupIssues;
    bool setupShowAll = false;
    bool cleanupOffered = false;
    AICleanupMetrics::Content cleanup;
    QDateTime now;
    AgentRowModel::Clock clock;
};

// The panel's layout from counts and the height the notch may give (pure).
namespace AIAdaptive {

struct Layout {
    AgentSessionGroups groups;
    QList<AgentTimeline::Session> restart;
    bool restartFolds = false;
    AIChip content = AIChip::sessions; // the case; only its payload below is set
    AIMetrics::SessionsLayout sessions;
    RuntimeMetrics::FlatLayout needsYou;
    AIMetrics::HistoryLayout history;
    QList<AgentHistory::Group> historyGroups;
    AISetupMetrics::Layout setup;
    AICleanupMetrics::Layout cleanup;
    double height = 0;

    // The limits section moves into the chip row.
    bool compact() const;
    friend bool operator==(const Layout &, const Layout &) = default;
};

// What the notch leaves the page: the adaptive limit less the notch, header and tab strip.
double budget(double adaptiveLimit, double notchHeight);
Layout layout(const AIPanelInputs &inputs, bool expanded, double budget);

struct Chip {
    enum class Dot { none, warn, error };
    AIChip chip = AIChip::sessions;
    QString title;
    Dot dot = Dot::none;
    bool selected = false;
    QString focusID;
    int column = 0;
    friend bool operator==(const Chip &, const Chip &) = default;
};
QList<Chip> chips(const AIPanelInputs &inputs, const Layout &layout);

enum class Trailing { limits, hookHint, indexing, none };
Trailing trailing(const AIPanelInputs &inputs, const Layout &layout);

inline const QString indexingText = QStringLiteral("Indexing\u2026");

} // namespace AIAdaptive

// The AI module's main view: limits, the chip row and the chosen content.
class AIPanel : public QWidget {
    Q_OBJECT
public:
    // What the panel needs from around it; each may stay empty.
    struct Host {
        NotchModel *model = nullptr;
        SettingsStore *settings = nullptr;
        // Fills what the module does not publish itself (projects, hook hint).
        std::function<void(AIPanelInputs &)> complete;
        AgentSessionActions sessionActions;
        AgentLiveRowActions rowActions;
        AgentHistoryCallbacks historyCallbacks;
        // A view of this token shows step feeds (or stops).
        std::function<void(const QString &token, bool shown)> stepViewer;
        std::function<QWidget *(const AISetupMetrics::Layout &)> setupPage;
        std::function<QWidget *(const AICleanupMetrics::Layout &)> cleanupPage;
    };
    // `base` with the module's own session actions, history callbacks and step
    // feeds; what the base already sets (a test's fakes) stays.
    static Host withModule(AIModule &module, Host base);

    // The module's state and the host's additions now.
    static AIPanelInputs inputsFor(AIModule &module, const Host &host);
    // The page's layout for the module's state now, within the notch's budget.
    static AIAdaptive::Layout layoutFor(AIModule &module, const Host &host, double budget);
    static double budgetOf(const NotchModel *model);

    AIPanel(AIModule &module, Host host, QWidget *parent = nullptr);
    // Shows fixed inputs and limit readings (snapshots, tests); chips still switch.
    AIPanel(const AIPanelInputs &inputs, const AILimitsViewModel::Input &limits, Host host, QWidget *parent = nullptr);
    ~AIPanel() override;

    QString token() const { return m_token; }
    const AIAdaptive::Layout &panelLayout() const { return m_layout; }
    const AIPanelInputs &panelInputs() const { return m_inputs; }
    QList<DSFilterChip *> chipButtons() const { return m_chips; }
    QWidget *contentView() const { return m_contentView; }
    QWidget *limitsView() const { return m_limitsView; }
    QWidget *trailingView() const { return m_trailingView; }
    void rebuild();
    void choose(AIChip chip);
    QSize sizeHint() const override;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void scheduleRebuild();
    QWidget *makeChipRow();
    QWidget *makeContent();
    void showDetails(const QString &id);

    void setUp();

    QPointer<AIModule> m_module;
    std::optional<AIPanelInputs> m_fixed;
    AILimitsViewModel::Input m_fixedLimits;
    Host m_host;
    QString m_token;
    PanelFocusState *m_ownFocus = nullptr;
    AIPanelInputs m_inputs;
    AIAdaptive::Layout m_layout;
    QWidget *m_page = nullptr;
    QWidget *m_limitsView = nullptr;
    QWidget *m_trailingView = nullptr;
    QWidget *m_contentView = nullptr;
    QList<DSFilterChip *> m_chips;
    NextTurnCall m_rebuild{this, [this] { rebuild(); }};
    bool m_shown = false;
};

// The detail page of the module's selected session: rebuilt on every publish of
// the module and of the approval centre, its actions run on the module, its menu
// is the session rows' menu. `host` gives the notch model and the row actions.
AISessionDetailView *makeAISessionDetailPage(AIModule &module, const AIPanel::Host &host);
// The detail page's title and preferred height for the module's selected session.
QString aiSessionDetailTitle(const AIModule &module);
int aiSessionDetailHeight(const AIModule &module);

// A sample of the panel's inputs on the given chip (snapshots, tests).
AIPanelInputs aiPanelSampleInputs(AIChip chip, bool sessions, bool usages);

void registerAIPanelSnapshots();

} // namespace quendle
