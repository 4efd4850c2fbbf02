#include "WembrelCore/integrations/CommandInbox.h"

#include "WembrelCore/foundation/JsonFields.h"
#include "WembrelCore/integrations/ContextApp.h"
#include "WembrelCore/integrations/InboxFileName.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace quendle {

namespace {

std::optional<qint64> commandInboxInteger(const QJsonValue &value)
{
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    if (!std::isfinite(number) || number != std::trunc(number) || std::fabs(number) > 1e15)
        return std::nullopt;
    return qint64(number);
}

} // namespace

bool CommandInbox::isInboxFile(const QString &name)
{
    return InboxFileName::matches(name, inboxPrefix);
}

std::optional<QString> CommandInbox::cleanWord(const QString &text)
{
    QString word;
    bool started = false;
    for (const char32_t c : text.toUcs4()) {
        const QChar::Category category = QChar::category(c);
        if (category == QChar::Other_Control || category == QChar::Other_Format)
            continue;
        if (c == U' ' || c == U'\t') {
            if (started)
                break;
            continue;
        }
        started = true;
        const bool kept = (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') || (c >= U'0' && c <= U'9')
                          || c == U'.' || c == U'_' || c == U'+' || c == U'-';
        if (kept && word.size() < 40)
            word.append(QChar(char16_t(c)));
    }
    return word.isEmpty() ? std::nullopt : std::optional<QString>(word);
}

std::optional<CommandFinished> CommandInbox::parse(const QByteArray &bytes)
{
    const std::optional<QJsonObject> parsed = jsonObjectOf(bytes, maxBytes);
    if (!parsed)
        return std::nullopt;
    const QJsonObject &object = *parsed;
    if (textMember(object, QLatin1StringView("kind")) != QLatin1StringView("command"))
        return std::nullopt;
    const std::optional<QString> name = cleanWord(textMember(object, QLatin1StringView("name")).value_or(QString()));
    if (!name)
        return std::nullopt;
    const std::optional<qint64> seconds = commandInboxInteger(object.value(QLatin1StringView("s")));
    const std::optional<qint64> exit = commandInboxInteger(object.value(QLatin1StringView("exit")));
    if (!seconds || !exit || *seconds < 0 || *seconds > 86400 || *exit < -255 || *exit > 255)
        return std::nullopt;
    const std::optional<QString> rawTerm = textMember(object, QLatin1StringView("term"));
    const std::optional<QString> term = rawTerm ? cleanWord(*rawTerm) : std::nullopt;
    const std::optional<QString> app = ContextApp::resolve(textMember(object, QLatin1StringView("app")), rawTerm);
    return CommandFinished{*name, int(*seconds), int(*exit), term, app};
}

} // namespace quendle
