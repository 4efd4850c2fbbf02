#include "WembrelCore/agents/ResumeTerminal.h"

namespace quendle::ResumeTerminal {

const QStringList &terminals()
{
    static const QStringList list{QStringLiteral("x-terminal-emulator"), QStringLiteral("gnome-terminal"),
                                  QStringLiteral("konsole"), QStringLiteral("xterm")};
    return list;
}

std::optional<Launch> launch(const std::function<QString(const QString &)> &find, const QString &shell,
                             const QString &folder, const QString &line)
{
    if (line.isEmpty() || !find)
        return std::nullopt;
    const QString run = shell.startsWith(QLatin1Char('/')) && !shell.contains(QLatin1Char('\n'))
                            ? shell
                            : QStringLiteral("/bin/sh");
    for (const QString &name : terminals()) {
        const QString path = find(name);
        if (path.isEmpty())
            continue;
        // gnome-terminal parses the text after -e itself; "--" hands it the command as given.
        const QString separator = name == QLatin1String("gnome-terminal") ? QStringLiteral("--") : QStringLiteral("-e");
        return Launch{path, {separator, run, QStringLiteral("-l"), QStringLiteral("-c"), line}, folder};
    }
    return std::nullopt;
}

} // namespace quendle::ResumeTerminal
