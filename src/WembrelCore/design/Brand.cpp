#include "WembrelCore/design/Brand.h"

#include <QHash>

#include <array>

namespace quendle {

namespace {

struct BrandRow {
    const char *title;
    const char *brandHex;
    const char *tintHex;
    bool isMonochrome;
    bool wantsLightTile;
};

// In declaration order of Brand.
constexpr std::array<BrandRow, 62> kRows{{
    {"Claude", "#FFFFFF", "#FFFFFF", false, false},
    {"Codex", "#FFFFFF", "#FFFFFF", true, false},
    {"OpenAI", "#FFFFFF", "#FFFFFF", true, false},
    {"Cursor", "#FFFFFF", "#FFFFFF", true, false},
    {"Gemini", "#FFFFFF", "#8E75B2", true, false},
    {"Docker", "#2496ED", "#FFFFFF", false, false},
    {"GitHub", "#FFFFFF", "#FFFFFF", true, false},
    {"Git", "#FFFFFF", "#FFFFFF", false, false},
    {"Homebrew", "#FFFFFF", "#FFFFFF", false, false},
    {"Visual Studio Code", "#FFFFFF", "#FFFFFF", false, false},
    {"Spotify", "#FFFFFF", "#FFFFFF", false, false},
    {"Apple Music", "#FFFFFF", "#FA243C", true, false},
    {"YouTube", "#FFFFFF", "#FFFFFF", false, false},
    {"Zoom", "#FFFFFF", "#FFFFFF", false, false},
    {"Google Meet", "#FFFFFF", "#FFFFFF", false, false},
    {"Microsoft Teams", "#FFFFFF", "#FFFFFF", false, false},
    {"WhatsApp", "#FFFFFF", "#FFFFFF", false, false},
    {"Next.js", "#FFFFFF", "#FFFFFF", false, false},
    {"Vite", "#FFFFFF", "#FFFFFF", false, false},
    {"Nuxt", "#00DC82", "#FFFFFF", false, false},
    {"Remix", "#FFFFFF", "#FFFFFF", false, true},
    {"Svelte", "#FF3E00", "#FFFFFF", false, false},
    {"Astro", "#BC52EE", "#FFFFFF", false, true},
    {"Angular", "#DD0031", "#FFFFFF", false, false},
    {"webpack", "#FFFFFF", "#FFFFFF", false, false},
    {"Parcel", "#FFFFFF", "#FFFFFF", false, false},
    {"Expo", "#FFFFFF", "#FFFFFF", false, true},
    {"Storybook", "#FFFFFF", "#FFFFFF", false, false},
    {"Express", "#FFFFFF", "#FFFFFF", true, false},
    {"NestJS", "#FFFFFF", "#FFFFFF", false, false},
    {"Rails", "#FFFFFF", "#FFFFFF", false, false},
    {"Laravel", "#FFFFFF", "#FFFFFF", false, false},
    {"Django", "#FFFFFF", "#FFFFFF", false, false},
    {"FastAPI", "#FFFFFF", "#FFFFFF", false, false},
    {"Flask", "#FFFFFF", "#FFFFFF", true, false},
    {"Streamlit", "#FFFFFF", "#FFFFFF", false, false},
    {"Jupyter", "#FFFFFF", "#FFFFFF", false, false},
    {"Node.js", "#5FA04E", "#FFFFFF", false, false},
    {"Python", "#3776AB", "#FFFFFF", false, false},
    {"Bun", "#FFFFFF", "#FFFFFF", false, false},
    {"Deno", "#FFFFFF", "#FFFFFF", false, false},
    {"Ruby", "#CC342D", "#FFFFFF", false, false},
    {"PHP", "#777BB4", "#FFFFFF", false, false},
    {"PostgreSQL", "#FFFFFF", "#FFFFFF", false, false},
    {"Redis", "#FFFFFF", "#FFFFFF", false, false},
    {"MySQL", "#FFFFFF", "#FFFFFF", false, true},
    {"MongoDB", "#FFFFFF", "#FFFFFF", false, false},
    {"nginx", "#FFFFFF", "#FFFFFF", false, false},
    {"Kubernetes", "#FFFFFF", "#FFFFFF", false, false},
    {"Cloudflare", "#FFFFFF", "#FFFFFF", false, false},
    {"RabbitMQ", "#FFFFFF", "#FFFFFF", false, false},
    {"Elasticsearch", "#FFFFFF", "#FFFFFF", false, false},
    {"Apache Kafka", "#FFFFFF", "#FFFFFF", true, false},
    {"Memcached", "#FFFFFF", "#FFFFFF", false, false},
    {"MinIO", "#FFFFFF", "#C72E49", true, false},
    {"Rust", "#DEA584", "#FFFFFF", false, false},
    {"Go", "#00ADD8", "#FFFFFF", false, false},
    {"TypeScript", "#3178C6", "#3178C6", true, false},
    {"JavaScript", "#F7DF1E", "#F7DF1E", true, false},
    {"Swift", "#F05138", "#F05138", true, false},
    {"React", "#61DAFB", "#61DAFB", true, false},
    {"Vue.js", "#4FC08D", "#4FC08D", true, false},
}};
static_assert(kRows.size() == EnumNames<Brand>::items.size());

const BrandRow &row(Brand brand)
{
    return kRows[std::size_t(brand)];
}

} // namespace

QString title(Brand brand)
{
    return QString::fromUtf8(row(brand).title);
}

QString brandHex(Brand brand)
{
    return QString::fromLatin1(row(brand).brandHex);
}

QString tintHex(Brand brand)
{
    return QString::fromLatin1(row(brand).tintHex);
}

bool isMonochrome(Brand brand)
{
    return row(brand).isMonochrome;
}

bool wantsLightTile(Brand brand)
{
    return row(brand).wantsLightTile;
}

namespace Brands {

Brand forProvider(AIProviderID provider)
{
    switch (provider) {
    case AIProviderID::claudeCode: return Brand::claude;
    case AIProviderID::codex: return Brand::codex;
    case AIProviderID::gemini: return Brand::gemini;
    case AIProviderID::cursor: return Brand::cursor;
    case AIProviderID::copilot: return Brand::github;
    }
    return Brand::claude;
}

Brand forAgent(AgentKind agent)
{
    switch (agent) {
    case AgentKind::claudeCode: return Brand::claude;
    case AgentKind::codex: return Brand::codex;
    case AgentKind::cursor: return Brand::cursor;
    }
    return Brand::claude;
}

std::optional<Brand> forMeeting(MeetingLink::Service service)
{
    switch (service) {
    case MeetingLink::Service::zoom: return Brand::zoom;
    case MeetingLink::Service::meet: return Brand::meet;
    case MeetingLink::Service::teams: return Brand::teams;
    case MeetingLink::Service::webex: return std::nullopt;
    }
    return std::nullopt;
}

std::optional<Brand> forFramework(Framework framework)
{
    switch (framework) {
    case Framework::sveltekit: return Brand::svelte;
    case Framework::hugo:
    case Framework::other: return std::nullopt;
    default:
        // Every other framework has the brand of the same name.
        return enumFromName<Brand>(enumName(framework));
    }
}

std::optional<Brand> forServer(Framework framework, Runtime runtime)
{
    if (auto brand = forFramework(framework))
        return brand;
    switch (runtime) {
    case Runtime::node: return Brand::node;
    case Runtime::bun: return Brand::bun;
    case Runtime::deno: return Brand::deno;
    case Runtime::python: return Brand::python;
    case Runtime::ruby: return Brand::ruby;
    case Runtime::php: return Brand::php;
    case Runtime::rust: return Brand::rust;
    case Runtime::java:
    case Runtime::dotnet:
    case Runtime::elixir:
    case Runtime::other: return std::nullopt;
    }
    return std::nullopt;
}

std::optional<Brand> forBundleID(const QString &bundleID)
{
    static const QHash<QString, Brand> table{
        {QStringLiteral("com.spotify.client"), Brand::spotify},
        {QStringLiteral("com.apple.Music"), Brand::appleMusic},
        {QStringLiteral("net.whatsapp.WhatsApp"), Brand::whatsapp},
        {QStringLiteral("us.zoom.xos"), Brand::zoom},
        {QStringLiteral("com.microsoft.teams2"), Brand::teams},
        {QStringLiteral("com.microsoft.teams"), Brand::teams},
        {QStringLiteral("com.microsoft.VSCode"), Brand::vscode},
        {QStringLiteral("com.todesktop.230313mzl4w4u92"), Brand::cursor},
        {QStringLiteral("com.docker.docker"), Brand::docker},
        {QStringLiteral("com.anthropic.claudefordesktop"), Brand::claude},
        // Linux names applications by desktop-entry id (native package or Flatpak).
        {QStringLiteral("spotify"), Brand::spotify},
        {QStringLiteral("com.spotify.Client"), Brand::spotify},
        {QStringLiteral("code"), Brand::vscode},
        {QStringLiteral("com.visualstudio.code"), Brand::vscode},
        {QStringLiteral("us.zoom.Zoom"), Brand::zoom},
        {QStringLiteral("docker-desktop"), Brand::docker},
    };
    const auto it = table.constFind(bundleID);
    if (it == table.constEnd())
        return std::nullopt;
    return *it;
}

std::optional<Brand> forImage(const QString &image)
{
    const QStringList pieces = image.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (pieces.isEmpty())
        return std::nullopt;
    // Only the tag after ":" goes; a digest after "@" stays and matches nothing.
    const QStringList nameAndTag = pieces.last().split(QLatin1Char(':'), Qt::SkipEmptyParts);
    const QString name = nameAndTag.isEmpty() ? QString() : nameAndTag.first().toLower();

    static const QHash<QString, Brand> table{
        {QStringLiteral("postgres"), Brand::postgres},
        {QStringLiteral("postgresql"), Brand::postgres},
        {QStringLiteral("postgis"), Brand::postgres},
        {QStringLiteral("redis"), Brand::redis},
        {QStringLiteral("redis-stack"), Brand::redis},
        {QStringLiteral("valkey"), Brand::redis},
        {QStringLiteral("mysql"), Brand::mysql},
        {QStringLiteral("mariadb"), Brand::mysql},
        {QStringLiteral("mongo"), Brand::mongodb},
        {QStringLiteral("mongodb"), Brand::mongodb},
        {QStringLiteral("nginx"), Brand::nginx},
        {QStringLiteral("rabbitmq"), Brand::rabbitmq},
        {QStringLiteral("elasticsearch"), Brand::elasticsearch},
        {QStringLiteral("kafka"), Brand::kafka},
        {QStringLiteral("cp-kafka"), Brand::kafka},
        {QStringLiteral("memcached"), Brand::memcached},
        {QStringLiteral("minio"), Brand::minio},
        {QStringLiteral("node"), Brand::node},
        {QStringLiteral("python"), Brand::python},
    };
    const auto it = table.constFind(name);
    if (it == table.constEnd())
        return std::nullopt;
    return *it;
}

std::optional<Brand> forAgentName(const QString &name)
{
    const QString n = name.toLower();
    if (n == u"claude code" || n == u"claude")
        return Brand::claude;
    if (n == u"codex")
        return Brand::codex;
    if (n == u"cursor")
        return Brand::cursor;
    if (n == u"gemini" || n == u"gemini cli")
        return Brand::gemini;
    return std::nullopt;
}

} // namespace Brands

} // namespace quendle
