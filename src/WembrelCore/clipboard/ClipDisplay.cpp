#include "WembrelCore/clipboard/ClipDisplay.h"

#include "WembrelCore/clipboard/ClipClassifier.h"
#include "WembrelCore/clipboard/ClipFiles.h"
#include "WembrelCore/clipboard/ClipTrim.h"
#include "WembrelCore/clipboard/ColorParser.h"
#include "WembrelCore/clipboard/SnippetRules.h"
#include "WembrelCore/foundation/GraphemeText.h"

#include <QRegularExpression>

namespace quendle {

QString clipKindLabel(ClipDisplayKind kind)
{
    switch (kind) {
    case ClipDisplayKind::text:
        return QStringLiteral("Text");
    case ClipDisplayKind::richText:
        return QStringLiteral("Rich text");
    case ClipDisplayKind::code:
        return QStringLiteral("Code");
    case ClipDisplayKind::link:
        return QStringLiteral("Link");
    case ClipDisplayKind::image:
        return QStringLiteral("Image");
    case ClipDisplayKind::files:
        return QStringLiteral("Files");
    case ClipDisplayKind::color:
        return QStringLiteral("Color");
    case ClipDisplayKind::email:
        return QStringLiteral("Email");
    }
    return {};
}

QString clipKindSymbol(ClipDisplayKind kind)
{
    switch (kind) {
    case ClipDisplayKind::text:
        return QStringLiteral("text.alignleft");
    case ClipDisplayKind::richText:
        return QStringLiteral("textformat");
    case ClipDisplayKind::code:
        return QStringLiteral("chevron.left.forwardslash.chevron.right");
    case ClipDisplayKind::link:
        return QStringLiteral("link");
    case ClipDisplayKind::image:
        return QStringLiteral("photo");
    case ClipDisplayKind::files:
        return QStringLiteral("doc");
    case ClipDisplayKind::color:
        return QStringLiteral("paintpalette");
    case ClipDisplayKind::email:
        return QStringLiteral("envelope");
    }
    return {};
}

QString clipFilterTitle(ClipFilter filter)
{
    switch (filter) {
    case ClipFilter::all:
        return QStringLiteral("All");
    case ClipFilter::saved:
        return QStringLiteral("Saved");
    case ClipFilter::text:
        return QStringLiteral("Text");
    case ClipFilter::links:
        return QStringLiteral("Links");
    case ClipFilter::images:
        return QStringLiteral("Images");
    case ClipFilter::code:
        return QStringLiteral("Code");
    case ClipFilter::colors:
        return QStringLiteral("Colors");
    case ClipFilter::files:
        return QStringLiteral("Files");
    }
    return {};
}

std::optional<ClipDisplayKind> clipFilterDot(ClipFilter filter)
{
    switch (filter) {
    case ClipFilter::all:
    case ClipFilter::saved:
        return std::nullopt;
    case ClipFilter::text:
        return ClipDisplayKind::text;
    case ClipFilter::links:
        return ClipDisplayKind::link;
    case ClipFilter::images:
        return ClipDisplayKind::image;
    case ClipFilter::code:
        return ClipDisplayKind::code;
    case ClipFilter::colors:
        return ClipDisplayKind::color;
    case ClipFilter::files:
        return ClipDisplayKind::files;
    }
    return std::nullopt;
}

bool clipFilterMatches(ClipFilter filter, ClipDisplayKind kind)
{
    switch (filter) {
    case ClipFilter::all:
        return true;
    case ClipFilter::saved:
        return false;
    case ClipFilter::text:
        return kind == ClipDisplayKind::text || kind == ClipDisplayKind::richText || kind == ClipDisplayKind::email;
    default:
        return clipFilterDot(filter) == kind;
    }
}

const QList<ClipFilter> &clipPaletteFilters()
{
    static const QList<ClipFilter> filters { ClipFilter::all, ClipFilter::text, ClipFilter::links, ClipFilter::images,
        ClipFilter::code, ClipFilter::colors, ClipFilter::files };
    return filters;
}

namespace {

QRegularExpression clipPattern(const char *text, QRegularExpression::PatternOptions options = {})
{
    QRegularExpression re(QString::fromUtf8(text), options | QRegularExpression::UseUnicodePropertiesOption);
    Q_ASSERT(re.isValid());
    re.optimize();
    return re;
}

} // namespace

bool ContactHeuristic::isEmailOrPhone(const QString &input)
{
    static const QRegularExpression email = clipPattern(
        R"(^(?:mailto:)?[A-Za-z0-9._%+-]+@[A-Za-z0-9.-]+\.[A-Za-z]{2,}$)", QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression phone = clipPattern(
        R"(^\+[0-9][0-9 ()-]*[0-9]$|^\([0-9]{3}\) ?[0-9]{3}[- ][0-9]{4}$|^[0-9]{3}-[0-9]{3}-[0-9]{4}$|^0[0-9]{2,4}[- ][0-9]{3,4}[- ][0-9]{3,4}$)");
    const QString text = ClipTrim::all(input);
    if (text.isEmpty() || GraphemeText::count(text) > 254 || text.contains(u'\n'))
        return false;
    // "$" must not match before a final line break: the text has none left here.
    if (email.match(text).hasMatch())
        return true;
    if (!phone.match(text).hasMatch())
        return false;
    int digits = 0;
    for (QChar c : text)
        digits += c.isNumber() ? 1 : 0;
    return digits >= 7 && digits <= 15;
}

bool CodeHeuristic::looksLikeCode(const QString &input)
{
    static const QRegularExpression declaration = clipPattern(
        R"(^(?:(?:export|public|private|internal|static|async|final|open)\s+)*(?:(?:let|var|const|val)\s+[A-Za-z_$][\w$]*\s*[:=]|(?:func|def|fn|function)\s+[A-Za-z_][\w]*\s*[(<]|(?:class|struct|enum|interface|protocol|extension|trait)\s+[A-Z_][\w]*(?:\s|[{:(<]|$)|(?:SELECT|INSERT|UPDATE|DELETE|CREATE|ALTER|DROP)\s+\S.*[=*;(]))");
    static const QRegularExpression import = clipPattern(
        R"(^import\s+(?:[\w.]+\s*;?\s*$|[\w.]+\s+(?:as|from)\s+\S|[{*'"])|^from\s+[\w.]+\s+import\s+\S|^(?:using|package)\s+[\w.]+\s*;\s*$|^require\s*\(?\s*['"])");
    static const QRegularExpression assignment = clipPattern(R"(^[A-Za-z_$][\w.$\[\]]*\s*(?:[-+*/]?=)\s*\S)");
    static const QRegularExpression call = clipPattern(R"([A-Za-z_$][\w.$]*\([^()]*\)\)*\s*[;{]?\s*$)");

    const QString text = GraphemeText::prefix(input, 2000);
    // A CR LF pair is one character and does not split a line.
    QStringList raw;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size() && raw.size() < 40; ++i) {
        const bool lf = i < text.size() && text.at(i) == u'\n' && !(i > 0 && text.at(i - 1) == u'\r');
        if (i < text.size() && !lf)
            continue;
        if (i > start)
            raw.append(text.mid(start, i - start));
        start = i + 1;
    }
    QStringList lines;
    for (const QString &line : raw) {
        const QString t = ClipTrim::spaces(line);
        if (!t.isEmpty())
            lines.append(t);
    }
    if (lines.isEmpty())
        return false;
    for (const QString &line : lines) {
        if (line.startsWith(u"$ ") || line.startsWith(u"#include") || line.startsWith(u"#import ")
            || line.startsWith(u"#define ") || line.startsWith(u"#!/"))
            return true;
    }
    const auto any = [&](const QRegularExpression &re) {
        return std::any_of(lines.begin(), lines.end(), [&](const QString &l) { return re.match(l).hasMatch(); });
    };
    int score = 0;
    score += any(declaration) ? 1 : 0;
    const auto imports
        = std::count_if(lines.begin(), lines.end(), [&](const QString &l) { return import.match(l).hasMatch(); });
    score += std::min<qsizetype>(imports, 2);
    score += any(assignment) ? 1 : 0;
    score += text.contains(u'{') && text.contains(u'}') ? 1 : 0;
    score += std::any_of(lines.begin(), lines.end(),
                 [](const QString &l) { return l.endsWith(u';') || l.endsWith(u'{') || l.endsWith(u'}'); })
        ? 1
        : 0;
    static const char16_t *operators[] = { u"=>", u"->", u"==", u"!=", u"&&", u"||", u"::", u":=", u"+=", u"-=" };
    score += std::any_of(std::begin(operators), std::end(operators),
                 [&](const char16_t *op) { return text.contains(QStringView(op)); })
        ? 1
        : 0;
    score += any(call) ? 1 : 0;
    if (raw.size() >= 2) {
        const bool indented = std::any_of(raw.begin(), raw.end(), [](const QString &line) {
            qsizetype n = 0;
            while (n < line.size() && (line.at(n) == u' ' || line.at(n) == u'\t'))
                ++n;
            if (n < 2 || n == line.size())
                return false;
            const QChar first = line.at(n);
            return first != u'-' && first != u'*' && first != u'•' && first != u'+';
        });
        score += indented ? 1 : 0;
    }
    return score >= 2;
}

ClipDisplayKind displayKindOf(const ClipItem &item)
{
    const QString text = item.text.value_or(QString());
    switch (item.kind) {
    case ClipKind::url:
        return ClipTrim::all(text).toLower().startsWith(u"mailto:") ? ClipDisplayKind::email : ClipDisplayKind::link;
    case ClipKind::color:
        return ClipDisplayKind::color;
    case ClipKind::image:
        return ClipDisplayKind::image;
    case ClipKind::files:
        return ClipFiles::allImages(item.fileURLs.value_or(QStringList {})) ? ClipDisplayKind::image
                                                                            : ClipDisplayKind::files;
    case ClipKind::text:
        if (ContactHeuristic::isEmailOrPhone(text))
            return ClipDisplayKind::email;
        if (CodeHeuristic::looksLikeCode(text))
            return ClipDisplayKind::code;
        return item.richFile ? ClipDisplayKind::richText : ClipDisplayKind::text;
    }
    return ClipDisplayKind::text;
}

ClipDisplayKind displayKindOfCopiedText(const QString &text)
{
    const QString trimmed = ClipTrim::all(text);
    ClipKind kind = ClipKind::text;
    if (ClipClassifier::isLink(trimmed))
        kind = ClipKind::url;
    else if (GraphemeText::count(trimmed) <= ClipClassifier::maxColorChars && ColorParser::parse(trimmed))
        kind = ClipKind::color;
    ClipItem item;
    item.kind = kind;
    item.text = GraphemeText::prefix(text, 2000);
    item.date = QDateTime::currentDateTimeUtc();
    return displayKindOf(item);
}

QList<ClipItem> ClipHistory::search(
    const QString &query, ClipFilter filter, const std::function<ClipDisplayKind(const ClipItem &)> &kind) const
{
    const QString needle = clipFolded(ClipTrim::spaces(query));
    QList<ClipItem> out;
    for (const ClipItem &item : items) {
        const bool admitted = filter == ClipFilter::all
            || (filter == ClipFilter::saved ? item.pinned : clipFilterMatches(filter, kind(item)));
        if (!admitted)
            continue;
        const auto has = [&](const std::optional<QString> &t) { return t && clipFolded(*t).contains(needle); };
        if (needle.isEmpty() || clipFolded(item.preview()).contains(needle)
            || (item.linkPreview && (has(item.linkPreview->title) || has(item.linkPreview->summary))))
            out.append(item);
    }
    return out;
}

QString ClipPaletteRowID::snippet(const QUuid &id)
{
    return QStringLiteral("snippet.") + id.toString(QUuid::WithoutBraces).toUpper();
}

QString ClipPaletteRowID::clip(const QUuid &id)
{
    return QStringLiteral("clip.") + id.toString(QUuid::WithoutBraces).toUpper();
}

QString SavedEntry::id() const
{
    if (const auto *s = std::get_if<Snippet>(&value))
        return ClipPaletteRowID::snippet(s->id);
    return ClipPaletteRowID::clip(std::get<ClipItem>(value).id);
}

QString SavedEntry::title() const
{
    if (const auto *s = std::get_if<Snippet>(&value))
        return s->title;
    const QString preview = std::get<ClipItem>(value).preview();
    qsizetype start = 0;
    for (qsizetype i = 0; i <= preview.size(); ++i) {
        const char16_t u = i < preview.size() ? preview.at(i).unicode() : u'\n';
        const bool breaks = u == 0x0A || u == 0x0B || u == 0x0C || u == 0x0D || u == 0x85 || u == 0x2028 || u == 0x2029;
        if (!breaks)
            continue;
        if (i > start)
            return preview.mid(start, i - start);
        start = i + 1;
    }
    return preview;
}

QList<SavedEntry> SavedList::entries(
    const QList<Snippet> &snippets, const ClipHistory &history, const QString &query, const KindOf &kind)
{
    QList<SavedEntry> out;
    for (const Snippet &s : Snippet::filter(snippets, query))
        out.append(SavedEntry { s });
    for (const ClipItem &c : history.search(query, ClipFilter::saved, kind))
        out.append(SavedEntry { c });
    return out;
}

qsizetype SavedList::count(const QList<Snippet> &snippets, const ClipHistory &history)
{
    return snippets.size()
        + std::count_if(history.items.begin(), history.items.end(), [](const ClipItem &c) { return c.pinned; });
}

} // namespace quendle
