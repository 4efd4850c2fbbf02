#include "WembrelCore/runtime/TunnelParser.h"

#include <gtest/gtest.h>

using namespace quendle;

namespace {

Tunnel kubectlTunnel(const QString &target, const QStringList &ports, const std::optional<QString> &ns)
{
    Tunnel t;
    t.kind = Tunnel::Kind::kubectl;
    t.pid = 5;
    t.target = target;
    t.ports = ports;
    t.namespace_ = ns;
    return t;
}

Tunnel cloudflaredTunnel(const std::optional<QString> &target, const std::optional<QString> &name)
{
    Tunnel t;
    t.kind = Tunnel::Kind::cloudflared;
    t.pid = 5;
    t.target = target;
    t.name = name;
    return t;
}

} // namespace

TEST(TunnelParser, RecognisesPortForwardsAndTunnels)
{
    struct Case {
        QStringList argv;
        std::optional<Tunnel> tunnel;
    };
    const QList<Case> cases {
        { { "kubectl", "-n", "shop", "port-forward", "svc/web", "8080:80", "9090" },
            kubectlTunnel("svc/web", { "8080:80", "9090" }, "shop") },
        { { "/opt/bin/kubectl", "--namespace=shop", "--context", "prod", "port-forward", "pod/a", "1:2" },
            kubectlTunnel("pod/a", { "1:2" }, "shop") },
        { { "kubectl", "port-forward", "pod/a", "-n" }, kubectlTunnel("pod/a", {}, std::nullopt) },
        { { "kubectl", "get", "pods" }, std::nullopt },
        { { "kubectl", "port-forward" }, std::nullopt },
        { { "kubectl", "--v", "4", "port-forward", "pod/a", "1" }, std::nullopt },
        { { "cloudflared", "tunnel", "--url", "http://localhost:3000" },
            cloudflaredTunnel("http://localhost:3000", std::nullopt) },
        { { "cloudflared", "tunnel", "--url=http://x", "--url" }, std::nullopt },
        { { "cloudflared", "tunnel", "run", "office" }, cloudflaredTunnel(std::nullopt, "office") },
        { { "cloudflared", "tunnel", "run", "--token", "abc" }, cloudflaredTunnel(std::nullopt, std::nullopt) },
        { { "cloudflared", "tunnel", "login" }, std::nullopt },
        { { "cloudflared", "update" }, std::nullopt },
        { {}, std::nullopt },
        { { "ssh", "-L", "1:2" }, std::nullopt },
    };
    for (const Case &c : cases)
        EXPECT_EQ(TunnelParser::parse(5, c.argv), c.tunnel) << c.argv.join(' ').toStdString();
    EXPECT_EQ(TunnelParser::parse(5, cases.first().argv)->id(), 5);
    EXPECT_EQ(Tunnel::kindFromRaw("cloudflared"), Tunnel::Kind::cloudflared);
    EXPECT_FALSE(Tunnel::kindFromRaw("ssh"));
}
