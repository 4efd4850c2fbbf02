#include "WembrelCore/events/EventTexts.h"
#include "WembrelCore/events/QuietURL.h"
#include "WembrelCore/events/TerminalPicker.h"
#include "WembrelCore/integrations/IntegrationRecords.h"

#include <gtest/gtest.h>

using namespace quendle;

TEST(EventTextsTest, ShortDurations)
{
    const std::pair<qint64, const char *> cases[] = {
        {-5, "0s"}, {45, "45s"}, {59, "59s"}, {60, "1m"}, {61, "1m 1s"}, {200, "3m 20s"},
        {3599, "59m 59s"}, {3600, "1h 0m"}, {3661, "1h 1m"}, {7500, "2h 5m"},
    };
    for (const auto &[seconds, text] : cases)
        EXPECT_EQ(DurationText::shortText(seconds), QString::fromUtf8(text)) << seconds;
}

TEST(EventTextsTest, CopyConfirmations)
{
    const std::pair<qint64, const char *> ears[] = {
        {1, "1 char"}, {42, "42 chars"}, {999, "999 chars"}, {1000, "1.0K chars"}, {12345, "12.3K chars"},
    };
    for (const auto &[count, right] : ears) {
        EXPECT_EQ(CopyToastText::ear(count, false), std::make_pair(QString("Copied"), std::optional<QString>(right)));
        EXPECT_EQ(CopyToastText::ear(count, true), std::make_pair(QString("Copied"), std::optional<QString>()));
    }
    EXPECT_EQ(CopyToastText::plain(1, false), QString::fromUtf8("Copied \u00B7 1 character"));
    EXPECT_EQ(CopyToastText::plain(0, false), QString::fromUtf8("Copied \u00B7 0 characters"));
    EXPECT_EQ(CopyToastText::plain(2000, true), "Copied");

    const std::pair<qint64, const char *> sizes[] = {
        {-3, "0 bytes"}, {0, "0 bytes"}, {1, "1 bytes"}, {1023, "1023 bytes"}, {1024, "1 KB"},
        {1536, "1.5 KB"}, {1048576, "1 MB"}, {5000000, "4.8 MB"}, {qint64(1) << 50, "1024 TB"},
    };
    for (const auto &[bytes, context] : sizes)
        EXPECT_EQ(CopyToastText::detected("URL", bytes, false).second, QString::fromUtf8(context)) << bytes;
    EXPECT_EQ(CopyToastText::detected("URL", 10, false).first, "URL copied");
    EXPECT_EQ(CopyToastText::detected("URL", 10, true), std::make_pair(QString("Copied"), std::optional<QString>()));
}

TEST(EventTextsTest, FinishedCommands)
{
    CommandFinished make;
    make.name = "make";
    make.seconds = 3;
    EXPECT_EQ(CommandToastText::title(make), "make finished");
    EXPECT_EQ(CommandToastText::detail(make), "3s");
    make.exitCode = -2;
    make.seconds = 75;
    EXPECT_EQ(CommandToastText::title(make), "make failed");
    EXPECT_EQ(CommandToastText::detail(make), QString::fromUtf8("1m 15s \u00B7 exit -2"));
    EXPECT_TRUE(HeadphoneTransport::isHeadphone(AudioDevice::Transport::bluetooth));
    EXPECT_FALSE(HeadphoneTransport::isHeadphone(AudioDevice::Transport::usb));
}

TEST(EventTextsTest, QuietURLs)
{
    const std::pair<const char *, std::optional<bool>> cases[] = {
        {"quendle://quiet?on=1", true},
        {"quendle://quiet?on=0", false},
        {"quendle://quiet?on=0&on=1", false},
        {"quendle://quiet?on=true", std::nullopt},
        {"quendle://quiet", std::nullopt},
        {"quendle://quiet?on", std::nullopt},
        {"quendle://quiet?off=1", std::nullopt},
        {"quendle://settings?on=1", std::nullopt},
    };
    for (const auto &[url, expected] : cases)
        EXPECT_EQ(QuietURL::parse(QUrl(QString::fromUtf8(url))), expected) << url;
}

TEST(EventTextsTest, TerminalPickerPrefersTerminalsInItsOwnOrder)
{
    EXPECT_EQ(TerminalPicker::preference().size(), 16);
    EXPECT_EQ(TerminalPicker::preference().indexOf("com.apple.Terminal"), 9);
    EXPECT_EQ(TerminalPicker::preference().count("com.apple.Terminal"), 1);
    EXPECT_EQ(TerminalPicker::pick({"dev.warp.Warp-Stable", "com.googlecode.iterm2"}), "com.googlecode.iterm2");
    EXPECT_EQ(TerminalPicker::pick({"com.microsoft.VSCode", "com.apple.Terminal"}), "com.apple.Terminal");
    EXPECT_FALSE(TerminalPicker::pick({"com.googlecode.ITERM2", "org.example"}));
}
