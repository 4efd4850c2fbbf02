#include "WembrelCore/agents/TerminalScripting.h"

#include <QRegularExpression>

namespace quendle::TerminalScripting {

namespace {

bool termNameOk(const QString &name)
{
    static const QRegularExpression mac(QStringLiteral("^ttys[0-9]{1,4}$"));
    static const QRegularExpression pts(QStringLiteral("^pts/[0-9]{1,6}$"));
    // Whole-string matches only: "$" would also accept a trailing line feed.
    return !name.contains(QLatin1Char('\n')) && (mac.match(name).hasMatch() || pts.match(name).hasMatch());
}

std::optional<QString> termDevice(const QString &tty)
{
    const QString name = tty.startsWith(QLatin1String("/dev/")) ? tty.mid(5) : tty;
    if (!termNameOk(name))
        return std::nullopt;
    return QStringLiteral("/dev/") + name;
}

bool termClassHasTty(const QString &sdef, const QString &className)
{
    const QString open = QStringLiteral("<class name=\"") + className + QLatin1Char('"');
    const qsizetype at = sdef.indexOf(open);
    if (at < 0)
        return false;
    const qsizetype from = at + open.size();
    const qsizetype close = sdef.indexOf(QLatin1String("</class>"), from);
    const QStringView body = QStringView(sdef).mid(from, close < 0 ? -1 : close - from);
    return body.contains(QLatin1String("<property name=\"tty\""));
}

} // namespace

const QStringList &candidates()
{
    static const QStringList list{QStringLiteral("com.apple.Terminal"),  QStringLiteral("com.googlecode.iterm2"),
                                  QStringLiteral("com.mitchellh.ghostty"), QStringLiteral("com.github.wez.wezterm"),
                                  QStringLiteral("dev.warp.Warp-Stable"), QStringLiteral("net.kovidgoyal.kitty"),
                                  QStringLiteral("co.zeit.hyper"),         QStringLiteral("org.tabby")};
    return list;
}

std::optional<QString> device(const QString &tty)
{
    return termDevice(tty);
}

std::optional<Style> style(const QString &sdef)
{
    if (termClassHasTty(sdef, QStringLiteral("session")))
        return Style::sessions;
    if (termClassHasTty(sdef, QStringLiteral("tab")))
        return Style::tabs;
    return std::nullopt;
}

int timeout(bool granted)
{
    return granted ? 5 : 60;
}

std::optional<QString> script(Style style, const QString &bundleID, const QString &tty, int timeout)
{
    const auto dev = termDevice(tty);
    if (!dev || !candidates().contains(bundleID))
        return std::nullopt;
    static const QRegularExpression idShape(QStringLiteral("^[A-Za-z0-9.\\-]{3,120}$"));
    if (!idShape.match(bundleID).hasMatch() || bundleID.contains(QLatin1Char('\n')))
        return std::nullopt;
    const QString q = QStringLiteral("\"");
    auto pad = [](int n, const QString &text) { return QString(n, QLatin1Char(' ')) + text; };
    QStringList lines{pad(0, QStringLiteral("with timeout of ") + QString::number(timeout) + QStringLiteral(" seconds")),
                      pad(4, QStringLiteral("tell application id ") + q + bundleID + q),
                      pad(8, QStringLiteral("repeat with w in windows")),
                      pad(12, QStringLiteral("repeat with t in tabs of w"))};
    if (style == Style::tabs) {
        lines << pad(16, QStringLiteral("if tty of t is ") + q + *dev + q + QStringLiteral(" then")) << pad(20, QStringLiteral("try"))
              << pad(24, QStringLiteral("set miniaturized of w to false")) << pad(20, QStringLiteral("end try"))
              << pad(20, QStringLiteral("set selected of t to true")) << pad(20, QStringLiteral("set index of w to 1"))
              << pad(20, QStringLiteral("activate")) << pad(20, QStringLiteral("return true"))
              << pad(16, QStringLiteral("end if")) << pad(12, QStringLiteral("end repeat"))
              << pad(8, QStringLiteral("end repeat"));
    } else {
        lines << pad(16, QStringLiteral("repeat with s in sessions of t"))
              << pad(20, QStringLiteral("if tty of s is ") + q + *dev + q + QStringLiteral(" then")) << pad(24, QStringLiteral("try"))
              << pad(28, QStringLiteral("set miniaturized of w to false")) << pad(24, QStringLiteral("end try"))
              << pad(24, QStringLiteral("select w")) << pad(24, QStringLiteral("tell t to select"))
              << pad(24, QStringLiteral("tell s to select")) << pad(24, QStringLiteral("activate"))
              << pad(24, QStringLiteral("return true")) << pad(20, QStringLiteral("end if"))
              << pad(16, QStringLiteral("end repeat")) << pad(12, QStringLiteral("end repeat"))
              << pad(8, QStringLiteral("end repeat"));
    }
    lines << pad(4, QStringLiteral("end tell")) << QStringLiteral("end timeout")
          << QStringLiteral("error \"not found\" number 1");
    return lines.join(QLatin1Char('\n'));
}

} // namespace quendle::TerminalScripting

namespace quendle::Tmux {

namespace {

// Splits at runs of blanks at most `splits` times; the last field keeps its inner blanks.
QStringList tmuxFields(const QString &line, int splits)
{
    QStringList fields;
    qsizetype pos = 0;
    while (pos < line.size()) {
        while (pos < line.size() && line.at(pos) == QLatin1Char(' '))
            ++pos;
        if (pos >= line.size())
            break;
        if (fields.size() == splits) {
            fields.append(line.mid(pos));
            break;
        }
        qsizetype end = pos;
        while (end < line.size() && line.at(end) != QLatin1Char(' '))
            ++end;
        fields.append(line.mid(pos, end - pos));
        pos = end + 1;
    }
    return fields;
}

} // namespace

const QStringList &binaries()
{
    static const QStringList list{QStringLiteral("/opt/homebrew/bin/tmux"), QStringLiteral("/usr/local/bin/tmux")};
    return list;
}

std::optional<Pane> pane(const QString &tty, const QString &listing)
{
    const auto dev = TerminalScripting::device(tty);
    if (!dev)
        return std::nullopt;
    static const QRegularExpression paneId(QStringLiteral("^%[0-9]{1,6}$"));
    for (const QString &line : listing.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList fields = tmuxFields(line, 2);
        if (fields.size() == 3 && fields.at(0) == *dev && paneId.match(fields.at(1)).hasMatch())
            return Pane{fields.at(1), fields.at(2)};
    }
    return std::nullopt;
}

std::optional<QString> client(const QString &session, const QString &listing)
{
    struct Client {
        QString device;
        QString session;
    };
    QList<Client> clients;
    for (const QString &line : listing.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList fields = tmuxFields(line, 1);
        if (fields.isEmpty())
            continue;
        const auto dev = TerminalScripting::device(fields.at(0));
        if (!dev)
            continue;
        clients.append({*dev, fields.value(1)});
    }
    if (clients.isEmpty())
        return std::nullopt;
    for (const Client &c : clients) {
        if (c.session == session)
            return c.device;
    }
    return clients.first().device;
}

QStringList focusArgs(const Pane &pane, const QString &client)
{
    return {QStringLiteral("select-window"), QStringLiteral("-t"), pane.id,          QStringLiteral(";"),
            QStringLiteral("select-pane"),   QStringLiteral("-t"), pane.id,          QStringLiteral(";"),
            QStringLiteral("switch-client"), QStringLiteral("-c"), client,           QStringLiteral("-t"),
            pane.id};
}

} // namespace quendle::Tmux
