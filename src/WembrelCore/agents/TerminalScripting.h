#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// Scripts that bring the terminal tab running an agent's session to the front.
namespace quendle::TerminalScripting {

enum class Style { tabs, sessions };

const QStringList &candidates();

// "/dev/" plus a plain terminal name: the macOS "ttysNNN" or the Linux "pts/N".
std::optional<QString> device(const QString &tty);
std::optional<Style> style(const QString &sdef);
int timeout(bool granted);
std::optional<QString> script(Style style, const QString &bundleID, const QString &tty, int timeout);

} // namespace quendle::TerminalScripting

// Finding the tmux pane that owns a terminal and the arguments that bring it forward.
namespace quendle::Tmux {

struct Pane {
    QString id;
    QString session;
    friend bool operator==(const Pane &, const Pane &) = default;
};

// Tried in order; the first executable one is used.
const QStringList &binaries();
inline const QString panesFormat = QStringLiteral("#{pane_tty} #{pane_id} #{session_name}");
inline const QString clientsFormat = QStringLiteral("#{client_tty} #{client_session}");

std::optional<Pane> pane(const QString &tty, const QString &listing);
std::optional<QString> client(const QString &session, const QString &listing);
QStringList focusArgs(const Pane &pane, const QString &client);

} // namespace quendle::Tmux
