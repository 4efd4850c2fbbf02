#include "WembrelCore/design/TextOverflow.h"

#include <QTextBoundaryFinder>

namespace quendle::TextOverflow {

namespace {

// A text as the characters the user sees.
QStringList characters(const QString &text)
{
    QStringList out;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype previous = 0;
    for (qsizetype next = finder.toNextBoundary(); next != -1; next = finder.toNextBoundary()) {
        if (next > previous)
            out.append(text.mid(previous, next - previous));
        previous = next;
    }
    return out;
}

qsizetype length(const QString &text)
{
    return characters(text).size();
}

QString slice(const QStringList &chars, qsizetype from, qsizetype count)
{
    return chars.mid(from, count).join(QString());
}

QString dropTrailingSlashes(QString path)
{
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

QStringList fileNameCandidates(const QString &name)
{
    const QStringList chars = characters(name);
    qsizetype stemLength = chars.size();
    const qsizetype dot = chars.lastIndexOf(QStringLiteral("."));
    if (dot > 0) {
        const qsizetype extLength = chars.size() - dot;
        bool blank = false;
        for (qsizetype i = dot; i < chars.size(); ++i)
            blank = blank || chars[i].front().isSpace();
        if (extLength >= 2 && extLength <= 8 && !blank)
            stemLength = dot;
    }
    const QString extension = slice(chars, stemLength, chars.size() - stemLength);

    QStringList out{name};
    for (int b : {64, 48, 40, 32, 26, 20, 16, 12, 8, 4}) {
        if (b + 1 >= stemLength)
            continue;
        const int head = (3 * b + 4) / 5; // about three fifths from the start
        out.append(slice(chars, 0, head) + ellipsis + slice(chars, stemLength - (b - head), b - head) + extension);
    }
    return out;
}

QStringList prefixed(const QString &prefix, const QStringList &candidates)
{
    QStringList out;
    for (qsizetype i = 1; i < candidates.size(); ++i)
        out.append(prefix + candidates[i]);
    return out;
}

QStringList pathCandidates(const QString &text)
{
    const QString p = dropTrailingSlashes(text);
    if (!p.contains(QLatin1Char('/')) || p == u"/")
        return fileNameCandidates(p);

    const QStringList pieces = p.split(QLatin1Char('/'));
    QString lead;
    QStringList rest;
    if (!pieces.first().isEmpty()) {
        lead = pieces.first();
        rest = pieces.mid(1);
    } else if (pieces.size() == 2) {
        return QStringList{p} + prefixed(QStringLiteral("/"), fileNameCandidates(pieces[1]));
    } else {
        lead = QLatin1Char('/') + pieces[1];
        rest = pieces.mid(2);
    }

    QStringList out{p};
    const qsizetype n = rest.size();
    const QString last = rest.last();
    if (n >= 2) {
        for (qsizetype d = std::min<qsizetype>(n - 1, 3); d >= 1; --d)
            out.append(lead + QLatin1Char('/') + ellipsis + QLatin1Char('/') + rest.mid(n - d).join(QLatin1Char('/')));
        const QString tail = ellipsis + QLatin1Char('/');
        out.append(tail + last);
        out.append(prefixed(tail, fileNameCandidates(last)));
    } else {
        out.append(prefixed(lead + QLatin1Char('/'), fileNameCandidates(last)));
    }
    return out;
}

// The path without its last component: "/x" gives "/", a bare name "".
QString deletingLastComponent(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return QString();
    if (slash == 0)
        return QStringLiteral("/");
    return dropTrailingSlashes(path.left(slash));
}

} // namespace

QString abbreviate(const QString &path, const QString &home)
{
    if (home.isEmpty() || home == u"/")
        return path;
    QString h = home;
    if (h.endsWith(QLatin1Char('/')))
        h.chop(1);
    if (path == h || path == h + QLatin1Char('/'))
        return QStringLiteral("~");
    if (path.startsWith(h + QLatin1Char('/')))
        return QLatin1Char('~') + path.mid(h.size());
    return path;
}

QStringList candidates(const QString &text, TextOverflowMode mode, const std::optional<QString> &home)
{
    QStringList all;
    switch (mode) {
    case TextOverflowMode::path: all = pathCandidates(home ? abbreviate(text, *home) : text); break;
    case TextOverflowMode::fileName: all = fileNameCandidates(text); break;
    case TextOverflowMode::prose: all = {text}; break;
    }
    QStringList out;
    qsizetype lastLength = 0;
    for (const QString &c : all) {
        const qsizetype n = length(c);
        if (out.isEmpty() || n < lastLength) {
            out.append(c);
            lastLength = n;
        }
    }
    return out;
}

QString fit(const QString &text, TextOverflowMode mode, const std::optional<QString> &home, double width,
            const std::function<double(const QString &)> &measure)
{
    const QStringList forms = candidates(text, mode, home);
    for (const QString &c : forms) {
        if (measure(c) <= width)
            return c;
    }
    const QStringList chars = characters(forms.isEmpty() ? text : forms.last());
    const qsizetype n = chars.size();
    for (qsizetype k = n - 1; k >= 1; --k) {
        const QString attempt = mode == TextOverflowMode::prose
            ? slice(chars, 0, k) + ellipsis
            : slice(chars, 0, (k + 1) / 2) + ellipsis + slice(chars, n - k / 2, k / 2);
        if (measure(attempt) <= width)
            return attempt;
    }
    return ellipsis;
}

QString parentLabel(const QString &path, const QString &home)
{
    const QString parent = deletingLastComponent(dropTrailingSlashes(path));
    const QString a = abbreviate(parent, home);
    if (a == u"~")
        return QStringLiteral("in ~");
    if (parent.isEmpty() || parent == u"/")
        return QStringLiteral("in /");
    const QStringList pieces = a.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    const QString last = pieces.isEmpty() ? a : pieces.last();
    if (a.startsWith(QLatin1Char('~')))
        return pieces.size() > 2 ? QStringLiteral("~/") + ellipsis + QLatin1Char('/') + last : QStringLiteral("in ") + last;
    return pieces.size() > 1 ? QLatin1Char('/') + ellipsis + QLatin1Char('/') + last : QStringLiteral("in /") + last;
}

} // namespace quendle::TextOverflow
