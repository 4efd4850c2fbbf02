#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace quendle {

// How a resume line reaches a new terminal window: the desktop's terminal,
// started in the session's folder, runs the user's login shell with the line
// as one argument (never split into words, never re-parsed by the terminal).
namespace ResumeTerminal {

// Tried in this order: the desktop's chosen terminal first.
const QStringList &terminals();

struct Launch {
    QString program;
    QStringList arguments;
    QString folder;
    friend bool operator==(const Launch &, const Launch &) = default;
};

// `find` gives a terminal's executable path (empty when absent); `shell` is the
// user's login shell, used when it is an absolute path, else /bin/sh.
std::optional<Launch> launch(const std::function<QString(const QString &)> &find, const QString &shell,
                             const QString &folder, const QString &line);

} // namespace ResumeTerminal

} // namespace quendle
