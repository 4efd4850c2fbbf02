#include "WembrelCore/keepawake/WorkloadMatcher.h"

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace quendle {

const QList<WorkloadRule> &WorkloadMatcher::defaultRules()
{
    static const QList<WorkloadRule> rules = [] {
        QList<WorkloadRule> out;
        for (const char *agent : {"claude", "codex", "aider", "opencode", "gemini", "cursor-agent", "ollama",
                                  "llama-server", "goose", "amp"})
            out.append(WorkloadRule{WorkloadKind::agent, QString::fromLatin1(agent), 0});
        for (const char *build :
             {"xcodebuild", "swift-build", "swift-frontend", "cargo", "rustc", "gradle", "java-gradle", "kotlinc", "go",
              "clang", "make", "ninja", "cmake", "npm run build", "pnpm build", "pnpm run build", "yarn build",
              "bun run build", "docker build", "docker buildx", "go build", "tsc"})
            out.append(WorkloadRule{WorkloadKind::build, QString::fromLatin1(build), 5.0});
        return out;
    }();
    return rules;
}

const QSet<QString> &WorkloadMatcher::notAgentArguments()
{
    static const QSet<QString> arguments{u"--chrome-native-host"_s};
    return arguments;
}

const QSet<QString> &WorkloadMatcher::launcherNames()
{
    static const QSet<QString> names{u"node"_s, u"bun"_s,  u"deno"_s, u"ruby"_s, u"java"_s, u"npm"_s,
                                     u"pnpm"_s, u"yarn"_s, u"npx"_s,  u"sh"_s,   u"bash"_s, u"zsh"_s};
    return names;
}

QStringList WorkloadMatcher::pathNames(const QString &word)
{
    const QStringList parts = word.toLower().split(u'/', Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return {};
    QStringList names{parts.last()};
    const qsizetype versions = parts.lastIndexOf(u"versions"_s);
    if (versions > 0 && versions >= parts.size() - 3)
        names.append(parts[versions - 1]);
    return names;
}

std::optional<Workload> WorkloadMatcher::match(qint32 pid, const QString &name, const QStringList &argv, double cpu,
                                               const QList<WorkloadRule> &rules)
{
    QStringList words = argv.mid(0, 2);
    for (qsizetype i = 1; i < argv.size(); ++i) {
        if (!argv[i].startsWith(u'-')) {
            words.append(argv[i]);
            break;
        }
    }
    QSet<QString> tokens{name.toLower()};
    for (const QString &w : words) {
        for (const QString &n : pathNames(w))
            tokens.insert(n);
    }
    const QString commandLine = argv.join(u' ').toLower();
    bool nativeHost = false;
    if (argv.size() >= 2) {
        for (qsizetype i = 1; i < argv.size(); ++i)
            nativeHost = nativeHost || notAgentArguments().contains(argv[i].toLower());
    }

    for (const WorkloadRule &rule : rules) {
        // An unmeasured process (-1, NaN) fails every positive minimum.
        if (rule.minCPU > 0 && !(cpu >= rule.minCPU))
            continue;
        if (!rule.isValid())
            continue;
        if (rule.kind == WorkloadKind::agent && nativeHost)
            continue;
        const QString text = rule.match.toLower();
        const bool byToken = rule.kind != WorkloadKind::custom && !rule.match.contains(u' ');
        if (byToken ? tokens.contains(text) : commandLine.contains(text))
            return Workload{pid, rule.match, rule.kind, std::nullopt, std::nullopt, -1};
    }
    return std::nullopt;
}

} // namespace quendle
