#include "WembrelCore/process/AdminRunner.h"

#include "WembrelCore/foundation/PlatformWords.h"
#include "WembrelCore/process/ProcessRunner.h"

#include <QDir>
#include <QRegularExpression>

#include <arpa/inet.h>

using namespace Qt::Literals::StringLiterals;

namespace quendle::AdminRunner {

namespace {

// Constant scripts: the arguments arrive as "$1"... and are never parsed as code.
const QString installScript = uR"SH(set -eu
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cp -- "$1" "$tmp/helper"
cp -- "$2" "$tmp/service"
cp -- "$3" "$tmp/socket"
echo "$4  $tmp/helper" | sha256sum -c --status
echo "$5  $tmp/service" | sha256sum -c --status
echo "$6  $tmp/socket" | sha256sum -c --status
systemctl stop com.quendle.closedlid-helper.socket com.quendle.closedlid-helper.service 2>/dev/null || true
install -D -m 0755 -o root -g root "$tmp/helper" /usr/local/libexec/quendle/com.quendle.closedlid-helper
install -D -m 0644 -o root -g root "$tmp/service" /etc/systemd/system/com.quendle.closedlid-helper.service
install -D -m 0644 -o root -g root "$tmp/socket" /etc/systemd/system/com.quendle.closedlid-helper.socket
systemctl daemon-reload
systemctl enable com.quendle.closedlid-helper.socket com.quendle.closedlid-helper.service
systemctl start com.quendle.closedlid-helper.socket
systemctl start com.quendle.closedlid-helper.service || { echo 'The helper was installed but systemd would not start it.' >&2; exit 1; }
)SH"_s;

// Stopping the service ends any hold and puts sleep back; the marker goes with it.
const QString removeHelperScript = uR"SH(set -u
systemctl disable --now com.quendle.closedlid-helper.socket com.quendle.closedlid-helper.service 2>/dev/null
rm -f /var/lib/quendle/com.quendle.closedlid-helper.hold
rmdir /var/lib/quendle 2>/dev/null
rm -f /etc/systemd/system/com.quendle.closedlid-helper.service /etc/systemd/system/com.quendle.closedlid-helper.socket /usr/local/libexec/quendle/com.quendle.closedlid-helper
rmdir /usr/local/libexec/quendle 2>/dev/null
systemctl daemon-reload
exit 0
)SH"_s;

// A path is moved only when no component is a link (it resolves to itself)
// and every folder above it belongs to root and is writable by root alone,
// so nobody else can swap a parent for a link between the check and the move.
const QString removalScript = uR"SH(set -u
trash=/root/.local/share/Trash
mkdir -p "$trash/files" "$trash/info"
safe() {
  [ -e "$1" ] && [ ! -L "$1" ] || return 1
  [ "$(readlink -f -- "$1")" = "$1" ] || return 1
  d=$(dirname -- "$1")
  while :; do
    [ ! -L "$d" ] || return 1
    [ -z "$(find "$d" -maxdepth 0 \( ! -user 0 -o -perm /022 \) -print)" ] || return 1
    [ "$d" != / ] || return 0
    d=$(dirname -- "$d")
  done
}
for p in "$@"; do
  if ! safe "$p"; then echo "skipped $p"; continue; fi
  name="$(basename -- "$p").$(date +%s%N)"
  if mv -- "$p" "$trash/files/$name"; then
    printf '[Trash Info]\nPath=%s\nDeletionDate=%s\n' "$p" "$(date +%Y-%m-%dT%H:%M:%S)" > "$trash/info/$name.trashinfo"
    echo "moved $p"
  else
    echo "failed $p"
  fi
done
)SH"_s;

const QString shell = u"/bin/sh"_s;
const QString scriptName = u"quendle-admin"_s;

// Nothing that could end an argument early or hide a second line.
bool plainText(const QString &text)
{
    for (QChar c : text) {
        if (c.unicode() < 0x20 || c == u'"' || c == u'\\' || c.unicode() == 0x7f)
            return false;
    }
    return !text.isEmpty();
}

bool cleanAbsolutePath(const QString &path)
{
    return plainText(path) && path.startsWith(u'/') && QDir::cleanPath(path) == path && path != u"/"_s;
}

bool isDigest(const QString &text)
{
    static const QRegularExpression re(u"^[0-9a-f]{64}$"_s);
    return re.match(text).hasMatch();
}

bool isInterfaceName(const QString &name)
{
    static const QRegularExpression re(u"^[A-Za-z0-9_.:][A-Za-z0-9_.:-]{0,14}$"_s);
    return re.match(name).hasMatch();
}

// A literal IPv4 or IPv6 address, written back in its canonical form.
std::optional<QString> ipLiteral(const QString &text)
{
    if (!plainText(text))
        return std::nullopt;
    const QByteArray latin = text.toLatin1();
    unsigned char bytes[16];
    char out[INET6_ADDRSTRLEN];
    if (inet_pton(AF_INET, latin.constData(), bytes) == 1 && inet_ntop(AF_INET, bytes, out, sizeof out))
        return QString::fromLatin1(out);
    if (inet_pton(AF_INET6, latin.constData(), bytes) == 1 && inet_ntop(AF_INET6, bytes, out, sizeof out))
        return QString::fromLatin1(out);
    return std::nullopt;
}

bool removable(const QString &path)
{
    if (!cleanAbsolutePath(path))
        return false;
    for (const QString &root : removableRoots()) {
        if (path.startsWith(root) && path.size() > root.size())
            return true;
    }
    return false;
}

Invocation viaShell(const QString &script, const QStringList &arguments)
{
    return {pkexec, QStringList{shell, u"-c"_s, script, scriptName} + arguments};
}

QString lastCharacters(const QString &text, qsizetype n) { return text.size() <= n ? text : text.right(n); }

} // namespace

const QStringList &removableRoots()
{
    static const QStringList roots{u"/opt/"_s,
                                   u"/usr/local/"_s,
                                   u"/etc/opt/"_s,
                                   u"/etc/xdg/autostart/"_s,
                                   u"/etc/systemd/system/"_s,
                                   u"/etc/systemd/user/"_s,
                                   u"/usr/share/applications/"_s};
    return roots;
}

QString prompt(const Command &command)
{
    struct V {
        QString operator()(const InstallHelper &) const
        {
            return u"Quendle wants to add its small helper so your "_s + PlatformWords::computer
                + u" can keep running with the lid closed."_s;
        }
        QString operator()(const MaintenanceRemoval &) const
        {
            return u"Quendle wants to move an app’s helpers and system files to your Trash."_s;
        }
        QString operator()(const SetDNS &) const { return u"Quendle wants to change your DNS servers."_s; }
        QString operator()(const FlushDNS &) const { return u"Quendle wants to flush the DNS cache."_s; }
        QString operator()(const RemoveHelper &) const { return u"Quendle wants to remove its closed-lid helper."_s; }
    };
    return std::visit(V{}, command);
}

std::optional<Invocation> invocation(const Command &command)
{
    struct V {
        std::optional<Invocation> operator()(const InstallHelper &c) const
        {
            if (!cleanAbsolutePath(c.helperBinary) || !cleanAbsolutePath(c.serviceUnit) || !cleanAbsolutePath(c.socketUnit)
                || !isDigest(c.binarySHA256) || !isDigest(c.unitSHA256) || !isDigest(c.socketSHA256))
                return std::nullopt;
            return viaShell(installScript, {c.helperBinary, c.serviceUnit, c.socketUnit, c.binarySHA256, c.unitSHA256,
                                            c.socketSHA256});
        }
        std::optional<Invocation> operator()(const MaintenanceRemoval &c) const
        {
            if (c.paths.isEmpty())
                return std::nullopt;
            for (const QString &p : c.paths) {
                if (!removable(p))
                    return std::nullopt;
            }
            return viaShell(removalScript, c.paths);
        }
        std::optional<Invocation> operator()(const SetDNS &c) const
        {
            if (!isInterfaceName(c.interface))
                return std::nullopt;
            if (c.servers.isEmpty())
                return Invocation{pkexec, {u"/usr/bin/resolvectl"_s, u"revert"_s, c.interface}};
            QStringList args{u"/usr/bin/resolvectl"_s, u"dns"_s, c.interface};
            for (const QString &s : c.servers) {
                const auto ip = ipLiteral(s);
                if (!ip)
                    return std::nullopt;
                args.append(*ip);
            }
            return Invocation{pkexec, args};
        }
        std::optional<Invocation> operator()(const FlushDNS &) const
        {
            return Invocation{pkexec, {u"/usr/bin/resolvectl"_s, u"flush-caches"_s}};
        }
        std::optional<Invocation> operator()(const RemoveHelper &) const { return viaShell(removeHelperScript, {}); }
    };
    return std::visit(V{}, command);
}

Answer refused() { return {{Outcome::failed, u"Refused an unexpected command."_s}, {}}; }

Answer answer(const ProcessResult &r)
{
    if (r.status == 0 && !r.timedOut)
        return {{Outcome::ok, {}}, r.stdout};
    // pkexec exits 126 when the authentication dialog was dismissed.
    if (r.status == 126)
        return {{Outcome::cancelled, {}}, {}};
    if (r.timedOut)
        return {{Outcome::failed, u"The request timed out."_s}, {}};
    const QString err = r.stderr.trimmed();
    if (!err.isEmpty())
        return {{Outcome::failed, lastCharacters(err, 160)}, r.stdout};
    return {{Outcome::failed, u"The command failed."_s}, r.stdout};
}

Answer runSync(const Command &command, const SyncRunner &runner)
{
    const auto call = invocation(command);
    if (!call)
        return refused();
    return answer(runner(call->program, call->arguments, timeLimit));
}

void run(const Command &command, QObject *context, std::function<void(const Answer &)> done)
{
    const auto call = invocation(command);
    if (!call) {
        done(refused());
        return;
    }
    ProcessRunner::run(call->program, call->arguments, timeLimit, std::nullopt, std::nullopt, nullptr, context,
                       [done = std::move(done)](const ProcessResult &r) { done(answer(r)); });
}

} // namespace quendle::AdminRunner
