#include "WembrelCore/clipboard/LinkMeta.h"

#include "WembrelCore/foundation/GraphemeText.h"

#include <QHash>
#include <QRegularExpression>

namespace quendle::LinkMeta {

namespace {

const QRegularExpression &tagPattern(const char *name)
{
    static const QRegularExpression meta(QStringLiteral("<meta\\b[^>]*>"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression link(QStringLiteral("<link\\b[^>]*>"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    return qstrcmp(name, "meta") == 0 ? meta : link;
}

QHash<QString, QString> attributes(const QString &tag)
{
    static const QRegularExpression attribute(
        QStringLiteral(R"re(([a-zA-Z:_-]+)\s*=\s*(?:"([^"]*)"|'([^']*)'|([^\s>]+)))re"));
    QHash<QString, QString> out;
    auto it = attribute.globalMatch(tag);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const QString name = m.captured(1).toLower();
        if (out.contains(name))
            continue;
        QString value;
        for (int group = 2; group <= 4; ++group) {
            if (m.capturedStart(group) >= 0) {
                value = m.captured(group);
                break;
            }
        }
        out.insert(name, value);
    }
    return out;
}

std::optional<QString> tidy(const std::optional<QString> &text, qsizetype limit)
{
    if (!text)
        return std::nullopt;
    const QString decoded = decodeEntities(*text);
    QStringList words;
    QString word;
    for (QChar c : decoded) {
        if (c.isSpace()) {
            if (!word.isEmpty())
                words.append(std::exchange(word, QString()));
        } else {
            word.append(c);
        }
    }
    if (!word.isEmpty())
        words.append(word);
    QString out = words.join(u' ');
    if (out.isEmpty())
        return std::nullopt;
    if (GraphemeText::count(out) > limit) {
        out = GraphemeText::prefix(out, limit - 1);
        while (out.endsWith(u' ') || out.endsWith(u'\t'))
            out.chop(1);
        out.append(u'…');
    }
    return out;
}

std::optional<QString> firstOf(const QHash<QString, QString> &meta, std::initializer_list<const char *> keys)
{
    for (const char *key : keys) {
        const auto it = meta.constFind(QLatin1StringView(key));
        if (it != meta.cend())
            return *it;
    }
    return std::nullopt;
}

} // namespace

QString decodeEntities(const QString &text)
{
    if (!text.contains(u'&'))
        return text;
    static const QHash<QString, QString> named { { "amp", "&" }, { "lt", "<" }, { "gt", ">" }, { "quot", "\"" },
        { "apos", "'" }, { "nbsp", " " }, { "#39", "'" }, { "mdash", "\u2014" }, { "ndash", "\u2013" },
        { "hellip", "\u2026" }, { "rsquo", "\u2019" }, { "lsquo", "\u2018" }, { "rdquo", "\u201D" },
        { "ldquo", "\u201C" }, { "middot", "\u00B7" } };
    QString out;
    out.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        if (text.at(i) != u'&') {
            out.append(text.at(i++));
            continue;
        }
        const qsizetype semicolon = text.indexOf(u';', i + 1);
        if (semicolon < 0 || semicolon - i > 10) {
            out.append(text.at(i++));
            continue;
        }
        const QString name = text.mid(i + 1, semicolon - i - 1);
        const auto hit = named.constFind(name.toLower());
        if (hit != named.cend()) {
            out.append(*hit);
            i = semicolon + 1;
            continue;
        }
        if (name.startsWith(u'#')) {
            const bool hex = name.size() > 1 && (name.at(1) == u'x' || name.at(1) == u'X');
            QString digits = name.mid(hex ? 2 : 1);
            bool wellFormed = !digits.isEmpty();
            if (!hex && digits.startsWith(u'+'))
                digits.remove(0, 1);
            for (QChar c : digits) {
                const char16_t u = c.unicode();
                const bool ok = hex ? (u < 0x80 && isxdigit(u)) : (u >= '0' && u <= '9');
                wellFormed = wellFormed && ok;
            }
            bool ok = false;
            const uint value = wellFormed && !digits.isEmpty() ? digits.toUInt(&ok, hex ? 16 : 10) : 0;
            if (ok && value < 0x110000 && (value < 0xD800 || value > 0xDFFF)) {
                out.append(QString::fromUcs4(reinterpret_cast<const char32_t *>(&value), 1));
                i = semicolon + 1;
                continue;
            }
        }
        out.append(text.at(i++));
    }
    return out;
}

Found parse(const QString &html, const QUrl &base)
{
    const qsizetype end = html.indexOf(QStringLiteral("</head>"), 0, Qt::CaseInsensitive);
    const QString head = end < 0 ? html : html.left(end);

    QHash<QString, QString> meta;
    auto metas = tagPattern("meta").globalMatch(head);
    while (metas.hasNext()) {
        const QHash<QString, QString> a = attributes(metas.next().captured(0));
        const auto key = firstOf(a, { "property", "name", "itemprop" });
        const auto content = a.constFind(QStringLiteral("content"));
        if (!key || content == a.cend())
            continue;
        const QString lower = key->toLower();
        if (!meta.contains(lower))
            meta.insert(lower, *content);
    }
    static const QRegularExpression titleTag(QStringLiteral("<title\\b[^>]*>(.*?)</title>"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch titleMatch = titleTag.match(head);

    Found found;
    std::optional<QString> title = firstOf(meta, { "og:title", "twitter:title" });
    if (!title && titleMatch.hasMatch())
        title = titleMatch.captured(1);
    found.title = tidy(title, maxTitle);
    found.summary = tidy(firstOf(meta, { "og:description", "description", "twitter:description" }), maxSummary);
    found.site = tidy(firstOf(meta, { "og:site_name", "application-name" }), maxSite);
    if (found.summary && found.summary == found.title)
        found.summary.reset();

    int bestRank = 0;
    auto links = tagPattern("link").globalMatch(head);
    while (links.hasNext()) {
        const QHash<QString, QString> a = attributes(links.next().captured(0));
        const auto rel = a.constFind(QStringLiteral("rel"));
        const auto href = a.constFind(QStringLiteral("href"));
        if (rel == a.cend() || href == a.cend())
            continue;
        const auto type = a.constFind(QStringLiteral("type"));
        if (href->toLower().endsWith(u".svg") || (type != a.cend() && type->contains(u"svg")))
            continue;
        const QUrl resolved = base.resolved(QUrl(decodeEntities(*href)));
        const QString scheme = resolved.scheme().toLower();
        if (!resolved.isValid() || (scheme != u"http" && scheme != u"https"))
            continue;
        const QString relLower = rel->toLower();
        int rank = 0;
        if (relLower.contains(u"apple-touch-icon"))
            rank = 2;
        else if (relLower.split(u' ').contains(QStringLiteral("icon")))
            rank = 1;
        if (rank > bestRank) {
            bestRank = rank;
            found.icon = resolved;
        }
    }
    if (!found.icon) {
        const QUrl fallback = base.resolved(QUrl(QStringLiteral("/favicon.ico")));
        if (fallback.isValid() && !fallback.isRelative())
            found.icon = fallback;
    }
    return found;
}

} // namespace quendle::LinkMeta
