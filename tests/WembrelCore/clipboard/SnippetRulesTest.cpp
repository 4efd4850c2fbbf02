#include "WembrelCore/clipboard/SnippetRules.h"

#include <gtest/gtest.h>

using namespace quendle;

TEST(Snippet, LoadEncodeAndFilter)
{
    const QByteArray three = R"([{"id":"0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0","title":"a","body":"x"},
        {"id":"1F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0","title":"b"},
        {"id":"2F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0","title":"c","body":"z","keyword":"k"}])";
    const auto loaded = Snippet::load(three);
    EXPECT_FALSE(loaded.corrupt);
    ASSERT_EQ(loaded.snippets.size(), 2);
    EXPECT_EQ(loaded.snippets[1].keyword, "k");
    EXPECT_EQ(
        Snippet::load(loaded.snippets.isEmpty() ? "" : Snippet::encode(loaded.snippets)).snippets, loaded.snippets);
    EXPECT_FALSE(Snippet::encode({ Snippet::make("t", "b") }).contains("keyword"));
    EXPECT_TRUE(Snippet::load("{}").corrupt);
    EXPECT_FALSE(Snippet::load("\n").corrupt);

    const Snippet sig = Snippet::make("Signature", "Best", "sig");
    const Snippet notes = Snippet::make("Design notes", "n");
    const Snippet deep = Snippet::make("Deep", QString(2048, u'x') + "si");
    EXPECT_EQ(Snippet::filter({ notes, deep, sig }, " SI "), (QList<Snippet> { sig, notes }));
    EXPECT_EQ(Snippet::filter({ notes, deep }, "\t"), (QList<Snippet> { notes, deep }));
}

TEST(Snippet, PrefillAndKeywords)
{
    EXPECT_EQ(Snippet::prefill("\n   \r\n  Title line \nrest").title, "Title line");
    EXPECT_EQ(Snippet::prefill(QString(80, u'a')).title, QString(60, u'a'));
    EXPECT_EQ(Snippet::prefill(" \n").body, " \n");
    EXPECT_EQ(SnippetKeyword::normalize(" My Sig "), "mysig");
    EXPECT_EQ(SnippetKeyword::normalize(QString(50, u'a')), QString(40, u'a'));

    const Snippet other = Snippet::make("", "b", "SIG");
    const Snippet self = Snippet::make("Me", "b", "mine");
    const QList<Snippet> all { other, self };
    using namespace SnippetKeyword;
    EXPECT_EQ(issue("my sig", self.id, all), Issue(HasSpaces {}));
    EXPECT_EQ(issue("Sig", self.id, all), Issue(NotLowercase {}));
    EXPECT_EQ(issue("sig", self.id, all), Issue(Taken { "Untitled" }));
    EXPECT_FALSE(issue("mine", self.id, all));
    EXPECT_FALSE(issue("", self.id, all));
    EXPECT_EQ(SnippetKeywordIssueText::text(Taken { "Mail" }), "“Mail” already uses this keyword.");
}

TEST(SnippetExpander, Placeholders)
{
    EXPECT_EQ(SnippetExpander::placeholders("{time} {date} {time} {foo}"), (QStringList { "{time}", "{date}" }));
    const QDateTime now = QDateTime(QDate(2026, 3, 4), QTime(23, 30), Qt::UTC);
    const QTimeZone plusOne(3600);
    const auto run = [&](const QString &body, std::optional<QString> clip = std::nullopt) {
        return SnippetExpander::expandWithCursor(body, now, clip, "U", plusOne);
    };
    struct Case {
        QString body;
        QString text;
        std::optional<qsizetype> back;
    };
    const Case cases[] = {
        { "Hi {cursor}!", "Hi !", 1 },
        { "{cursor}{cursor}x", "x", 1 },
        { "{{date}}", "{2026-03-05}", std::nullopt },
        { "{time} {uuid}", "00:30 U", std::nullopt },
        { "a{b", "a{b", std::nullopt },
        { "{Date}", "{Date}", std::nullopt },
        { "{clipboard}", "", std::nullopt },
        { "", "", std::nullopt },
        { "😀{cursor}é", "😀é", 1 },
    };
    for (const Case &c : cases)
        EXPECT_EQ(run(c.body), (SnippetExpander::Expanded { c.text, c.back })) << c.body.toStdString();
    EXPECT_EQ(run("[{clipboard}]", "c").text, "[c]");
}
