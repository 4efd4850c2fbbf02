#include "WembrelCore/agents/CommandStep.h"

#include <QSet>

namespace quendle::CommandStep {

namespace {

const QSet<QString> &cmdWrappers()
{
    static const QSet<QString> set{"sudo", "env", "time", "nohup", "nice", "command", "exec", "caffeinate", "timeout"};
    return set;
}

QString cmdLastComponent(const QString &word)
{
    qsizetype end = word.size();
    while (end > 1 && word.at(end - 1) == QLatin1Char('/'))
        --end;
    const QString trimmed = word.left(end);
    if (trimmed == QLatin1String("/"))
        return trimmed;
    return trimmed.mid(trimmed.lastIndexOf(QLatin1Char('/')) + 1);
}

bool cmdToolNameOk(const QString &name)
{
    if (name.isEmpty() || name.size() > 24 || !(name.at(0) >= QLatin1Char('a') && name.at(0) <= QLatin1Char('z')))
        return false;
    for (const QChar c : name) {
        const bool ok = (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            || c == QLatin1Char('.') || c == QLatin1Char('_') || c == QLatin1Char('+') || c == QLatin1Char('-');
        if (!ok)
            return false;
    }
    return true;
}

bool cmdIn(const QString &word, std::initializer_list<const char *> list)
{
    for (const char *item : list) {
        if (word == QLatin1String(item))
            return true;
    }
    return false;
}

Classification cmdDecide(const QString &tool, const QStringList &args)
{
    using K = AgentStepKind;
    const QString first = args.value(0);
    const QString second = args.value(1);
    const std::optional<QString> subject = cmdToolNameOk(tool) ? std::optional<QString>(tool) : std::nullopt;
    const Classification plain{K::command, subject};
    auto kind = [](K k) { return Classification{k, std::nullopt}; };

    if (cmdIn(tool, {"pytest", "jest", "vitest", "mocha", "rspec", "phpunit", "ctest", "tox", "nox", "karma", "ava",
                     "playwright", "cypress"}))
        return kind(K::test);
    if (cmdIn(tool, {"make", "gmake", "just", "task", "rake"})) {
        if (first.startsWith(QLatin1String("test")) || first == QLatin1String("check") || first.endsWith(QLatin1String("test")))
            return kind(K::test);
        if (first.isEmpty() || first.startsWith(QLatin1String("build")) || cmdIn(first, {"all", "app", "release"}))
            return kind(K::build);
        return plain;
    }
    if (cmdIn(tool, {"swift", "cargo", "go", "deno", "mix", "dotnet", "gradle", "gradlew", "mvn", "mvnw", "zig", "rails",
                     "xcodebuild", "bazel"})) {
        if (first == QLatin1String("test") || second == QLatin1String("test"))
            return kind(K::test);
        if (first == QLatin1String("build") || tool == QLatin1String("xcodebuild") || cmdIn(first, {"compile", "package"}))
            return kind(K::build);
        if (cmdIn(first, {"add", "get", "install", "fetch", "restore"}))
            return kind(K::install);
        return plain;
    }
    if (cmdIn(tool, {"npm", "yarn", "pnpm", "bun"})) {
        const QString script = first == QLatin1String("run") ? second : first;
        if (script.startsWith(QLatin1String("test")) || script == QLatin1String("t") || script.startsWith(QLatin1String("e2e")))
            return kind(K::test);
        if (script.startsWith(QLatin1String("build")))
            return kind(K::build);
        if (cmdIn(first, {"install", "i", "ci", "add"}) || (tool == QLatin1String("yarn") && first.isEmpty()))
            return kind(K::install);
        return plain;
    }
    if (cmdIn(tool, {"pip", "pip3", "brew", "gem", "apt", "apt-get", "port"}))
        return cmdIn(first, {"install", "add", "upgrade", "reinstall"}) ? kind(K::install) : plain;
    if (cmdIn(tool, {"uv", "poetry"})) {
        if (cmdIn(first, {"add", "install", "sync", "lock"}) || (first == QLatin1String("pip") && second == QLatin1String("install")))
            return kind(K::install);
        return plain;
    }
    if (cmdIn(tool, {"tsc", "webpack", "esbuild", "rollup", "vite", "next", "nuxt", "astro"})) {
        if (first == QLatin1String("build") || cmdIn(tool, {"tsc", "esbuild", "rollup"}))
            return kind(K::build);
        return plain;
    }
    if (cmdIn(tool, {"git", "gh"}))
        return {K::git, tool};
    return plain;
}

bool cmdIsSpace(QChar c)
{
    // White space other than line breaks; the line feed already split the pieces.
    return c.isSpace() && c != QLatin1Char('\n') && c != QLatin1Char('\r') && c != QChar(0x0B) && c != QChar(0x0C)
        && c != QChar(0x85) && c != QChar(0x2028) && c != QChar(0x2029);
}

} // namespace

QStringList splitPieces(const QString &text)
{
    QStringList pieces;
    QString current;
    auto flush = [&] {
        qsizetype b = 0, e = current.size();
        while (b < e && cmdIsSpace(current.at(b)))
            ++b;
        while (e > b && cmdIsSpace(current.at(e - 1)))
            --e;
        pieces.append(current.mid(b, e - b));
        current.clear();
    };
    for (const QChar c : text) {
        if (c == QLatin1Char('&') || c == QLatin1Char(';') || c == QLatin1Char('|') || c == QLatin1Char('\n'))
            flush();
        else
            current.append(c);
    }
    flush();
    return pieces;
}

QStringList splitWords(const QString &piece)
{
    QStringList words;
    QString word;
    QChar quote;
    for (const QChar c : piece) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            else
                word.append(c);
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
        } else if (c == QLatin1Char(' ') || c == QLatin1Char('\t')) {
            if (!word.isEmpty())
                words.append(word);
            word.clear();
        } else {
            word.append(c);
        }
    }
    if (!word.isEmpty())
        words.append(word);
    return words;
}

Classification classify(const QString &command)
{
    for (const QString &piece : splitPieces(command)) {
        const QStringList words = splitWords(piece);
        if (words.isEmpty() || words.first() == QLatin1String("cd") || words.first() == QLatin1String("pushd"))
            continue;
        return classify(words);
    }
    return classify(QStringList());
}

Classification classify(const QStringList &words)
{
    const Classification none{AgentStepKind::command, std::nullopt};
    qsizetype i = 0;
    while (i < words.size() && words.at(i).contains(QLatin1Char('='))
           && !words.at(i).startsWith(QLatin1Char('-')) && !words.at(i).startsWith(QLatin1Char('/')))
        ++i;
    if (i >= words.size())
        return none;

    bool option = false;
    qsizetype program = -1;
    for (; i < words.size(); ++i) {
        const QString &word = words.at(i);
        if (cmdWrappers().contains(cmdLastComponent(word))) {
            if (word.startsWith(QLatin1Char('-')))
                option = true;
            continue;
        }
        if (word.startsWith(QLatin1Char('-'))) {
            option = true;
            continue;
        }
        program = i;
        break;
    }
    if (program < 0)
        return none;
    if (option) {
        const Classification again = classify(words.mid(program));
        return again.kind == AgentStepKind::command ? none : again;
    }

    QString tool = cmdLastComponent(words.at(program));
    QStringList args;
    for (qsizetype k = program + 1; k < words.size(); ++k) {
        if (!words.at(k).startsWith(QLatin1Char('-')))
            args.append(words.at(k));
    }
    if (cmdIn(tool, {"npx", "bunx", "pnpx"}) && !args.isEmpty())
        tool = cmdLastComponent(args.takeFirst());
    if (cmdIn(tool, {"python", "python3"}) && program + 1 < words.size() && words.at(program + 1) == QLatin1String("-m")
        && program + 2 < words.size()) {
        tool = cmdLastComponent(words.at(program + 2));
        args = words.mid(program + 3);
    }
    if (cmdIn(tool, {"uv", "poetry", "pipenv", "bundle", "pdm", "hatch", "rye"}) && args.size() >= 2
        && cmdIn(args.first(), {"run", "exec"})) {
        tool = cmdLastComponent(args.at(1));
        args = args.mid(2);
    }
    return cmdDecide(tool, args);
}

} // namespace quendle::CommandStep

namespace quendle::StepFile {

std::optional<QString> baseName(const std::optional<QString> &path)
{
    if (!path || path->isEmpty())
        return std::nullopt;
    qsizetype end = path->size();
    while (end > 1 && path->at(end - 1) == QLatin1Char('/'))
        --end;
    const QString trimmed = path->left(end);
    const QString name = trimmed == QLatin1String("/") ? trimmed : trimmed.mid(trimmed.lastIndexOf(QLatin1Char('/')) + 1);
    if (name.isEmpty() || name == QLatin1String("/") || name.size() > 60)
        return std::nullopt;
    for (const QChar c : name) {
        const auto category = c.category();
        if (category == QChar::Other_Control || category == QChar::Other_Format)
            return std::nullopt;
    }
    return name;
}

} // namespace quendle::StepFile
