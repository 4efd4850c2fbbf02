#include "WembrelCore/integrations/AppPresence.h"

#include "WembrelCore/agents/AgentAskSocket.h"
#include "WembrelCore/process/ChildLauncher.h"

#include <QFile>

#include <cerrno>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace quendle {

bool AppPresence::running(const QString &home)
{
    const QString socket = AgentAskSocket::path(home);
    struct stat info {};
    if (::lstat(QFile::encodeName(socket).constData(), &info) == 0)
        return AgentAskSocket::accepts(socket);
    return processRunning(processName);
}

bool AppPresence::processRunning(const char *name)
{
    // Debian's pgrep has no -q: the exit status answers, the output goes to /dev/null.
    char program[] = "pgrep";
    char exact[] = "-x";
    char *const argv[] = {program, exact, const_cast<char *>(name), nullptr};
    ChildLauncher::Launch launch;
    launch.executable = "/usr/bin/pgrep";
    launch.argv = argv;
    launch.envp = environ;
    pid_t pid = -1;
    if (ChildLauncher::launch(launch, &pid) != 0)
        return false;
    int status = 0;
    pid_t done = -1;
    do {
        done = ::waitpid(pid, &status, 0);
    } while (done < 0 && errno == EINTR);
    return done == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace quendle
