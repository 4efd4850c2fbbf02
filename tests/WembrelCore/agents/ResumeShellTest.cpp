#include "WembrelCore/agents/ResumeCommand.h"
#include "WembrelCore/agents/ResumeTerminal.h"

#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quendle;

namespace {

void writeScript(const QString &path, const QByteArray &body)
{
    writeFile(path, "#!/bin/sh\n" + body);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace

// The resume line runs in a real shell: hostile folder names stay one word and run nothing.
TEST(ResumeCommandShell, HostileFoldersReachTheAgentIntact)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString bin = dir.filePath("bin");
    QDir().mkpath(bin);
    const QString record = dir.filePath("record");
    // The fake agent records where it runs and what it got.
    const QByteArray agent = "pwd > \"" + record.toUtf8() + "\"\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done >> \""
        + record.toUtf8() + "\"\n";
    writeScript(bin + "/claude", agent);
    writeScript(bin + "/codex", agent);
    // The fake terminal records its argv and runs the one line it was given.
    const QString termArgs = dir.filePath("term-args");
    writeScript(bin + "/fake-term",
                "for a in \"$@\"; do printf '%s\\0' \"$a\"; done > \"" + termArgs.toUtf8() + "\"\nexec /bin/sh -c \"$2\"\n");

    const QString id = "3f2a9c1e-5b7d-4e8f-9a0b-1c2d3e4f5a6b";
    const QString root = dir.filePath("work");
    const QStringList hostile{"it's here", "$(touch PWNED)", "`touch PWNED`", "a\"b; touch PWNED", "x' && touch PWNED '",
                              "$HOME and ${PATH}", "back\\slash", "new\nline"};
    for (const QString &name : hostile) {
        const QString folder = root + "/" + name;
        ASSERT_TRUE(QDir().mkpath(folder)) << name.toStdString();
        const auto line = ResumeCommand::make("Claude Code", id, folder);
        ASSERT_TRUE(line);
        QFile::remove(record);

        QProcess term;
        term.setWorkingDirectory(root);
        auto env = QProcessEnvironment::systemEnvironment();
        env.insert("PATH", bin + ":/usr/bin:/bin");
        term.setProcessEnvironment(env);
        term.start(bin + "/fake-term", {"-e", *line});
        ASSERT_TRUE(term.waitForFinished(10000));
        EXPECT_EQ(term.exitCode(), 0) << name.toStdString();

        const QList<QByteArray> termArgv = readFile(termArgs).split('\0');
        ASSERT_GE(termArgv.size(), 2);
        EXPECT_EQ(termArgv.at(1), line->toUtf8()) << "the line is one argument";

        // A folder with a line feed is left out of the line: the agent then starts where the terminal does.
        const QString expectedDir = name.contains('\n') ? QDir(root).canonicalPath() : QDir(folder).canonicalPath();
        EXPECT_EQ(readFile(record), expectedDir.toUtf8() + "\n--resume\n" + id.toUtf8() + "\n") << name.toStdString();
        EXPECT_FALSE(QFile::exists(root + "/PWNED")) << name.toStdString();
        EXPECT_FALSE(QFile::exists(folder + "/PWNED")) << name.toStdString();
    }
}

// The terminal's argv as the module starts it: the terminal hands the rest of
// its arguments to exec, and the login shell runs the line, hostile folders intact.
TEST(ResumeCommandShell, TheTerminalsArgvRunsTheLineInTheLoginShell)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString bin = dir.filePath("bin");
    QDir().mkpath(bin);
    const QString record = dir.filePath("record");
    writeScript(bin + "/claude", "pwd > \"" + record.toUtf8() + "\"\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done >> \""
                                     + record.toUtf8() + "\"\n");
    // A terminal that records its argv, drops its own option and runs the command it was given.
    const QString termArgs = dir.filePath("term-args");
    writeScript(bin + "/x-terminal-emulator",
                "for a in \"$@\"; do printf '%s\\0' \"$a\"; done > \"" + termArgs.toUtf8() + "\"\nshift\nexec \"$@\"\n");
    // The login shell reads the profile of the (temporary) home: that is where the agent is found.
    const QString home = dir.filePath("home");
    QDir().mkpath(home);
    writeFile(home + "/.profile", "PATH=\"" + bin.toUtf8() + ":$PATH\"\nexport PATH\n");

    const QString id = "3f2a9c1e-5b7d-4e8f-9a0b-1c2d3e4f5a6b";
    const QString folder = dir.filePath("work/$(touch PWNED) it's");
    ASSERT_TRUE(QDir().mkpath(folder));
    const auto line = ResumeCommand::make("Claude Code", id, folder);
    ASSERT_TRUE(line);
    const auto launch = ResumeTerminal::launch(
        [&bin](const QString &name) { return name == "x-terminal-emulator" ? bin + "/" + name : QString(); }, "/bin/sh",
        folder, *line);
    ASSERT_TRUE(launch);

    QProcess term;
    term.setWorkingDirectory(launch->folder);
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home);
    env.insert("PATH", "/usr/bin:/bin");
    env.remove("ENV");
    term.setProcessEnvironment(env);
    term.start(launch->program, launch->arguments);
    ASSERT_TRUE(term.waitForFinished(10000));
    EXPECT_EQ(term.exitCode(), 0);

    const QList<QByteArray> argv = readFile(termArgs).split('\0');
    ASSERT_GE(argv.size(), 5);
    EXPECT_EQ(argv.at(4), line->toUtf8()) << "the line is one argument";
    EXPECT_EQ(readFile(record), QDir(folder).canonicalPath().toUtf8() + "\n--resume\n" + id.toUtf8() + "\n");
    EXPECT_FALSE(QFile::exists(dir.filePath("work/PWNED")));
    EXPECT_FALSE(QFile::exists(folder + "/PWNED"));
}
