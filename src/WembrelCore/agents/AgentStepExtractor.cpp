#include "WembrelCore/agents/AgentStepExtractor.h"

#include "WembrelCore/agents/CommandStep.h"
#include "WembrelCore/agents/JSONLTailer.h"
#include "WembrelCore/agents/SimdLine.h"
#include "WembrelCore/agents/TranscriptTimestamp.h"

#include <QRegularExpression>
#include <QSet>

namespace quendle::AgentStepExtractor {

namespace {

namespace od = simdjson::ondemand;
using SimdLine::Got;

constexpr int kStepIdMax = 64;
constexpr int kStepResultIds = 16;
constexpr int kStepBlocks = 64;
constexpr int kStepCommandMax = 400;
constexpr int kStepPatchFiles = 8;

struct StepClaudeBlock {
    std::optional<QString> type, id, name;
    bool hasInput = false;
    std::optional<QString> filePath, notebookPath, command;
};

struct StepClaudeLine {
    std::optional<QString> type, timestamp;
    bool hasMessage = false;
    std::optional<QString> model;
    bool hasUsage = false;
    std::optional<qint64> input, cacheCreation, cacheRead;
    QList<StepClaudeBlock> blocks;
};

// Lenient fields read a value of the wrong type as none; a broken document still fails later.
template <typename T>
void stepLenient(Got got, std::optional<T> &out)
{
    if (got != Got::ok)
        out.reset();
}

bool stepClaudeInput(od::object object, StepClaudeBlock &block)
{
    return SimdLine::fields(object, [&](std::string_view key, od::value v) {
        if (key == "file_path")
            stepLenient(SimdLine::text(v, block.filePath), block.filePath);
        else if (key == "notebook_path")
            stepLenient(SimdLine::text(v, block.notebookPath), block.notebookPath);
        else if (key == "command")
            stepLenient(SimdLine::text(v, block.command), block.command);
        return true;
    });
}

bool stepClaudeBlock(od::object object, StepClaudeBlock &block)
{
    return SimdLine::fields(object, [&](std::string_view key, od::value v) {
        if (key == "type") {
            stepLenient(SimdLine::text(v, block.type), block.type);
        } else if (key == "id") {
            stepLenient(SimdLine::text(v, block.id), block.id);
        } else if (key == "name") {
            stepLenient(SimdLine::text(v, block.name), block.name);
        } else if (key == "input") {
            od::object inner;
            block.filePath.reset();
            block.notebookPath.reset();
            block.command.reset();
            // Unlike the line's own keys, an input of the wrong type is no input at all.
            block.hasInput = SimdLine::object(v, inner) == Got::ok;
            if (block.hasInput && !stepClaudeInput(inner, block))
                return false;
        }
        return true;
    });
}

bool stepClaudeContent(od::value value, StepClaudeLine &line)
{
    line.blocks.clear();
    od::json_type type;
    if (value.type().get(type))
        return false;
    if (type != od::json_type::array)
        return true;
    od::array array;
    if (value.get_array().get(array))
        return false;
    for (auto element : array) {
        od::value v;
        if (std::move(element).get(v))
            return false;
        if (line.blocks.size() >= kStepBlocks)
            continue; // later elements are skipped unread
        od::object object;
        if (SimdLine::object(v, object) != Got::ok)
            continue;
        StepClaudeBlock block;
        if (!stepClaudeBlock(object, block))
            return false;
        line.blocks.append(block);
    }
    return true;
}

bool stepClaudeMessage(od::object object, StepClaudeLine &line)
{
    return SimdLine::fields(object, [&](std::string_view key, od::value v) {
        if (key == "model")
            return SimdLine::strict(SimdLine::text(v, line.model));
        if (key == "usage") {
            line.input.reset();
            line.cacheCreation.reset();
            line.cacheRead.reset();
            return SimdLine::nested(v, line.hasUsage, [&](od::object inner) {
                return SimdLine::counts(inner, {{"input_tokens", line.input},
                                                {"cache_creation_input_tokens", line.cacheCreation},
                                                {"cache_read_input_tokens", line.cacheRead}});
            });
        }
        if (key == "content")
            return stepClaudeContent(v, line);
        return true;
    });
}

bool stepClaudeDecode(QByteArrayView data, StepClaudeLine &line)
{
    return SimdLine::line(data, [&](std::string_view key, od::value v) {
        if (const auto read = SimdLine::texts(key, v, {{"type", line.type}, {"timestamp", line.timestamp}}))
            return *read;
        if (key == "message") {
            StepClaudeLine fresh;
            fresh.type = line.type;
            fresh.timestamp = line.timestamp;
            line = fresh;
            return SimdLine::nested(v, line.hasMessage, [&](od::object inner) { return stepClaudeMessage(inner, line); });
        }
        return true;
    });
}

// A text of 1 to 32 ASCII letters, digits, "_" or "-".
std::optional<QString> stepPlainName(const QString &text)
{
    if (text.isEmpty() || text.size() > 32)
        return std::nullopt;
    for (const QChar c : text) {
        const ushort u = c.unicode();
        const bool ok = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_' || u == '-';
        if (!ok)
            return std::nullopt;
    }
    return text;
}

bool stepIn(const QString &word, std::initializer_list<const char *> list)
{
    for (const char *item : list) {
        if (word == QLatin1String(item))
            return true;
    }
    return false;
}

CommandStep::Classification stepClaudeTool(const StepClaudeBlock &block)
{
    using K = AgentStepKind;
    const QString name = block.name.value_or(QString());
    const auto fileOrNotebook = [&] {
        return StepFile::baseName(block.filePath ? block.filePath : block.notebookPath);
    };
    if (stepIn(name, {"Edit", "MultiEdit", "NotebookEdit"}))
        return {K::edit, fileOrNotebook()};
    if (name == QLatin1String("Write"))
        return {K::write, StepFile::baseName(block.filePath)};
    if (stepIn(name, {"Read", "NotebookRead"}))
        return {K::read, fileOrNotebook()};
    if (stepIn(name, {"Grep", "Glob", "LS", "ToolSearch"}))
        return {K::search, std::nullopt};
    if (stepIn(name, {"Bash", "BashOutput", "PowerShell"})) {
        if (!block.command)
            return {K::command, std::nullopt};
        return CommandStep::classify(block.command->left(kStepCommandMax));
    }
    if (stepIn(name, {"WebFetch", "WebSearch"}))
        return {K::web, std::nullopt};
    if (stepIn(name, {"Task", "Agent"}))
        return {K::agent, std::nullopt};
    if (stepIn(name, {"TodoWrite", "TaskCreate", "TaskUpdate", "ExitPlanMode"}))
        return {K::plan, std::nullopt};
    if (name.startsWith(QLatin1String("mcp__"))) {
        QString server = name.mid(5);
        const qsizetype cut = server.indexOf(QLatin1String("__"));
        if (cut >= 0)
            server.truncate(cut);
        server.replace(QLatin1Char('_'), QLatin1Char('-'));
        server.replace(QLatin1Char(' '), QLatin1Char('-'));
        return {K::tool, stepPlainName(server)};
    }
    return {K::tool, stepPlainName(name)};
}

// Tool results are read from the raw bytes: ids after "tool_use_id":" and one error flag for the line.
QList<Event> stepClaudeResults(QByteArrayView line)
{
    static const QByteArrayView idKey("\"tool_use_id\":\"");
    static const QByteArrayView errorKey("\"is_error\":true");
    QStringList ids;
    qsizetype from = 0;
    while (ids.size() < kStepResultIds) {
        const qsizetype at = line.indexOf(idKey, from);
        if (at < 0)
            break;
        const qsizetype start = at + idKey.size();
        qsizetype end = start;
        while (end < line.size() && end - start < kStepIdMax && line[end] != '"' && line[end] != '\\')
            ++end;
        from = end;
        if (end == start)
            continue;
        const QByteArrayView bytes = line.sliced(start, end - start);
        if (!QUtf8StringView(bytes).isValidUtf8())
            continue;
        ids.append(QString::fromUtf8(bytes));
    }
    if (ids.isEmpty())
        return {};
    return {Event::results(ids, JSONLTailer::contains(line, errorKey))};
}

// --- Codex ---

struct StepCodexLine {
    std::optional<QString> timestamp, type;
    bool hasPayload = false;
    std::optional<QString> payloadType, name, callId, arguments, input, role;
    bool hasAction = false;
    std::optional<QStringList> actionCommand;
    bool hasInfo = false;
    bool hasLastUsage = false;
    std::optional<qint64> lastInput, contextWindow;
};

Got stepWords(od::value v, std::optional<QStringList> &out)
{
    od::json_type type;
    if (const Got got = SimdLine::typed(v, type, out); got != Got::ok)
        return got;
    od::array array;
    if (type != od::json_type::array || v.get_array().get(array))
        return Got::wrongType;
    QStringList words;
    for (auto element : array) {
        od::value item;
        std::string_view s;
        if (std::move(element).get(item) || item.get_string().get(s))
            return Got::wrongType;
        words.append(QString::fromUtf8(s.data(), qsizetype(s.size())));
    }
    out = words;
    return Got::ok;
}

bool stepCodexInfo(od::object object, StepCodexLine &line)
{
    return SimdLine::fields(object, [&](std::string_view key, od::value v) {
        if (key == "last_token_usage") {
            line.lastInput.reset();
            return SimdLine::nested(v, line.hasLastUsage, [&](od::object inner) {
                return SimdLine::counts(inner, {{"input_tokens", line.lastInput}});
            });
        }
        if (key == "model_context_window")
            return SimdLine::strict(SimdLine::int64(v, line.contextWindow));
        return true;
    });
}

bool stepCodexPayload(od::object object, StepCodexLine &line)
{
    return SimdLine::fields(object, [&](std::string_view key, od::value v) {
        if (const auto read = SimdLine::texts(key, v, {{"type", line.payloadType},
                                                       {"name", line.name},
                                                       {"call_id", line.callId},
                                                       {"arguments", line.arguments},
                                                       {"input", line.input},
                                                       {"role", line.role}}))
            return *read;
        if (key == "action") {
            line.actionCommand.reset();
            return SimdLine::nested(v, line.hasAction, [&](od::object inner) {
                return SimdLine::fields(inner, [&](std::string_view innerKey, od::value command) {
                    return innerKey != "command" || SimdLine::strict(stepWords(command, line.actionCommand));
                });
            });
        }
        if (key == "info") {
            line.hasLastUsage = false;
            line.lastInput.reset();
            line.contextWindow.reset();
            return SimdLine::nested(v, line.hasInfo, [&](od::object inner) { return stepCodexInfo(inner, line); });
        }
        return true;
    });
}

bool stepCodexDecode(QByteArrayView data, StepCodexLine &line)
{
    return SimdLine::line(data, [&](std::string_view key, od::value v) {
        if (const auto read = SimdLine::texts(key, v, {{"timestamp", line.timestamp}, {"type", line.type}}))
            return *read;
        if (key == "payload") {
            StepCodexLine fresh;
            fresh.timestamp = line.timestamp;
            fresh.type = line.type;
            line = fresh;
            return SimdLine::nested(v, line.hasPayload, [&](od::object inner) { return stepCodexPayload(inner, line); });
        }
        return true;
    });
}

// The "arguments" text of a shell tool: {"command": [words] or "text", "cmd": "text"}.
struct StepShellArgs {
    std::optional<QStringList> words;
    std::optional<QString> line;
    std::optional<QString> cmd;
};

std::optional<StepShellArgs> stepShellArgs(const QString &arguments)
{
    StepShellArgs args;
    const bool read = SimdLine::line(arguments.toUtf8(), [&](std::string_view key, od::value v) {
        if (key == "command") {
            od::json_type type;
            if (v.type().get(type))
                return false;
            args.words.reset();
            args.line.reset();
            if (type == od::json_type::null)
                return true;
            if (type == od::json_type::array)
                return stepWords(v, args.words) == Got::ok;
            if (type == od::json_type::string)
                return SimdLine::text(v, args.line) == Got::ok;
            return false;
        }
        if (key == "cmd")
            return SimdLine::strict(SimdLine::text(v, args.cmd));
        return true;
    });
    if (!read)
        return std::nullopt;
    return args;
}

// bash -lc 'cd x && npm test' is really npm test.
QStringList stepUnwrap(const QStringList &words)
{
    if (words.size() < 3)
        return words;
    const QString shell = words.first().mid(words.first().lastIndexOf(QLatin1Char('/')) + 1);
    if (!stepIn(shell, {"bash", "sh", "zsh"}) || !words.at(1).startsWith(QLatin1Char('-')))
        return words;
    for (const QString &piece : CommandStep::splitPieces(words.at(2))) {
        const QStringList inner = CommandStep::splitWords(piece);
        if (!inner.isEmpty() && inner.first() != QLatin1String("cd"))
            return inner;
    }
    return {};
}

CommandStep::Classification stepPatch(QString text)
{
    text.replace(QLatin1String("\\n"), QLatin1String("\n"));
    QSet<QString> distinct;
    int collected = 0;
    static const char *markers[] = {"*** Update File: ", "*** Add File: ", "*** Delete File: "};
    for (const QStringView line : QStringView(text).split(QLatin1Char('\n'))) {
        if (collected >= kStepPatchFiles)
            break;
        for (const char *marker : markers) {
            const QLatin1StringView m(marker);
            if (!line.startsWith(m))
                continue;
            QStringView rest = line.mid(m.size());
            for (qsizetype i = 0; i < rest.size(); ++i) {
                if (rest.at(i) == QLatin1Char('\\') || rest.at(i) == QLatin1Char('"')) {
                    rest.truncate(i);
                    break;
                }
            }
            if (const auto name = StepFile::baseName(rest.trimmed().toString())) {
                distinct.insert(*name);
                ++collected;
            }
            break;
        }
    }
    return {AgentStepKind::edit, distinct.size() == 1 ? std::optional<QString>(*distinct.begin()) : std::nullopt};
}

CommandStep::Classification stepCommandPattern(const QString &text)
{
    static const QRegularExpression cmdKey(QStringLiteral("cmd\\\\?\"?\\s*:\\s*\\\\?[\"'`]"));
    const QRegularExpressionMatch match = cmdKey.match(text);
    if (!match.hasMatch())
        return {AgentStepKind::command, std::nullopt};
    QString command = text.mid(match.capturedEnd(), kStepCommandMax);
    for (qsizetype i = 0; i < command.size(); ++i) {
        const QChar c = command.at(i);
        if (c == QLatin1Char('"') || c == QLatin1Char('\'') || c == QLatin1Char('`') || c == QLatin1Char('\\')) {
            command.truncate(i);
            break;
        }
    }
    return CommandStep::classify(command);
}

CommandStep::Classification stepCodexTool(const StepCodexLine &line)
{
    using K = AgentStepKind;
    if (line.payloadType == QLatin1String("local_shell_call")) {
        if (line.hasAction && line.actionCommand)
            return CommandStep::classify(stepUnwrap(*line.actionCommand));
        return {K::command, std::nullopt};
    }
    const QString name = line.name.value_or(QString());
    if (stepIn(name, {"shell", "container.exec", "exec_command", "local_shell", "shell_command"})) {
        const auto args = line.arguments ? stepShellArgs(*line.arguments) : std::nullopt;
        if (args && args->cmd)
            return CommandStep::classify(args->cmd->left(kStepCommandMax));
        if (args && args->line)
            return CommandStep::classify(args->line->left(kStepCommandMax));
        if (args && args->words)
            return CommandStep::classify(stepUnwrap(*args->words));
        return {K::command, std::nullopt};
    }
    if (name == QLatin1String("apply_patch"))
        return stepPatch(line.input ? *line.input : line.arguments.value_or(QString()));
    if (stepIn(name, {"exec", "js"})) {
        const QString body = line.input ? *line.input : line.arguments.value_or(QString());
        if (body.contains(QLatin1String("apply_patch")))
            return stepPatch(body);
        if (body.contains(QLatin1String("web__")) || body.contains(QLatin1String("web_search")))
            return {K::web, std::nullopt};
        return stepCommandPattern(body);
    }
    if (name == QLatin1String("update_plan"))
        return {K::plan, std::nullopt};
    if (stepIn(name, {"web_search", "web_fetch"}))
        return {K::web, std::nullopt};
    if (name == QLatin1String("view_image"))
        return {K::read, std::nullopt};
    return {K::tool, stepPlainName(name)};
}

std::optional<QString> stepCutId(const std::optional<QString> &id)
{
    if (!id)
        return std::nullopt;
    return id->left(kStepIdMax);
}

} // namespace

QList<Event> claude(QByteArrayView line)
{
    if (JSONLTailer::contains(line, QByteArrayView("\"tool_result\"")))
        return stepClaudeResults(line);
    if (!JSONLTailer::contains(line, QByteArrayView("\"assistant\"")))
        return {};
    StepClaudeLine decoded;
    if (!stepClaudeDecode(line, decoded) || decoded.type != QLatin1String("assistant") || !decoded.hasMessage)
        return {};
    const auto at = TranscriptTimestamp::parse(decoded.timestamp);
    if (!at)
        return {};

    QList<Event> events;
    if (decoded.hasUsage && decoded.model != QLatin1String("<synthetic>")) {
        qint64 sum = 0;
        bool overflow = false;
        for (const auto &count : {decoded.input, decoded.cacheCreation, decoded.cacheRead}) {
            if (count && *count >= 1)
                overflow = overflow || __builtin_add_overflow(sum, *count, &sum);
        }
        if (!overflow && sum >= 1)
            events.append(Event::context(sum, std::nullopt, decoded.model));
    }
    for (const StepClaudeBlock &block : decoded.blocks) {
        if (!block.type)
            continue;
        if (*block.type == QLatin1String("tool_use")) {
            const auto kind = stepClaudeTool(block);
            events.append(Event::tool(AgentStep{kind.kind, kind.subject, *at, stepCutId(block.id), std::nullopt}));
        } else if (*block.type == QLatin1String("text")) {
            events.append(Event::reply(*at));
        }
    }
    return events;
}

QList<Event> codex(QByteArrayView line)
{
    if (!JSONLTailer::contains(line, QByteArrayView("_call")) && !JSONLTailer::contains(line, QByteArrayView("token_count"))
        && !JSONLTailer::contains(line, QByteArrayView("\"assistant\"")))
        return {};
    StepCodexLine decoded;
    if (!stepCodexDecode(line, decoded) || !decoded.hasPayload)
        return {};
    const auto at = TranscriptTimestamp::parse(decoded.timestamp);
    if (!at || !decoded.type || !decoded.payloadType)
        return {};
    const std::optional<QString> callId = stepCutId(decoded.callId);
    const QString &type = *decoded.type;
    const QString &payload = *decoded.payloadType;

    if (type == QLatin1String("response_item")) {
        if (stepIn(payload, {"function_call", "custom_tool_call", "local_shell_call"})) {
            const auto kind = stepCodexTool(decoded);
            return {Event::tool(AgentStep{kind.kind, kind.subject, *at, callId, std::nullopt})};
        }
        if (stepIn(payload, {"function_call_output", "custom_tool_call_output", "local_shell_call_output"})) {
            if (!callId)
                return {};
            return {Event::results({*callId}, std::nullopt)};
        }
        if (payload == QLatin1String("message") && decoded.role == QLatin1String("assistant"))
            return {Event::reply(*at)};
        return {};
    }
    if (type == QLatin1String("event_msg") && payload == QLatin1String("token_count")) {
        if (decoded.hasInfo && decoded.hasLastUsage && decoded.lastInput && *decoded.lastInput >= 1)
            return {Event::context(*decoded.lastInput, decoded.contextWindow, std::nullopt)};
    }
    return {};
}

} // namespace quendle::AgentStepExtractor
