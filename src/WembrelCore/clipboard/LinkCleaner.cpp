#include "WembrelCore/clipboard/LinkCleaner.h"

#include "WembrelCore/foundation/GraphemeText.h"

#include <QUrl>

namespace quendle::LinkCleaner {

const QSet<QString> &trackers()
{
    static const QSet<QString> names { "fbclid", "gclid", "dclid", "gbraid", "wbraid", "msclkid", "mc_cid", "mc_eid",
        "igshid", "_hsenc", "_hsmi", "yclid", "twclid", "li_fat_id" };
    return names;
}

namespace {

// Percent-decoding that fails on a stray or malformed escape and on bytes that
// are not UTF-8, as the platform's decoder does.
std::optional<QString> percentDecoded(const QString &text)
{
    const QByteArray raw = text.toUtf8();
    for (qsizetype i = 0; i < raw.size(); ++i) {
        if (raw.at(i) != '%')
            continue;
        if (i + 2 >= raw.size() || !isxdigit(uchar(raw.at(i + 1))) || !isxdigit(uchar(raw.at(i + 2))))
            return std::nullopt;
    }
    const QByteArray bytes = QByteArray::fromPercentEncoding(raw);
    QString decoded = QString::fromUtf8(bytes);
    if (decoded.toUtf8() != bytes)
        return std::nullopt;
    return decoded;
}

bool isTracker(const QString &piece)
{
    const qsizetype eq = piece.indexOf(u'=');
    const QString name = eq < 0 ? piece : piece.left(eq);
    const QString lower = percentDecoded(name).value_or(name).toLower();
    return lower.startsWith(u"utm_") || trackers().contains(lower);
}

} // namespace

std::optional<Cleaned> clean(const QString &copied)
{
    qsizetype start = 0, end = copied.size();
    while (start < end && copied.at(start).isSpace())
        ++start;
    while (end > start && copied.at(end - 1).isSpace())
        --end;
    const QString link = copied.mid(start, end - start);
    if (link.isEmpty())
        return std::nullopt;
    for (QChar c : link) {
        if (c.isSpace())
            return std::nullopt;
    }
    if (link.size() >= 4096 && GraphemeText::count(link) >= 4096)
        return std::nullopt;
    const QUrl url(link, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != u"http" && scheme != u"https") || url.host().isEmpty())
        return std::nullopt;

    const qsizetype hash = link.indexOf(u'#');
    const QString fragment = hash < 0 ? QString() : link.mid(hash);
    const QString beforeFragment = hash < 0 ? link : link.left(hash);
    const qsizetype question = beforeFragment.indexOf(u'?');
    if (question < 0)
        return std::nullopt;
    const QString base = beforeFragment.left(question);
    const QStringList pieces = beforeFragment.mid(question + 1).split(u'&');
    QStringList kept;
    int removed = 0;
    for (const QString &piece : pieces) {
        if (isTracker(piece))
            ++removed;
        else
            kept.append(piece);
    }
    if (removed == 0)
        return std::nullopt;
    QString out = copied.left(start) + base;
    if (!kept.isEmpty())
        out += u'?' + kept.join(u'&');
    out += fragment + copied.mid(end);
    return Cleaned { out, removed };
}

bool mayRewrite(int itemCount, const QStringList &types)
{
    static const QSet<QString> replaceable { "public.utf8-plain-text", "public.utf16-plain-text", "public.plain-text",
        "NSStringPboardType", "public.url", "public.url-name", "Apple URL pasteboard type", "NSURLPboardType" };
    if (itemCount != 1 || types.isEmpty())
        return false;
    for (const QString &type : types) {
        if (!replaceable.contains(type) && !type.startsWith(u"dyn."))
            return false;
    }
    return true;
}

QString label(int removed)
{
    return QString::number(removed)
        + (removed == 1 ? QStringLiteral(" tracker removed") : QStringLiteral(" trackers removed"));
}

} // namespace quendle::LinkCleaner
