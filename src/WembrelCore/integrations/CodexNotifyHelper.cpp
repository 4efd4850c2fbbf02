#include "WembrelCore/integrations/CodexNotifyHelper.h"

#include "WembrelCore/foundation/JsonFields.h"
#include "WembrelCore/integrations/InboxFileName.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace quendle {

bool CodexNotifyHelper::isInboxFile(const QString &name)
{
    return InboxFileName::matches(name, inboxPrefix);
}

QString CodexNotifyHelper::projectName(const QString &cwd)
{
    QStringView path(cwd);
    while (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    const QStringView last = path.sliced(path.lastIndexOf(u'/') + 1);
    QList<char32_t> kept;
    for (const char32_t c : last.toUcs4()) {
        if (kept.size() == maxProject)
            break;
        if (QChar::isLetterOrNumber(c) || c == U'.' || c == U'_' || c == U'-' || c == U' ')
            kept.append(c);
    }
    return QString::fromUcs4(kept.constData(), kept.size());
}

CodexNotifyHelper::Plan CodexNotifyHelper::plan(const QStringList &args, const std::function<bool()> &appRunning)
{
    Plan plan;
    if (args.isEmpty())
        return plan;
    const QString &payload = args.last();
    const QStringList previous = args.first(args.size() - 1);
    const QByteArray bytes = payload.toUtf8();
    if (bytes.size() <= maxPayload) {
        const QJsonDocument doc = QJsonDocument::fromJson(bytes);
        const QJsonObject object = doc.object();
        if (doc.isObject() && textMember(object, QLatin1StringView("type")) == QLatin1StringView("agent-turn-complete")
            && appRunning && appRunning()) {
            const QString project = projectName(textMember(object, QLatin1StringView("cwd")).value_or(QString()));
            // Keys sorted, no spaces; the project holds nothing JSON would escape.
            plan.inbox = QByteArray(R"({"agent":"codex","event":"stop","project":")") + project.toUtf8()
                         + QByteArray(R"("})");
        }
    }
    if (!previous.isEmpty())
        plan.exec = previous + QStringList{payload};
    return plan;
}

std::optional<QString> CodexNotifyHelper::parse(const QByteArray &bytes)
{
    const std::optional<QJsonObject> parsed = jsonObjectOf(bytes, maxBytes);
    if (!parsed)
        return std::nullopt;
    const QJsonObject &object = *parsed;
    if (textMember(object, QLatin1StringView("agent")) != QLatin1StringView("codex")
        || textMember(object, QLatin1StringView("event")) != QLatin1StringView("stop"))
        return std::nullopt;
    return textMember(object, QLatin1StringView("project"));
}

} // namespace quendle
