#include "WembrelCore/clipboard/LinkPreviewPolicy.h"

#include <QSet>
#include <QStringList>
#include <QUrl>
#include <QUrlQuery>

#include <arpa/inet.h>
#include <cstring>
#include <netinet/in.h>

namespace quendle::LinkPreviewPolicy {

namespace {

bool isPrivateIPv4(quint32 address)
{
    const quint32 a = address >> 24, b = (address >> 16) & 0xFF;
    return a == 0 || a == 10 || a == 127 || (a == 100 && b >= 64 && b <= 127) || (a == 169 && b == 254)
        || (a == 172 && b >= 16 && b <= 31) || (a == 192 && b == 168);
}

bool looksLikeToken(const QString &segment)
{
    if (segment.size() < 20)
        return false;
    bool digit = false, upper = false, lower = false;
    for (QChar c : segment) {
        const char16_t u = c.unicode();
        if (u >= '0' && u <= '9')
            digit = true;
        else if (u >= 'A' && u <= 'Z')
            upper = true;
        else if (u >= 'a' && u <= 'z')
            lower = true;
        else if (u != '-' && u != '_')
            return false;
    }
    return digit && upper && lower;
}

} // namespace

bool isLocalHost(const QString &raw)
{
    QString host = raw;
    while (host.startsWith(u'[') || host.startsWith(u']'))
        host.remove(0, 1);
    while (host.endsWith(u'[') || host.endsWith(u']'))
        host.chop(1);
    while (host.endsWith(u'.'))
        host.chop(1);
    if (!host.contains(u'.') && !host.contains(u':'))
        return true;
    static const char16_t *suffixes[]
        = { u".localhost", u".local", u".internal", u".lan", u".home", u".home.arpa", u".corp", u".test" };
    for (const char16_t *suffix : suffixes) {
        if (host.endsWith(QStringView(suffix)))
            return true;
    }
    const QByteArray text = host.toLatin1();
    if (host.contains(u':')) {
        in6_addr a6 {};
        if (host.toLatin1() != host.toUtf8() || inet_pton(AF_INET6, text.constData(), &a6) != 1)
            return true;
        const unsigned char *b = a6.s6_addr;
        static const unsigned char zero[16] = {};
        if (memcmp(b, zero, 15) == 0 && (b[15] == 0 || b[15] == 1))
            return true;
        static const unsigned char mapped[12] = { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF };
        if (memcmp(b, mapped, 12) == 0)
            return isPrivateIPv4(quint32(b[12]) << 24 | quint32(b[13]) << 16 | quint32(b[14]) << 8 | b[15]);
        return b[0] == 0xFC || b[0] == 0xFD || (b[0] == 0xFE && b[1] >= 0x80 && b[1] <= 0xBF);
    }
    in_addr a4 {};
    if (host.toLatin1() != host.toUtf8() || inet_aton(text.constData(), &a4) == 0)
        return false;
    return isPrivateIPv4(ntohl(a4.s_addr));
}

Verdict verdict(const QString &link)
{
    const QUrl url(link, QUrl::StrictMode);
    if (!url.isValid())
        return Verdict::local;
    const QString scheme = url.scheme().toLower();
    if (scheme != u"http" && scheme != u"https")
        return Verdict::local;
    const QString host = url.host(QUrl::FullyDecoded).toLower();
    if (host.isEmpty() || isLocalHost(host))
        return Verdict::local;
    if (!url.userInfo().isEmpty())
        return Verdict::privateLink;

    static const char16_t *queryWords[] = { u"token", u"code", u"key", u"sig", u"secret", u"auth", u"pass", u"reset",
        u"invite", u"otp", u"session", u"ticket", u"magic", u"nonce", u"jwt", u"credential", u"hash" };
    for (const auto &[name, value] : QUrlQuery(url).queryItems(QUrl::FullyDecoded)) {
        const QString lower = name.toLower();
        for (const char16_t *word : queryWords) {
            if (lower.contains(QStringView(word)))
                return Verdict::privateLink;
        }
    }
    static const QSet<QString> pathWords { "reset", "verify", "verification", "confirm", "confirmation", "magic",
        "invite", "invitation", "unsubscribe", "activate", "activation", "login", "signin", "sign-in", "auth", "oauth",
        "callback", "password", "passwordless", "sso", "logout", "signout" };
    const QStringList segments = url.path(QUrl::FullyDecoded).split(u'/', Qt::SkipEmptyParts);
    for (const QString &segment : segments) {
        if (pathWords.contains(segment.toLower()))
            return Verdict::privateLink;
    }
    for (const QString &segment : segments) {
        if (looksLikeToken(segment))
            return Verdict::privateLink;
    }
    const QString fragment = url.fragment(QUrl::FullyDecoded);
    if (fragment.contains(u"token") || fragment.contains(u"access_"))
        return Verdict::privateLink;
    return Verdict::fetch;
}

} // namespace quendle::LinkPreviewPolicy
