#include "WembrelCore/agents/TerminalFocus.h"

#include "FakeTerminalWindowRaiser.h"

#include <gtest/gtest.h>

using namespace quendle;
using Outcome = TerminalFocus::Outcome;

namespace {

struct FakeTmux {
    QString panes;
    QString clients;
    bool selectOk = true;
    QList<QStringList> calls;

    TerminalFocus::Runner runner()
    {
        return [this](const QString &, const QStringList &args, double timeout) {
            EXPECT_EQ(timeout, 2);
            calls.append(args);
            ProcessResult result;
            if (args.first() == "list-panes")
                result.stdout = panes;
            else if (args.first() == "list-clients")
                result.stdout = clients;
            else
                result.status = selectOk ? 0 : 1;
            return result;
        };
    }
};

} // namespace

TEST(TerminalFocus, TmuxPaneThenTheClientWindow)
{
    FakeTmux tmux{"/dev/pts/4 %2 work\n", "/dev/pts/9 work\n", true, {}};
    FakeTerminalWindowRaiser raiser;
    raiser.known = {"/dev/pts/9"};
    EXPECT_EQ(TerminalFocus::focus("pts/4", &raiser, tmux.runner(), QString("/usr/bin/tmux")), Outcome::focused);
    ASSERT_EQ(tmux.calls.size(), 3);
    EXPECT_EQ(tmux.calls.at(2).first(), "select-window");
    EXPECT_EQ(raiser.raised, QStringList{"/dev/pts/9"});

    // Not in tmux: the terminal's own window.
    FakeTmux none{"/dev/pts/1 %1 other\n", "", true, {}};
    FakeTerminalWindowRaiser plain;
    plain.known = {"/dev/pts/4"};
    EXPECT_EQ(TerminalFocus::focus("/dev/pts/4", &plain, none.runner(), QString("/usr/bin/tmux")), Outcome::focused);
    EXPECT_EQ(none.calls.size(), 1);
    EXPECT_EQ(TerminalFocus::focus("pts/4", &plain, {}, std::nullopt), Outcome::focused);

    FakeTerminalWindowRaiser nothing;
    EXPECT_EQ(TerminalFocus::focus("pts/4", &nothing, {}, std::nullopt), Outcome::notFound);
    nothing.isAvailable = false;
    EXPECT_EQ(TerminalFocus::focus("pts/4", &nothing, {}, std::nullopt), Outcome::unavailable);
    FakeTmux paneOnly{"/dev/pts/4 %2 work\n", "/dev/pts/9 work\n", true, {}};
    EXPECT_EQ(TerminalFocus::focus("pts/4", &nothing, paneOnly.runner(), QString("tmux")), Outcome::paneOnly);
    EXPECT_EQ(TerminalFocus::focus("pts/4", nullptr, {}, std::nullopt), Outcome::unavailable);

    // Nothing unchecked reaches tmux or the window lookup.
    FakeTmux untouched;
    EXPECT_EQ(TerminalFocus::focus("pts/4; rm -rf ~", &raiser, untouched.runner(), QString("tmux")), Outcome::refused);
    EXPECT_TRUE(untouched.calls.isEmpty());
}

TEST(TerminalFocus, WindowOfTheTerminalProcess)
{
    // 100 terminal emulator (window 7) -> 200 shell on the tty -> 300 agent on the tty.
    const QHash<qint64, TerminalFocus::ProcessEntry> processes{
        {1, {0, 0}}, {100, {1, 0}}, {200, {100, 34817}}, {300, {200, 34817}}, {400, {1, 34818}}};
    const QHash<qint64, quint32> windows{{100, 7u}, {555, 9u}};
    EXPECT_EQ(TerminalFocus::windowFor(34817, processes, windows), 7u);
    EXPECT_FALSE(TerminalFocus::windowFor(34818, processes, windows));
    EXPECT_FALSE(TerminalFocus::windowFor(0, processes, windows));
    // A parent loop never hangs.
    const QHash<qint64, TerminalFocus::ProcessEntry> loop{{5, {6, 1}}, {6, {5, 0}}};
    EXPECT_FALSE(TerminalFocus::windowFor(1, loop, windows));
}
