#include "WembrelCore/runtime/TunnelParser.h"

namespace quendle {

std::optional<Tunnel::Kind> Tunnel::kindFromRaw(const QString &raw)
{
    if (raw == u"kubectl")
        return Kind::kubectl;
    if (raw == u"cloudflared")
        return Kind::cloudflared;
    return std::nullopt;
}

QString Tunnel::raw(Kind kind)
{
    return kind == Kind::kubectl ? QStringLiteral("kubectl") : QStringLiteral("cloudflared");
}

namespace TunnelParser {

namespace {

// An option's name and its value written after "=", if any.
std::pair<QString, std::optional<QString>> splitOption(const QString &argument)
{
    const qsizetype equals = argument.indexOf(QLatin1Char('='));
    if (equals < 0)
        return { argument, std::nullopt };
    return { argument.left(equals), argument.mid(equals + 1) };
}

} // namespace

const QSet<QString> &valueFlags()
{
    static const QSet<QString> flags { "-n", "--namespace", "--context", "--kubeconfig", "--cluster", "--user", "-s",
        "--server", "--address", "--pod-running-timeout" };
    return flags;
}

std::optional<Tunnel> parse(qint32 pid, const QStringList &argv)
{
    if (argv.isEmpty())
        return std::nullopt;
    const QString exe = argv.constFirst().mid(argv.constFirst().lastIndexOf(QLatin1Char('/')) + 1);
    if (exe == u"kubectl" || exe == u"kubectl.1")
        return parseKubectl(pid, argv.mid(1));
    if (exe == u"cloudflared")
        return parseCloudflared(pid, argv.mid(1));
    return std::nullopt;
}

std::optional<Tunnel> parseKubectl(qint32 pid, const QStringList &args)
{
    bool portForward = false;
    QStringList positionals;
    std::optional<QString> namespace_;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &argument = args.at(i);
        if (argument.startsWith(QLatin1Char('-'))) {
            const auto [name, inlineValue] = splitOption(argument);
            if (!valueFlags().contains(name))
                continue;
            std::optional<QString> value = inlineValue;
            if (!value) {
                if (i + 1 < args.size())
                    value = args.at(i + 1);
                ++i;
            }
            if (name == u"-n" || name == u"--namespace")
                namespace_ = value;
        } else if (portForward) {
            positionals.append(argument);
        } else if (argument == u"port-forward") {
            portForward = true;
        } else {
            return std::nullopt;
        }
    }
    if (!portForward || positionals.isEmpty())
        return std::nullopt;
    Tunnel out;
    out.kind = Tunnel::Kind::kubectl;
    out.pid = pid;
    out.target = positionals.takeFirst();
    out.ports = positionals;
    out.namespace_ = namespace_;
    return out;
}

std::optional<Tunnel> parseCloudflared(qint32 pid, const QStringList &args)
{
    const qsizetype at = args.indexOf(QStringLiteral("tunnel"));
    if (at < 0)
        return std::nullopt;
    const QStringList rest = args.mid(at + 1);
    std::optional<QString> url, name;
    for (qsizetype j = 0; j < rest.size(); ++j) {
        const auto [option, inlineValue] = splitOption(rest.at(j));
        if (option == u"--url") {
            url = inlineValue;
            if (!inlineValue) {
                if (j + 1 < rest.size())
                    url = rest.at(j + 1);
                ++j;
            }
        } else if (rest.at(j) == u"run" && j + 1 < rest.size() && !rest.at(j + 1).startsWith(QLatin1Char('-'))) {
            name = rest.at(j + 1);
            ++j;
        }
    }
    if (!url && !name && !rest.contains(QStringLiteral("run")))
        return std::nullopt;
    Tunnel out;
    out.kind = Tunnel::Kind::cloudflared;
    out.pid = pid;
    out.target = url;
    out.name = name;
    return out;
}

} // namespace TunnelParser

} // namespace quendle
