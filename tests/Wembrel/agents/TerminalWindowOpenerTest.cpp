#include "Wembrel/agents/TerminalWindowOpener.h"

#include "FakeTerminalWindowRaiser.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <gtest/gtest.h>

namespace quendle {

namespace {

struct OpenerFixture {
    std::shared_ptr<FakeTerminalWindowRaiser> raiser = std::make_shared<FakeTerminalWindowRaiser>();
    QList<std::optional<QString>> fallbacks;
    QList<TerminalFocus::Outcome> outcomes;
    std::unique_ptr<TerminalWindowOpener> opener;

    explicit OpenerFixture(bool withRaiser = true)
    {
        raiser->known = {QStringLiteral("/dev/pts/3")};
        // No tmux answers: only the window is looked for.
        auto run = [](const QString &, const QStringList &, double) { return ProcessResult{1, {}, {}, false, false}; };
        opener = std::make_unique<TerminalWindowOpener>(withRaiser ? raiser : nullptr, run,
                                                        [this](const std::optional<QString> &app) { fallbacks.append(app); });
        QObject::connect(opener.get(), &TerminalWindowOpener::finished,
                         [this](const QString &, TerminalFocus::Outcome o) { outcomes.append(o); });
    }

    bool settle(int count)
    {
        QDeadlineTimer deadline(10000);
        while (outcomes.size() < count && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return outcomes.size() == count;
    }
};

} // namespace

TEST(TerminalWindowOpenerTest, RaisesTheTerminalOnceAndFallsBackOtherwise)
{
    OpenerFixture f;
    f.opener->focusSessionTerminal(QStringLiteral("kitty"), QStringLiteral("pts/3"));
    EXPECT_TRUE(f.opener->busy(QStringLiteral("/dev/pts/3")));
    // A second request while the first runs only brings the app forward.
    f.opener->focusSessionTerminal(QStringLiteral("kitty"), QStringLiteral("/dev/pts/3"));
    EXPECT_EQ(f.fallbacks.size(), 1);
    ASSERT_TRUE(f.settle(1));
    EXPECT_EQ(f.outcomes[0], TerminalFocus::Outcome::focused);
    EXPECT_EQ(f.raiser->raised, QStringList{"/dev/pts/3"});
    EXPECT_FALSE(f.opener->busy(QStringLiteral("/dev/pts/3")));

    f.opener->focusSessionTerminal(QStringLiteral("code"), QStringLiteral("pts/3; rm -rf ~"));
    f.opener->focusSessionTerminal(std::nullopt, std::nullopt);
    EXPECT_EQ(f.fallbacks, (QList<std::optional<QString>>{QStringLiteral("kitty"), QStringLiteral("code"), std::nullopt}));
}

TEST(TerminalWindowOpenerTest, WithoutAWindowSystemTheAppComesForward)
{
    OpenerFixture f(false);
    f.opener->focusSessionTerminal(QStringLiteral("kitty"), QStringLiteral("pts/3"));
    ASSERT_TRUE(f.settle(1));
    EXPECT_EQ(f.outcomes[0], TerminalFocus::Outcome::unavailable);
    EXPECT_EQ(f.fallbacks, (QList<std::optional<QString>>{QStringLiteral("kitty")}));
}

} // namespace quendle
