#include "services/LaunchAtLogin.h"

#include "FakeLoginItemService.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

using namespace quendle;

namespace {

// Runs a held task off the main thread's model and delivers its answer.
void finish(HeldTasks &held, qsizetype index)
{
    held.tasks.at(index)();
    QCoreApplication::processEvents();
}

} // namespace

TEST(LaunchAtLogin, SwitchMovesAtOnceThenFollowsTheSystem)
{
    FakeLoginItemService service;
    HeldTasks held;
    LaunchAtLogin model(service, held.runner());
    EXPECT_EQ(model.isEnabled(), std::nullopt);

    model.setEnabled(true);
    EXPECT_EQ(model.isEnabled(), true);
    finish(held, 0);
    EXPECT_EQ(model.isEnabled(), true);
    EXPECT_EQ(model.error(), std::nullopt);

    // A failed change falls back to the system's status and says why.
    service.failWith(QStringLiteral("Operation not permitted"));
    model.setEnabled(false);
    EXPECT_EQ(model.isEnabled(), false);
    finish(held, 1);
    EXPECT_EQ(model.isEnabled(), true);
    EXPECT_EQ(model.error(), QStringLiteral("Could not change the login item: Operation not permitted"));

    // A new change clears the error at once.
    service.failWith(std::nullopt);
    model.setEnabled(false);
    EXPECT_EQ(model.error(), std::nullopt);
    finish(held, 2);
    EXPECT_EQ(model.isEnabled(), false);
}

TEST(LaunchAtLogin, OnlyTheNewestRequestIsApplied)
{
    FakeLoginItemService service;
    HeldTasks held;
    LaunchAtLogin model(service, held.runner());

    // On, off quickly: the off answer decides even when the on answer comes last.
    model.setEnabled(true);
    model.setEnabled(false);
    finish(held, 1);
    held.tasks.at(0)(); // registers, as the system would
    service.setStatus(LoginItemStatus::notRegistered);
    QCoreApplication::processEvents();
    EXPECT_EQ(model.isEnabled(), false);

    // A refresh started while a change runs drops the change's answer.
    service.failWith(QStringLiteral("denied"));
    model.setEnabled(true);
    model.refresh();
    finish(held, 2);
    EXPECT_EQ(model.isEnabled(), true); // still the optimistic value, the failure was dropped
    EXPECT_EQ(model.error(), std::nullopt);
    finish(held, 3);
    EXPECT_EQ(model.isEnabled(), false);
    EXPECT_EQ(model.generation(), 4);
}

TEST(LaunchAtLogin, ApprovalPendingShowsOffWithoutErrorAndEqualWritesNotifyNobody)
{
    FakeLoginItemService service;
    service.setStatus(LoginItemStatus::requiresApproval);
    HeldTasks held;
    LaunchAtLogin model(service, held.runner());
    int enabledChanges = 0;
    int errorChanges = 0;
    QObject::connect(&model, &LaunchAtLogin::isEnabledChanged, [&] { ++enabledChanges; });
    QObject::connect(&model, &LaunchAtLogin::errorChanged, [&] { ++errorChanges; });
    model.refresh();
    finish(held, 0);
    EXPECT_EQ(model.isEnabled(), false);
    EXPECT_EQ(model.error(), std::nullopt);
    EXPECT_EQ(enabledChanges, 1);

    model.refresh();
    finish(held, 1);
    model.setError(std::nullopt);
    EXPECT_EQ(enabledChanges, 1);
    EXPECT_EQ(errorChanges, 0);
}

TEST(LoginItemEntry, ExecLineStartsThisProgramWithTheLaunchMark)
{
    const auto entry = LoginItemEntry::entry(QStringLiteral("/usr/bin/quendle"));
    ASSERT_TRUE(entry.has_value());
    EXPECT_TRUE(entry->contains("\nExec=env QUENDLE_LAUNCHED_AT_LOGIN=1 /usr/bin/quendle\n"));
    EXPECT_EQ(LoginItemEntry::statusOf(entry), LoginItemStatus::enabled);

    struct Case {
        QString path;
        std::optional<QByteArray> exec;
    };
    const QList<Case> cases{
        {QStringLiteral("/opt/My Apps/quendle"), QByteArray(R"(env QUENDLE_LAUNCHED_AT_LOGIN=1 "/opt/My Apps/quendle")")},
        // Inside quotes: \" \$ \` \\ ; then every backslash doubled for the key's value.
        {QStringLiteral("/opt/a\"$b`c\\d/quendle"),
         QByteArray(R"(env QUENDLE_LAUNCHED_AT_LOGIN=1 "/opt/a\\"\\$b\\`c\\\\d/quendle")")},
        {QStringLiteral("/opt/100%/quendle"), QByteArray("env QUENDLE_LAUNCHED_AT_LOGIN=1 /opt/100%%/quendle")},
        {QStringLiteral("/opt/x;rm -rf ~/quendle"),
         QByteArray(R"(env QUENDLE_LAUNCHED_AT_LOGIN=1 "/opt/x;rm -rf ~/quendle")")},
        {QStringLiteral("relative/quendle"), std::nullopt},
        {QStringLiteral("/opt/a=b/quendle"), std::nullopt},
        {QStringLiteral("/opt/line\nbreak/quendle"), std::nullopt},
    };
    for (const Case &c : cases) {
        const auto bytes = LoginItemEntry::entry(c.path);
        ASSERT_EQ(bytes.has_value(), c.exec.has_value()) << c.path.toStdString();
        if (c.exec) {
            EXPECT_TRUE(bytes->contains("\nExec=" + *c.exec + "\n")) << bytes->toStdString();
        }
    }
}

TEST(LoginItemEntry, HiddenOrDisabledEntriesAreNotRegistered)
{
    EXPECT_EQ(LoginItemEntry::statusOf(std::nullopt), LoginItemStatus::notRegistered);
    EXPECT_EQ(LoginItemEntry::statusOf(QByteArray("[Desktop Entry]\nExec=quendle\nHidden=true\n")),
              LoginItemStatus::notRegistered);
    EXPECT_EQ(LoginItemEntry::statusOf(QByteArray("[Desktop Entry]\nX-GNOME-Autostart-enabled=false\n")),
              LoginItemStatus::notRegistered);
    // Keys of another group do not count.
    EXPECT_EQ(LoginItemEntry::statusOf(QByteArray("[Desktop Entry]\nExec=quendle\n[Desktop Action x]\nHidden=true\n")),
              LoginItemStatus::enabled);
}

TEST(LoginItemEntry, LaunchMarkIsTakenOnce)
{
    qputenv("QUENDLE_LAUNCHED_AT_LOGIN", "1");
    EXPECT_TRUE(LoginItemEntry::takeLaunchMark());
    EXPECT_FALSE(qEnvironmentVariableIsSet("QUENDLE_LAUNCHED_AT_LOGIN"));
    EXPECT_FALSE(LoginItemEntry::takeLaunchMark());
}
