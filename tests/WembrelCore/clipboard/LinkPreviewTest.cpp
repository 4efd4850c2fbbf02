#include "WembrelCore/clipboard/LinkMeta.h"
#include "WembrelCore/clipboard/LinkPreviewPolicy.h"

#include <gtest/gtest.h>

using namespace quendle;
using LinkPreviewPolicy::Verdict;

TEST(LinkPreviewPolicy, Verdicts)
{
    struct Case {
        const char *link;
        Verdict verdict;
    };
    const Case cases[] = {
        { "https://news.example.com/2026/article?page=2&lang=en", Verdict::fetch },
        { "ftp://example.com/file", Verdict::local },
        { "mailto:someone@example.com", Verdict::local },
        { "not a url", Verdict::local },
        { "http://localhost:8080/", Verdict::local },
        { "http://printer.local/", Verdict::local },
        { "http://printer.local./", Verdict::local },
        { "http://intranet/", Verdict::local },
        { "http://10.0.0.8/", Verdict::local },
        { "http://192.168.1.1/", Verdict::local },
        { "http://172.20.0.1/", Verdict::local },
        { "http://100.100.0.1/", Verdict::local },
        { "http://169.254.1.1/", Verdict::local },
        { "http://127.1/", Verdict::local },
        { "http://0x7f000001/", Verdict::local },
        { "http://[::1]/", Verdict::local },
        { "http://[fe80::1]/", Verdict::local },
        { "http://[fd00::1]/", Verdict::local },
        { "http://[::ffff:192.168.0.5]/", Verdict::local },
        { "http://172.32.0.1/", Verdict::fetch },
        { "http://100.128.0.1/", Verdict::fetch },
        { "http://[fec0::1]/", Verdict::fetch },
        { "https://shop.test/password/reset", Verdict::local },
        { "https://user:pw@example.com/", Verdict::privateLink },
        { "https://example.com/?Auth_Code=1", Verdict::privateLink },
        { "https://example.com/?api%5Fkey=1", Verdict::privateLink },
        { "https://example.com/?page=token", Verdict::fetch },
        { "https://example.com/Login", Verdict::privateLink },
        { "https://example.com/login-help", Verdict::fetch },
        { "https://example.com/d/aB3dEfGhIjKlMnOpQrSt", Verdict::privateLink },
        { "https://example.com/d/ab3defghijklmnopqrst", Verdict::fetch },
        { "https://example.com/d/aB3dEfGhIjKlMnOpQrS", Verdict::fetch },
        { "https://example.com/d/aB3dEfGhIjKlMnOpQrSt.html", Verdict::fetch },
        { "https://example.com/#access_token=x", Verdict::privateLink },
        { "https://example.com/#Token", Verdict::fetch },
    };
    for (const Case &c : cases)
        EXPECT_EQ(LinkPreviewPolicy::verdict(c.link), c.verdict) << c.link;
}

TEST(LinkPreview, DomainAndEmptiness)
{
    EXPECT_EQ(LinkPreview::domain("https://WWW.Example.com/x"), "example.com");
    EXPECT_EQ(LinkPreview::domain("https://www2.example.com/"), "www2.example.com");
    EXPECT_FALSE(LinkPreview::domain("not a url"));
    EXPECT_TRUE((LinkPreview { std::nullopt, std::nullopt, "Site", QByteArray("i") }.isEmpty()));
}

TEST(LinkMeta, TitleSummaryAndSite)
{
    const QUrl base("https://example.com/a/page.html");
    const auto parse = [&](const QString &html) { return LinkMeta::parse(html, base); };
    EXPECT_EQ(parse(R"(<meta property="og:title" content="Launch &amp; Learn"><title>Other</title>)").title,
        "Launch & Learn");
    EXPECT_EQ(parse("<title>\n  Spread   over\n lines </title>").title, "Spread over lines");
    EXPECT_EQ(parse("<title>" + QString(250, u'a') + "</title>").title, QString(199, u'a') + "…");
    EXPECT_EQ(
        parse("<title>" + QString(198, u'a') + "  b" + QString(50, u'c') + "</title>").title, QString(198, u'a') + "…");
    EXPECT_FALSE(parse(R"(<meta property="og:title" content="   "><title>T</title>)").title);
    const auto same = parse(R"(<title>Same</title><meta name="description" content="Same">)");
    EXPECT_FALSE(same.summary);
    EXPECT_EQ(parse(R"(<title>Same</title><meta name="description" content="SAME">)").summary, "SAME");
    EXPECT_FALSE(parse(R"(<title>T</title></HEAD><meta name="description" content="late">)").summary);
    EXPECT_EQ(parse("<meta name=Description content='Plain &#x27;quoted&#x27; text'>").summary, "Plain 'quoted' text");
    EXPECT_EQ(
        parse(R"(<meta property="og:site_name" content="Site"><meta property="og:site_name" content="Later">)").site,
        "Site");
}

TEST(LinkMeta, Entities)
{
    EXPECT_EQ(LinkMeta::decodeEntities("&#xD800; &#1114112; &euro; &NBSP;|&#39;&#x27;&#+65;&#65 &"),
        "&#xD800; &#1114112; &euro;  |''A&#65 &");
    EXPECT_EQ(LinkMeta::decodeEntities("&verylongname;"), "&verylongname;");
}

TEST(LinkMeta, Icon)
{
    const QUrl base("https://example.com/a/page.html");
    const auto icon = [&](const QString &html) { return LinkMeta::parse(html, base).icon; };
    EXPECT_EQ(icon(R"(<link rel="icon" href="/a.png"><link rel="apple-touch-icon" href="/b.png">)"),
        QUrl("https://example.com/b.png"));
    EXPECT_EQ(icon(R"(<link rel="icon" href="/a.png"><link rel="shortcut icon" href="/c.png">)"),
        QUrl("https://example.com/a.png"));
    EXPECT_EQ(icon(R"(<link rel="icon" href="/a.svg"><link rel="icon" type="image/svg+xml" href="/x">)"),
        QUrl("https://example.com/favicon.ico"));
    EXPECT_EQ(icon(R"(<link rel="icon" href="../img/i.png">)"), QUrl("https://example.com/img/i.png"));
    EXPECT_EQ(icon(R"(<link rel="icon" href="data:image/png;base64,AA"><link rel="mask-icon" href="/m.png">)"),
        QUrl("https://example.com/favicon.ico"));
    EXPECT_EQ(icon(R"re(<link rel="icon" href="javascript:alert(1)">)re"), QUrl("https://example.com/favicon.ico"));
}
