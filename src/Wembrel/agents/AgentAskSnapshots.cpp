#include "Wembrel/agents/AgentAskSnapshots.h"

#include "DesignSystem/snapshots/SnapshotKit.h"
#include "Wembrel/agents/AgentAskView.h"
#include "Wembrel/agents/HoldToAllow.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMouseEvent>

namespace quendle {

namespace {

AgentAskCenter::Pending askSnapshotEntry(const QString &id, AgentAskKind kind, const QString &tool,
                                         const QJsonObject &input, const QString &session = QStringLiteral("s1"),
                                         std::optional<QString> suggestions = std::nullopt,
                                         std::optional<QString> agent = std::nullopt)
{
    AgentAskRequest request(kind, session, QStringLiteral("quendle"), QStringLiteral("/home/ada/quendle"),
                            std::nullopt, std::nullopt, QStringLiteral("/dev/pts/3"), tool,
                            QString::fromUtf8(QJsonDocument(input).toJson(QJsonDocument::Compact)),
                            std::move(suggestions), std::move(agent));
    return AgentAskCenter::Pending{id, request, AgentAskContent::make(request),
                                   QDateTime(QDate(2026, 3, 4), QTime(9, 41)), -1};
}

// The card on the notch's black, as wide as the opened panel.
QWidget *askSnapshotCard(AgentAskCard::Input input, const std::function<void(AgentAskView *)> &prepare = {})
{
    input.budget = 600;
    auto *root = new QWidget;
    auto *layout = new QVBoxLayout(root);
    layout->setContentsMargins(12, 12, 12, 12);
    auto *view = new AgentAskView(std::move(input));
    if (prepare)
        prepare(view);
    layout->addWidget(view);
    layout->addStretch(1);
    return root;
}

} // namespace

void registerAgentAskSnapshots()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    const QSize size(536, 320);

    snapshot::add(QStringLiteral("agents/ask-command"), size, [] {
        AgentAskCard::Input input;
        input.pending = {askSnapshotEntry(
                             "a", AgentAskKind::permission, "Bash",
                             {{"command", "npm run test -- --watch=false"}, {"description", "Run the unit tests"}},
                             "s1", QStringLiteral(R"([{"type":"addRules","rules":[{"toolName":"Bash","ruleContent":"npm run test:*"}]}])")),
                         askSnapshotEntry("b", AgentAskKind::permission, "Bash", {{"command", "ls"}})};
        input.batch = 2;
        return askSnapshotCard(input);
    });

    snapshot::add(QStringLiteral("agents/ask-risky"), size, [] {
        AgentAskCard::Input input;
        input.pending = {askSnapshotEntry("a", AgentAskKind::permission, "Bash",
                                          {{"command", "rm -rf build dist node_modules/.cache"}}, "c1", std::nullopt,
                                          AgentAskRequest::codex)};
        return askSnapshotCard(input);
    });

    snapshot::add(QStringLiteral("agents/ask-edit"), size, [] {
        AgentAskCard::Input input;
        input.pending = {askSnapshotEntry("a", AgentAskKind::permission, "Edit",
                                          {{"file_path", "/home/ada/quendle/src/main.cpp"},
                                           {"old_string", "int main()\n{\n    return run();\n}"},
                                           {"new_string", "int main()\n{\n    setup();\n    return run();\n}"}})};
        return askSnapshotCard(input);
    });

    snapshot::add(QStringLiteral("agents/ask-plan"), QSize(536, 420), [] {
        AgentAskCard::Input input;
        input.pending = {askSnapshotEntry(
            "a", AgentAskKind::plan, "ExitPlanMode",
            {{"plan", "## Tidy the parser\n1. Split `src/parser.cpp` into reader and writer\n2. Add tests in "
                      "`tests/parser_test.cpp`\n3. Update the `README.md`"}})};
        return askSnapshotCard(input);
    });

    const QJsonObject questions{
        {"questions",
         QJsonArray{QJsonObject{{"question", "Which database should the service use?"},
                                {"options", QJsonArray{QJsonObject{{"label", "PostgreSQL"}, {"description", "The one we run today"}},
                                                       QJsonObject{{"label", "SQLite"}, {"description", "One file, no server"}},
                                                       QJsonObject{{"label", "Keep both"}}}}},
                    QJsonObject{{"question", "Which features?"},
                                {"multiSelect", true},
                                {"options", QJsonArray{QJsonObject{{"label", "Search"}}, QJsonObject{{"label", "Export"}}}}}}}};
    snapshot::add(QStringLiteral("agents/ask-question"), QSize(536, 400), [questions] {
        AgentAskCard::Input input;
        input.pending = {askSnapshotEntry("a", AgentAskKind::question, "AskUserQuestion", questions)};
        return askSnapshotCard(input, [](AgentAskView *view) { view->pick(1); });
    });

    snapshot::add(QStringLiteral("agents/ask-empty"), QSize(536, 80), [] { return askSnapshotCard({}); });

    snapshot::add(QStringLiteral("agents/hold-to-allow"), QSize(260, 60), [] {
        auto *idle = new HoldToAllow([] {});
        auto *held = new HoldToAllow([] {});
        held->setObjectName(QStringLiteral("held"));
        held->setReduceMotion(true);
        return snapshot::box({idle, held}, Qt::Horizontal, 12, QMargins(16, 16, 16, 16), Qt::AlignVCenter);
    }, [](QWidget *root) {
        if (auto *held = root->findChild<HoldToAllow *>(QStringLiteral("held"))) {
            QMouseEvent press(QEvent::MouseButtonPress, QPointF(20, 14), held->mapToGlobal(QPointF(20, 14)),
                              Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(held, &press);
        }
    });
}

} // namespace quendle
