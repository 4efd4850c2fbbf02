#include "WembrelCore/reports/Diagnostics.h"
#include "WembrelCore/reports/Redact.h"

#include <gtest/gtest.h>

using namespace quendle;

TEST(Redact, RemovesHomesAddressesAndTokens)
{
    const struct {
        QString in;
        QString out;
    } cases[] = {
        {"/Users/someone/Library/Logs", "~/Library/Logs"},
        {"/Users/Shared/file", "~/file"},
        {"\"/Users/a\"b/x\"", "\"~\"b/x\""},
        {"/Users/a\nb/x", "~\nb/x"},
        {"/home/ada/.local/share/Quendle", "~/.local/share/Quendle"},
        {"cwd=/home/ada done", "cwd=~ done"},
        {"/root/.config/x", "~/.config/x"},
        {"write to ada.lovelace+notes@example.co.uk today", "write to [email] today"},
        {"GET https://api.telegram.org/bot123456789:AAH4xY_z-0123456789abcdefghijklmnopq/getUpdates",
         "GET https://api.telegram.org/bot[token]/getUpdates"},
        {"token 123456789:AAH4xY_z-0123456789abcdefghijklmnopq", "token [token]"},
        {"12:30:45 nothing secret", "12:30:45 nothing secret"},
        // One path never runs into the next.
        {"cd /home/ada && ls /home/ada/src", "cd ~ && ls ~/src"},
        {"open \"/Users/ada/a b/c\" /Users/ada/d", "open \"~/a b/c\" ~/d"},
        {"/media/ada/USB/file and /run/media/ada/Disk", "~/USB/file and ~/Disk"},
        {"/home/ada/x copied to /srv/ada/x and /backup/ada", "~/x copied to /srv/[user]/x and /backup/[user]"},
        {"/home/ada/adam stays", "~/adam stays"},
        {"/home//home/ada/x", "~/x"},
        {"write to jörg.müller@straße.de and 山田@例え.jp", "write to [email] and [email]"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Redact::text(c.in, {}), c.out) << c.in.toStdString();
}

TEST(Redact, KnowsTheUsersOwnNameWithoutAHomePathInTheText)
{
    EXPECT_EQ(Redact::text("/srv/ada/project crashed", {"ada"}), "/srv/[user]/project crashed");
    EXPECT_EQ(Redact::text("/srv/ada/x and /backup/bob/y and /srv/adam", {"ada", "bob"}),
              "/srv/[user]/x and /backup/[user]/y and /srv/adam");
    EXPECT_EQ(Redact::text("/srv/ada/project crashed", {}), "/srv/ada/project crashed");

    // Without names given: the login name of whoever runs the program.
    const std::optional<QByteArray> user =
        qEnvironmentVariableIsSet("USER") ? std::optional(qgetenv("USER")) : std::nullopt;
    qputenv("USER", "zelda");
    EXPECT_EQ(Redact::text("/srv/zelda/project crashed"), "/srv/[user]/project crashed");
    if (user)
        qputenv("USER", *user);
    else
        qunsetenv("USER");
}

TEST(Redact, RedactingTwiceGivesTheSameTextAsOnce)
{
    const QString texts[] = {
        "/home/ada/home/bob/x",
        "/home//home//home/ada",
        "ls /Users/a/Users/b /media/c/run/media/d",
        "a@b.cd@e.fg /root/x",
        "bot123456789:AAH4xY_z-0123456789abcdefghijklmnopq@example.com",
    };
    for (const QString &text : texts) {
        const QString once = Redact::text(text);
        EXPECT_EQ(Redact::text(once), once) << text.toStdString();
        EXPECT_FALSE(once.contains(QLatin1String("/home/"))) << once.toStdString();
    }
}

TEST(Redact, LooksLikeEmailOnlyForOneWholeAddress)
{
    EXPECT_TRUE(Redact::looksLikeEmail("ada+quendle@example.com"));
    EXPECT_FALSE(Redact::looksLikeEmail("ada@example.com "));
    EXPECT_FALSE(Redact::looksLikeEmail("ada@example.c"));
    EXPECT_FALSE(Redact::looksLikeEmail("a@example.com b@example.com"));
    EXPECT_FALSE(Redact::looksLikeEmail(""));
}

TEST(Diagnostics, RendersKeepsTheLastLogLinesAndRedacts)
{
    QStringList log;
    for (int i = 1; i <= 250; ++i)
        log << QStringLiteral("line %1").arg(i);
    const Diagnostics many("Quendle 1.0", "dev", "Debian 12", "ThinkPad", {"git", "gh"}, log);
    ASSERT_EQ(many.log.size(), 200);
    EXPECT_EQ(many.log.first(), "line 51");
    EXPECT_TRUE(many.text().contains("Log, errors and faults in the last 24 hours (200 lines):\nline 51\n"));

    CrashReport crash;
    crash.fileName = "quendle-1.ips";
    crash.text = "path /Users/someone/Library/x and /home/ada/y";
    const Diagnostics one("Quendle 1.0", "dev", "Debian 12", "ThinkPad", {}, {"only"}, crash);
    EXPECT_EQ(one.text(), "App: Quendle 1.0\nENV: dev\nSystem: Debian 12\nComputer: ThinkPad\nTools: none\n\n"
                          "Log, errors and faults in the last 24 hours (1 line):\nonly\n\n"
                          "Crash report quendle-1.ips:\npath ~/Library/x and ~/y");

    const Diagnostics none("a", "b", "c", "d", {}, {});
    EXPECT_TRUE(none.text().endsWith("(0 lines):\nnone"));
}
