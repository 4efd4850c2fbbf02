#include "WembrelCore/keepawake/WorkloadMatcher.h"

#include <gtest/gtest.h>

namespace quendle {
namespace {

const QList<WorkloadRule> &builtIn() { return WorkloadMatcher::defaultRules(); }

TEST(WorkloadMatcher, DefaultRulesAreTheAgentsThenTheBuilds)
{
    ASSERT_EQ(builtIn().size(), 32);
    EXPECT_EQ(builtIn().first(), (WorkloadRule{WorkloadKind::agent, QStringLiteral("claude"), 0}));
    EXPECT_EQ(builtIn()[9].match, QStringLiteral("amp"));
    EXPECT_EQ(builtIn()[10], (WorkloadRule{WorkloadKind::build, QStringLiteral("xcodebuild"), 5.0}));
    EXPECT_EQ(builtIn().last().match, QStringLiteral("tsc"));
    EXPECT_EQ(WorkloadMatcher::pathNames(QStringLiteral("/Users/me/.local/share/claude/versions/2.0.14")),
              (QStringList{QStringLiteral("2.0.14"), QStringLiteral("claude")}));
    EXPECT_EQ(WorkloadMatcher::pathNames(QStringLiteral("/opt/Tool")), QStringList{QStringLiteral("tool")});
    EXPECT_EQ(WorkloadMatcher::pathNames(QStringLiteral("versions/x")), QStringList{QStringLiteral("x")});
    EXPECT_TRUE(WorkloadMatcher::pathNames(QStringLiteral("//")).isEmpty());
}

TEST(WorkloadMatcher, MatchesByTokenOrByCommandLine)
{
    const QList<WorkloadRule> custom{{WorkloadKind::custom, QStringLiteral("my-script"), 0}};
    struct Case {
        const char *name;
        QString process;
        QStringList argv;
        double cpu;
        QList<WorkloadRule> rules;
        std::optional<QString> label;
    };
    const Case cases[] = {
        {"claude itself", "claude", {"claude", "--resume"}, -1, builtIn(), QStringLiteral("claude")},
        {"claude under node", "node", {"node", "/usr/local/bin/claude"}, -1, builtIn(), QStringLiteral("claude")},
        {"a native-messaging host", "node", {"node", "/usr/local/bin/claude", "--chrome-native-host"}, -1, builtIn(),
         std::nullopt},
        {"a versioned binary", "2.0.14", {"/Users/me/.local/share/claude/versions/2.0.14"}, -1, builtIn(),
         QStringLiteral("claude")},
        {"npm's own script", "node", {"npm-cli.js", "run", "build"}, 50, builtIn(), std::nullopt},
        {"npm run build, busy", "npm", {"npm", "run", "build"}, 5.0, builtIn(), QStringLiteral("npm run build")},
        {"npm run build, idle", "npm", {"npm", "run", "build"}, 4.9, builtIn(), std::nullopt},
        {"a build on its first scan", "cargo", {"cargo", "build"}, -1, builtIn(), std::nullopt},
        {"not a number", "cargo", {"cargo", "build"}, std::nan(""), builtIn(), std::nullopt},
        {"go beats go build", "go", {"go", "build", "./..."}, 5, builtIn(), QStringLiteral("go")},
        {"gopls is not go", "gopls", {"gopls"}, 50, builtIn(), std::nullopt},
        {"custom inside a word", "python3", {"python3", "run-my-scripts.py"}, -1, custom, QStringLiteral("my-script")},
        {"no rules", "claude", {"claude"}, -1, {}, std::nullopt},
    };
    for (const Case &c : cases) {
        const auto w = WorkloadMatcher::match(42, c.process, c.argv, c.cpu, c.rules);
        EXPECT_EQ(w ? std::optional<QString>(w->label) : std::nullopt, c.label) << c.name;
        if (w) {
            EXPECT_EQ(w->pid, 42);
            EXPECT_EQ(w->cpu, -1);
        }
    }
    const auto agent = WorkloadMatcher::match(1, QStringLiteral("claude"), {QStringLiteral("claude")}, -1, builtIn());
    EXPECT_EQ(agent->kind, WorkloadKind::agent);

    // Rules that are not valid never match.
    const QList<WorkloadRule> broken{{WorkloadKind::custom, QStringLiteral("  "), 0},
                                     {WorkloadKind::custom, QStringLiteral("a\tb"), 0}};
    EXPECT_FALSE(WorkloadMatcher::match(1, QStringLiteral("x"), {QStringLiteral("a\tb  ")}, -1, broken));
}

TEST(WorkloadMatcher, WorkloadsDifferingOnlyInCpuAreEqual)
{
    Workload a{1, QStringLiteral("claude"), WorkloadKind::agent, QStringLiteral("/src"), std::nullopt, 3};
    Workload b = a;
    b.cpu = 90;
    EXPECT_EQ(a, b);
    b.cwd.reset();
    EXPECT_NE(a, b);
}

} // namespace
} // namespace quendle
