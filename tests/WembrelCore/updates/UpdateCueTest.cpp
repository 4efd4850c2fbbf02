#include "WembrelCore/updates/UpdateCue.h"

#include <gtest/gtest.h>

using namespace quendle;
using namespace Qt::Literals::StringLiterals;

TEST(UpdateCueTest, EarShowsOncePerBuild)
{
    UpdateCue cue;
    EXPECT_FALSE(cue.found(u"1.1"_s, u"141"_s, true)) << "user-initiated checks never post the ear";
    EXPECT_EQ(cue.build, u"141"_s);
    EXPECT_TRUE(cue.found(u"1.1"_s, u"141"_s, false));
    cue.earDidShow();
    EXPECT_FALSE(cue.found(u"1.1"_s, u"141"_s, false));
    EXPECT_TRUE(cue.found(u"1.2"_s, u"142"_s, false));

    cue.skipped();
    EXPECT_EQ(cue, (UpdateCue{std::nullopt, std::nullopt, u"141"_s}));
    EXPECT_EQ(cue.toJson(), QByteArray(R"({"earShownFor":"141"})"));
    EXPECT_EQ(UpdateCue{}.toJson(), QByteArray("{}"));
    EXPECT_EQ(UpdateCue::fromJson("not json"), UpdateCue{});
    const UpdateCue full{u"1.1"_s, u"141"_s, u"140"_s};
    EXPECT_EQ(UpdateCue::fromJson(full.toJson()), full);
}

TEST(UpdateCueTest, LaunchForgetsUpdatesTheRunningBuildHas)
{
    const QList<std::tuple<QString, QString, bool>> cases{
        {u"140"_s, u"140"_s, true},
        {u"141"_s, u"140"_s, true},
        {u"140"_s, u"141"_s, false},
        {u"100"_s, u"99"_s, true},
    };
    for (const auto &[running, waiting, cleared] : cases) {
        UpdateCue cue{u"v"_s, waiting, u"x"_s};
        cue.launched(running);
        EXPECT_EQ(!cue.build.has_value(), cleared) << running.toStdString() << " vs " << waiting.toStdString();
        EXPECT_EQ(cue.earShownFor, u"x"_s);
    }
}

TEST(UpdateCueTest, FeedNeedsHttpsARealHostAndAKey)
{
    const QString key = QString::fromLatin1(QByteArray(31, '\0').append('\1').toBase64());
    auto info = [&](const QString &url, const QString &k) {
        return QVariantMap{{UpdateFeed::urlKey, url}, {UpdateFeed::publicKeyKey, k}};
    };
    EXPECT_EQ(UpdateFeed::url(info(u"https://updates.example/feed.xml"_s, key)), QUrl(u"https://updates.example/feed.xml"_s));
    EXPECT_FALSE(UpdateFeed::url(info(u"http://updates.example/feed.xml"_s, key)));
    EXPECT_FALSE(UpdateFeed::url(info(u"https://feed.invalid/x"_s, key)));
    EXPECT_FALSE(UpdateFeed::url(info(u"https:///x"_s, key)));
    EXPECT_FALSE(UpdateFeed::url(info(u"https://updates.example/x"_s, QString::fromLatin1(QByteArray(32, '\0').toBase64()))));
    EXPECT_FALSE(UpdateFeed::url(info(u"https://updates.example/x"_s, QString::fromLatin1(QByteArray(31, '\1').toBase64()))));
    EXPECT_FALSE(UpdateFeed::url(info(u"https://updates.example/x"_s, QString::fromLatin1(QByteArray(33, '\1').toBase64()))));
    EXPECT_FALSE(UpdateFeed::url({}));
}
