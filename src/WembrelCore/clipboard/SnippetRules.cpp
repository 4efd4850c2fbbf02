#include "WembrelCore/clipboard/SnippetRules.h"

#include "WembrelCore/clipboard/ClipTrim.h"
#include "WembrelCore/foundation/GraphemeText.h"
#include "WembrelCore/foundation/JsonFields.h"
#include "WembrelCore/settings/CorruptFile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>

namespace quendle {

namespace {

std::optional<Snippet> snippetFromJson(const QJsonValue &value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject o = value.toObject();
    const auto id = textMember(o, QLatin1StringView("id"));
    const auto title = textMember(o, QLatin1StringView("title"));
    const auto body = textMember(o, QLatin1StringView("body"));
    if (!id || !title || !body || id->size() != 36)
        return std::nullopt;
    Snippet s;
    s.id = QUuid::fromString(*id);
    if (s.id.isNull() && *id != u"00000000-0000-0000-0000-000000000000")
        return std::nullopt;
    s.title = *title;
    s.body = *body;
    if (!readOptionalText(o, "keyword", s.keyword))
        return std::nullopt;
    return s;
}

} // namespace

Snippet Snippet::make(QString title, QString body, std::optional<QString> keyword)
{
    Snippet s;
    s.title = std::move(title);
    s.body = std::move(body);
    s.keyword = std::move(keyword);
    return s;
}

QByteArray Snippet::encode(const QList<Snippet> &snippets)
{
    QJsonArray array;
    for (const Snippet &s : snippets) {
        QJsonObject o;
        o.insert(u"id", s.id.toString(QUuid::WithoutBraces).toUpper());
        o.insert(u"title", s.title);
        o.insert(u"body", s.body);
        if (s.keyword)
            o.insert(u"keyword", *s.keyword);
        array.append(o);
    }
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

Snippet::Loaded Snippet::load(const QByteArray &bytes)
{
    if (CorruptFile::isBlank(bytes))
        return {};
    QJsonParseError error {};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !doc.isArray())
        return { {}, true };
    Loaded out;
    for (const QJsonValue &element : doc.array()) {
        if (auto s = snippetFromJson(element))
            out.snippets.append(std::move(*s));
    }
    return out;
}

QList<Snippet> Snippet::filter(const QList<Snippet> &snippets, const QString &query)
{
    const QString q = ClipTrim::spaces(query).toLower();
    if (q.isEmpty())
        return snippets;
    QList<Snippet> keywordHits, textHits;
    for (const Snippet &s : snippets) {
        if (s.keyword && s.keyword->toLower().startsWith(q))
            keywordHits.append(s);
        else if (s.title.toLower().contains(q) || GraphemeText::prefix(s.body, 2048).toLower().contains(q))
            textHits.append(s);
    }
    return keywordHits + textHits;
}

Snippet Snippet::prefill(const QString &fromClip)
{
    QString title;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= fromClip.size(); ++i) {
        if (i < fromClip.size() && !ClipTrim::isLineBreak(fromClip.at(i)))
            continue;
        const QString line = ClipTrim::spaces(fromClip.mid(start, i - start));
        start = i + 1;
        if (!line.isEmpty()) {
            title = GraphemeText::prefix(line, 60);
            break;
        }
    }
    return make(title, fromClip);
}

namespace SnippetKeyword {

QString normalize(const QString &text)
{
    QString out;
    for (QChar c : text.toLower()) {
        if (!c.isSpace())
            out.append(c);
    }
    return GraphemeText::prefix(out, maxLength);
}

std::optional<Issue> issue(const QString &keyword, const QUuid &id, const QList<Snippet> &snippets)
{
    if (keyword.isEmpty())
        return std::nullopt;
    for (QChar c : keyword) {
        if (c.isSpace())
            return HasSpaces {};
    }
    if (keyword != keyword.toLower())
        return NotLowercase {};
    for (const Snippet &s : snippets) {
        if (s.id != id && s.keyword && s.keyword->toLower() == keyword)
            return Taken { s.title.isEmpty() ? QStringLiteral("Untitled") : s.title };
    }
    return std::nullopt;
}

} // namespace SnippetKeyword

QString SnippetKeywordIssueText::text(const SnippetKeyword::Issue &issue)
{
    if (std::holds_alternative<SnippetKeyword::HasSpaces>(issue))
        return QStringLiteral("Use no spaces.");
    if (std::holds_alternative<SnippetKeyword::NotLowercase>(issue))
        return QStringLiteral("Use lowercase letters.");
    return QStringLiteral("“") + std::get<SnippetKeyword::Taken>(issue).title
        + QStringLiteral("” already uses this keyword.");
}

namespace SnippetExpander {

const QStringList &placeholders()
{
    static const QStringList list { "{date}", "{time}", "{clipboard}", "{cursor}", "{uuid}" };
    return list;
}

QStringList placeholders(const QString &body)
{
    QStringList found;
    qsizetype from = 0;
    while (true) {
        const qsizetype open = body.indexOf(u'{', from);
        if (open < 0)
            break;
        const qsizetype close = body.indexOf(u'}', open);
        if (close < 0)
            break;
        const QString token = body.mid(open, close - open + 1);
        if (placeholders().contains(token) && !found.contains(token))
            found.append(token);
        from = open + 1;
    }
    return found;
}

Expanded expandWithCursor(const QString &body, const QDateTime &now, const std::optional<QString> &clipboard,
    const QString &uuid, const QTimeZone &timeZone)
{
    const QLocale posix = QLocale::c();
    const QDateTime local = now.toTimeZone(timeZone);
    QString out;
    std::optional<qsizetype> cursorAt;
    qsizetype i = 0;
    while (i < body.size()) {
        const QChar c = body.at(i);
        if (c != u'{') {
            out.append(c);
            ++i;
            continue;
        }
        const qsizetype close = body.indexOf(u'}', i + 1);
        if (close < 0) {
            out.append(c);
            ++i;
            continue;
        }
        const QStringView name = QStringView(body).mid(i + 1, close - i - 1);
        if (name == u"date")
            out += posix.toString(local, QStringLiteral("yyyy-MM-dd"));
        else if (name == u"time")
            out += posix.toString(local, QStringLiteral("HH:mm"));
        else if (name == u"clipboard")
            out += clipboard.value_or(QString());
        else if (name == u"uuid")
            out += uuid;
        else if (name == u"cursor") {
            if (!cursorAt)
                cursorAt = GraphemeText::count(out);
        } else {
            out.append(c);
            ++i;
            continue;
        }
        i = close + 1;
    }
    Expanded e { out, std::nullopt };
    if (cursorAt)
        e.cursorBack = GraphemeText::count(out) - *cursorAt;
    return e;
}

QString expand(const QString &body, const QDateTime &now, const std::optional<QString> &clipboard, const QString &uuid,
    const QTimeZone &timeZone)
{
    return expandWithCursor(body, now, clipboard, uuid, timeZone).text;
}

} // namespace SnippetExpander

} // namespace quendle
