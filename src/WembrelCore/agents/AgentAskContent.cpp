#include "WembrelCore/agents/AgentAsk.h"

#include "WembrelCore/agents/ClaudeAskHook.h"
#include "WembrelCore/agents/CommandRisk.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace quendle {

namespace {

const QChar askContentEllipsis(0x2026);
const QString askContentMinus = QString(QChar(0x2212));

bool askContentIsNewline(QChar c)
{
    const char16_t u = c.unicode();
    return u == '\n' || u == '\r' || u == 0x0B || u == 0x0C || u == 0x85 || u == 0x2028 || u == 0x2029;
}

// Lines split at every kind of newline, empty ones dropped.
QStringList askContentLines(const QString &text)
{
    QStringList lines;
    QString current;
    for (const QChar c : text) {
        if (askContentIsNewline(c)) {
            if (!current.isEmpty())
                lines.append(current);
            current.clear();
        } else {
            current.append(c);
        }
    }
    if (!current.isEmpty())
        lines.append(current);
    return lines;
}

QString askContentString(const QJsonObject &object, const QString &key)
{
    const QJsonValue value = object.value(key);
    return value.isString() ? value.toString() : QString();
}

QList<QJsonObject> askContentObjects(const QJsonValue &value)
{
    QList<QJsonObject> out;
    if (!value.isArray())
        return out;
    for (const QJsonValue &entry : value.toArray()) {
        if (!entry.isObject())
            return {};
        out.append(entry.toObject());
    }
    return out;
}

// Split at line feeds keeping empty lines; an empty text has no lines at all.
QStringList askContentFeedLines(const QString &text)
{
    if (text.isEmpty())
        return {};
    return text.split(QLatin1Char('\n'));
}

QList<DiffLine> askContentCut(QList<DiffLine> lines)
{
    if (lines.size() <= AgentAskContent::maxLines)
        return lines;
    const qsizetype total = lines.size();
    const int kept = AgentAskContent::maxLines - 1;
    lines.resize(kept);
    lines.append(DiffLine(DiffLine::Kind::more, QString::number(total - kept) + QStringLiteral(" more lines")));
    return lines;
}

QString askContentLastComponent(const QString &path)
{
    QString trimmed = path;
    while (trimmed.size() > 1 && trimmed.endsWith(QLatin1Char('/')))
        trimmed.chop(1);
    const qsizetype slash = trimmed.lastIndexOf(QLatin1Char('/'));
    return slash < 0 || trimmed.size() == 1 ? trimmed : trimmed.mid(slash + 1);
}

QString askContentCounts(const QString &name, qint64 added, qint64 removed)
{
    return name + QStringLiteral(" +") + QString::number(added) + QLatin1Char(' ') + askContentMinus
           + QString::number(removed);
}

QString askContentDisplayName(const QString &tool)
{
    if (!tool.startsWith(QStringLiteral("mcp__")))
        return tool;
    return tool.split(QLatin1Char('_'), Qt::SkipEmptyParts).join(QStringLiteral(" \u00B7 "));
}

QString askContentValueText(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double:
        return QString::number(value.toDouble(), 'g', 15);
    case QJsonValue::Array:
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    default:
        return QStringLiteral("null");
    }
}

QString askContentOtherText(const QJsonObject &input)
{
    QStringList keys = input.keys();
    std::sort(keys.begin(), keys.end());
    QStringList lines;
    for (const QString &key : keys) {
        if (lines.size() == 3)
            break;
        lines.append(key + QStringLiteral(": ") + AgentAskContent::firstLine(askContentValueText(input.value(key))));
    }
    return lines.join(QLatin1Char('\n'));
}

AskQuestion askContentQuestion(const QJsonObject &object)
{
    AskQuestion q;
    q.question = askContentString(object, QStringLiteral("question"));
    q.header = askContentString(object, QStringLiteral("header"));
    const QList<QJsonObject> options = askContentObjects(object.value(QStringLiteral("options")));
    for (qsizetype i = 0; i < options.size() && i < 6; ++i) {
        AskOption option{askContentString(options[i], QStringLiteral("label")),
                         askContentString(options[i], QStringLiteral("description"))};
        if (!option.label.isEmpty())
            q.options.append(option);
    }
    const QJsonValue multi = object.value(QStringLiteral("multiSelect"));
    q.multi = multi.isBool() && multi.toBool();
    return q;
}

std::optional<QString> askContentSessionLabel(const AgentAskRequest &request)
{
    if (!request.suggestions)
        return std::nullopt;
    const QJsonDocument doc = QJsonDocument::fromJson(request.suggestions->toUtf8());
    if (!doc.isArray())
        return std::nullopt;
    const QJsonArray list = doc.array();
    for (const QJsonValue &entry : list) {
        if (!entry.isObject())
            return std::nullopt;
    }
    const std::optional<QJsonObject> suggestion = ClaudeAskHook::sessionSuggestion(list);
    if (!suggestion)
        return std::nullopt;
    if (suggestion->value(QStringLiteral("type")).toString() == QStringLiteral("setMode"))
        return QStringLiteral("Allow edits this session");
    const QList<QJsonObject> rules = askContentObjects(suggestion->value(QStringLiteral("rules")));
    if (rules.isEmpty())
        return std::nullopt;
    QString content = askContentString(rules.first(), QStringLiteral("ruleContent"));
    content.remove(QStringLiteral(":*"));
    content.remove(QStringLiteral(" *"));
    if (!content.isEmpty() && content.size() <= 40)
        return QStringLiteral("Allow ") + content + QStringLiteral(" this session");
    const QJsonValue toolName = rules.first().value(QStringLiteral("toolName"));
    const QString name = toolName.isString() ? toolName.toString() : request.tool;
    return QStringLiteral("Allow ") + name + QStringLiteral(" this session");
}

// Edits outside the working folder are flagged; unknown folders are not assessed.
void askContentInsideCheck(AgentAskContent &content, const QString &path, const QString &cwd)
{
    if (path.isEmpty() || cwd.isEmpty())
        return;
    content.assessed = true;
    if (!CommandRisk::inside(path, cwd))
        content.risk = QStringLiteral("Outside the project");
}

const QSet<QString> &askContentPlanExtensions()
{
    static const QSet<QString> extensions = [] {
        QSet<QString> set;
        for (const char *ext : {"swift", "ts",   "tsx", "js",   "jsx",   "mjs",  "json", "md",  "py",  "go",
                                "rs",    "rb",   "java", "kt",  "css",   "scss", "html", "yml", "yaml", "toml",
                                "sh",    "sql",  "c",   "h",    "m",     "mm",   "cpp",  "txt", "xml", "plist",
                                "vue",   "svelte", "php", "env", "lock", "gradle", "dart", "ex", "cs"})
            set.insert(QString::fromLatin1(ext));
        return set;
    }();
    return extensions;
}

QStringList askContentSteps(const QStringList &lines, const QRegularExpression &marker)
{
    QStringList steps;
    for (const QString &line : lines) {
        const QRegularExpressionMatch match = marker.match(line);
        if (!match.hasMatch())
            continue;
        QString step = line.mid(match.capturedEnd());
        step.remove(QStringLiteral("**"));
        step.remove(QLatin1Char('`'));
        step = step.trimmed();
        if (!step.isEmpty())
            steps.append(step);
        if (steps.size() == PlanOutline::maxSteps)
            break;
    }
    return steps;
}

} // namespace

QString AgentAskContent::firstLine(const QString &text)
{
    const QStringList lines = askContentLines(text);
    QString line = lines.isEmpty() ? QString() : lines.first();
    if (line.size() > 120)
        line = line.left(119) + askContentEllipsis;
    if (text.contains(QLatin1Char('\n')) && !line.endsWith(askContentEllipsis))
        line += QStringLiteral(" ") + askContentEllipsis;
    return line;
}

AgentAskContent::Diff AgentAskContent::editDiff(const QString &tool, const QJsonObject &input)
{
    QList<std::pair<QString, QString>> pairs;
    if (tool == QStringLiteral("Write")) {
        pairs.append({QString(), askContentString(input, QStringLiteral("content"))});
    } else if (tool == QStringLiteral("MultiEdit")) {
        for (const QJsonObject &edit : askContentObjects(input.value(QStringLiteral("edits"))))
            pairs.append({askContentString(edit, QStringLiteral("old_string")),
                          askContentString(edit, QStringLiteral("new_string"))});
    } else if (tool == QStringLiteral("NotebookEdit")) {
        pairs.append({QString(), askContentString(input, QStringLiteral("new_source"))});
    } else {
        pairs.append({askContentString(input, QStringLiteral("old_string")),
                      askContentString(input, QStringLiteral("new_string"))});
    }

    Diff diff;
    QList<DiffLine> lines;
    for (const auto &pair : pairs) {
        const QStringList olds = askContentFeedLines(pair.first);
        const QStringList news = askContentFeedLines(pair.second);
        qsizetype prefix = 0;
        while (prefix < olds.size() && prefix < news.size() && olds[prefix] == news[prefix])
            ++prefix;
        qsizetype suffix = 0;
        const qsizetype room = std::min(olds.size() - prefix, news.size() - prefix);
        while (suffix < room && olds[olds.size() - 1 - suffix] == news[news.size() - 1 - suffix])
            ++suffix;
        if (prefix > 0)
            lines.append(DiffLine(DiffLine::Kind::context, olds[prefix - 1]));
        for (qsizetype i = prefix; i < olds.size() - suffix; ++i)
            lines.append(DiffLine(DiffLine::Kind::remove, olds[i]));
        for (qsizetype i = prefix; i < news.size() - suffix; ++i)
            lines.append(DiffLine(DiffLine::Kind::add, news[i]));
        if (suffix > 0)
            lines.append(DiffLine(DiffLine::Kind::context, olds[olds.size() - suffix]));
        diff.removed += olds.size() - suffix - prefix;
        diff.added += news.size() - suffix - prefix;
    }
    diff.lines = askContentCut(std::move(lines));
    return diff;
}

AgentAskContent::Patch AgentAskContent::patchDiff(const QString &patch)
{
    static const QRegularExpression header(QStringLiteral("^\\*\\*\\* (Update|Add|Delete) File: "));
    Patch result;
    QList<DiffLine> lines;
    for (const QString &line : patch.split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch match = header.match(line);
        if (match.hasMatch()) {
            ++result.files;
            if (result.path.isEmpty())
                result.path = line.mid(match.capturedEnd()).trimmed();
            continue;
        }
        if (result.files == 0 || line.isEmpty() || line.startsWith(QStringLiteral("***"))
            || line.startsWith(QStringLiteral("@@")))
            continue;
        const QChar first = line.front();
        DiffLine::Kind kind;
        if (first == QLatin1Char('+')) {
            kind = DiffLine::Kind::add;
            ++result.added;
        } else if (first == QLatin1Char('-')) {
            kind = DiffLine::Kind::remove;
            ++result.removed;
        } else if (first == QLatin1Char(' ')) {
            kind = DiffLine::Kind::context;
        } else {
            continue;
        }
        if (result.files == 1)
            lines.append(DiffLine(kind, line.mid(1)));
    }
    result.lines = askContentCut(std::move(lines));
    return result;
}

std::optional<QString> AgentAskContent::planTitle(const QString &plan)
{
    for (const QString &raw : askContentLines(plan)) {
        qsizetype start = 0;
        qsizetype end = raw.size();
        const auto trimmable = [](QChar c) { return c == QLatin1Char('#') || c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
        while (start < end && trimmable(raw[start]))
            ++start;
        while (end > start && trimmable(raw[end - 1]))
            --end;
        if (start == end)
            continue;
        QString title = raw.mid(start, end - start);
        if (title.size() > 80)
            title = title.left(79) + askContentEllipsis;
        return title;
    }
    return std::nullopt;
}

PlanOutline PlanOutline::parse(const QString &plan)
{
    static const QRegularExpression numbered(QStringLiteral("^ {0,3}[0-9]{1,3}[.)] +"));
    static const QRegularExpression bullet(QStringLiteral("^ {0,1}[-*+] +"));
    static const QRegularExpression quoted(QStringLiteral("`([^`\\s]{2,200})`"));
    static const QRegularExpression pathLike(QStringLiteral("^[~./A-Za-z0-9_@-][A-Za-z0-9_./@+-]*$"));
    static const QRegularExpression dotFile(QStringLiteral("^\\.[A-Za-z]"));

    PlanOutline outline;
    const QStringList lines = plan.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    outline.steps = askContentSteps(lines, numbered);
    if (outline.steps.isEmpty())
        outline.steps = askContentSteps(lines, bullet);

    QRegularExpressionMatchIterator it = quoted.globalMatch(plan);
    while (it.hasNext() && outline.files.size() < maxFiles) {
        const QString candidate = it.next().captured(1);
        if (candidate.contains(QStringLiteral("://")) || !pathLike.match(candidate).hasMatch())
            continue;
        bool take = candidate.contains(QLatin1Char('/')) || dotFile.match(candidate).hasMatch();
        if (!take) {
            const qsizetype dot = candidate.lastIndexOf(QLatin1Char('.'));
            take = dot > 0 && askContentPlanExtensions().contains(candidate.mid(dot + 1).toLower());
        }
        if (take && !outline.files.contains(candidate))
            outline.files.append(candidate);
    }
    return outline;
}

AgentAskContent AgentAskContent::make(const AgentAskRequest &request)
{
    const QJsonDocument doc = QJsonDocument::fromJson(request.input.toUtf8());
    const QJsonObject input = doc.isObject() ? doc.object() : QJsonObject();
    AgentAskContent content;

    if (request.kind == AgentAskKind::question) {
        Questions questions;
        const QList<QJsonObject> entries = askContentObjects(input.value(QStringLiteral("questions")));
        for (qsizetype i = 0; i < entries.size() && i < 4; ++i) {
            AskQuestion q = askContentQuestion(entries[i]);
            if (!q.question.isEmpty())
                questions.list.append(q);
        }
        if (questions.list.isEmpty()) {
            content.title = QStringLiteral("Claude has a question");
        } else {
            const AskQuestion &first = questions.list.first();
            content.title = first.question;
            QStringList labels;
            for (qsizetype i = 0; i < first.options.size() && i < 3; ++i)
                labels.append(first.options[i].label);
            content.line = labels.join(QStringLiteral(" / "));
        }
        content.body = questions;
        return content;
    }

    if (request.kind == AgentAskKind::plan) {
        const QString plan = askContentString(input, QStringLiteral("plan"));
        content.title = QStringLiteral("Approve the plan?");
        content.line = planTitle(plan).value_or(QStringLiteral("Plan ready"));
        content.body = Plan{plan.left(maxPlanChars), PlanOutline::parse(plan)};
        return content;
    }

    const QString &tool = request.tool;
    if (tool == QStringLiteral("Bash")) {
        const QString command = askContentString(input, QStringLiteral("command"));
        const QString description = askContentString(input, QStringLiteral("description"));
        content.title = QStringLiteral("Run a command?");
        content.line = firstLine(command);
        content.body = Command{command, description.isEmpty() ? std::nullopt : std::optional<QString>(description)};
        content.risk = CommandRisk::label(command);
        content.assessed = true;
    } else if (tool == QStringLiteral("Edit") || tool == QStringLiteral("MultiEdit") || tool == QStringLiteral("Write")
               || tool == QStringLiteral("NotebookEdit")) {
        QString path = askContentString(input, QStringLiteral("file_path"));
        if (path.isEmpty())
            path = askContentString(input, QStringLiteral("notebook_path"));
        const QString name = askContentLastComponent(path);
        const Diff diff = editDiff(tool, input);
        content.title = (tool == QStringLiteral("Write") ? QStringLiteral("Create ") : QStringLiteral("Edit ")) + name
                        + QLatin1Char('?');
        content.line = askContentCounts(name, diff.added, diff.removed);
        content.body = Edit{path, diff.lines, diff.added, diff.removed};
        askContentInsideCheck(content, path, request.cwd);
    } else if (tool == QStringLiteral("apply_patch")) {
        const Patch patch = patchDiff(askContentString(input, QStringLiteral("command")));
        const QString name = askContentLastComponent(patch.path);
        QString titled = name;
        if (!name.isEmpty() && patch.files >= 2)
            titled += QStringLiteral(" and ") + QString::number(patch.files - 1) + QStringLiteral(" more");
        content.title =
            name.isEmpty() ? QStringLiteral("Apply a patch?") : QStringLiteral("Edit ") + titled + QLatin1Char('?');
        content.line = askContentCounts(name, patch.added, patch.removed);
        content.body = Edit{patch.path, patch.lines, patch.added, patch.removed};
        QString resolved = patch.path;
        if (!resolved.isEmpty() && !resolved.startsWith(QLatin1Char('/')) && !request.cwd.isEmpty())
            resolved = request.cwd + QLatin1Char('/') + resolved;
        askContentInsideCheck(content, resolved, request.cwd);
    } else if (tool == QStringLiteral("WebFetch")) {
        const QString url = askContentString(input, QStringLiteral("url"));
        content.title = QStringLiteral("Open a web page?");
        content.line = url;
        content.body = Fetch{url};
    } else {
        const QString name = askContentDisplayName(tool);
        content.title = QStringLiteral("Use ") + name + QLatin1Char('?');
        content.line = name;
        content.body = Other{askContentOtherText(input)};
    }
    if (!content.risk)
        content.sessionLabel = askContentSessionLabel(request);
    return content;
}

void AgentAskLockout::show(const std::optional<QString> &card, double at)
{
    if (card == id)
        return;
    id = card;
    since = at;
}

bool AgentAskLockout::allows(const QString &card, double at) const
{
    return id && *id == card && at - since >= seconds;
}

} // namespace quendle
