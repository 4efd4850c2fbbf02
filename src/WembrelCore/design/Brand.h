#pragma once

#include "WembrelCore/agents/AIProviderID.h"
#include "WembrelCore/agents/AgentKind.h"
#include "WembrelCore/calendar/MeetingLink.h"
#include "WembrelCore/foundation/EnumNames.h"
#include "WembrelCore/runtime/Framework.h"
#include "WembrelCore/runtime/Runtime.h"

#include <QString>

#include <optional>

namespace quendle {

// The outside tools, apps, frameworks, runtimes and services the interface
// names, each with its title, colours and how its mark is drawn. The raw value
// is the case name.
enum class Brand {
    claude,
    codex,
    openai,
    cursor,
    gemini,
    docker,
    github,
    git,
    homebrew,
    vscode,
    spotify,
    appleMusic,
    youtube,
    zoom,
    meet,
    teams,
    whatsapp,
    nextjs,
    vite,
    nuxt,
    remix,
    svelte,
    astro,
    angular,
    webpack,
    parcel,
    expo,
    storybook,
    express,
    nest,
    rails,
    laravel,
    django,
    fastapi,
    flask,
    streamlit,
    jupyter,
    node,
    python,
    bun,
    deno,
    ruby,
    php,
    postgres,
    redis,
    mysql,
    mongodb,
    nginx,
    kubernetes,
    cloudflare,
    rabbitmq,
    elasticsearch,
    kafka,
    memcached,
    minio,
    rust,
    go,
    typescript,
    javascript,
    swift,
    react,
    vue,
};

template <>
struct EnumNames<Brand> {
    static constexpr std::array<std::pair<Brand, std::string_view>, 62> items{{
        {Brand::claude, "claude"},
        {Brand::codex, "codex"},
        {Brand::openai, "openai"},
        {Brand::cursor, "cursor"},
        {Brand::gemini, "gemini"},
        {Brand::docker, "docker"},
        {Brand::github, "github"},
        {Brand::git, "git"},
        {Brand::homebrew, "homebrew"},
        {Brand::vscode, "vscode"},
        {Brand::spotify, "spotify"},
        {Brand::appleMusic, "appleMusic"},
        {Brand::youtube, "youtube"},
        {Brand::zoom, "zoom"},
        {Brand::meet, "meet"},
        {Brand::teams, "teams"},
        {Brand::whatsapp, "whatsapp"},
        {Brand::nextjs, "nextjs"},
        {Brand::vite, "vite"},
        {Brand::nuxt, "nuxt"},
        {Brand::remix, "remix"},
        {Brand::svelte, "svelte"},
        {Brand::astro, "astro"},
        {Brand::angular, "angular"},
        {Brand::webpack, "webpack"},
        {Brand::parcel, "parcel"},
        {Brand::expo, "expo"},
        {Brand::storybook, "storybook"},
        {Brand::express, "express"},
        {Brand::nest, "nest"},
        {Brand::rails, "rails"},
        {Brand::laravel, "laravel"},
        {Brand::django, "django"},
        {Brand::fastapi, "fastapi"},
        {Brand::flask, "flask"},
        {Brand::streamlit, "streamlit"},
        {Brand::jupyter, "jupyter"},
        {Brand::node, "node"},
        {Brand::python, "python"},
        {Brand::bun, "bun"},
        {Brand::deno, "deno"},
        {Brand::ruby, "ruby"},
        {Brand::php, "php"},
        {Brand::postgres, "postgres"},
        {Brand::redis, "redis"},
        {Brand::mysql, "mysql"},
        {Brand::mongodb, "mongodb"},
        {Brand::nginx, "nginx"},
        {Brand::kubernetes, "kubernetes"},
        {Brand::cloudflare, "cloudflare"},
        {Brand::rabbitmq, "rabbitmq"},
        {Brand::elasticsearch, "elasticsearch"},
        {Brand::kafka, "kafka"},
        {Brand::memcached, "memcached"},
        {Brand::minio, "minio"},
        {Brand::rust, "rust"},
        {Brand::go, "go"},
        {Brand::typescript, "typescript"},
        {Brand::javascript, "javascript"},
        {Brand::swift, "swift"},
        {Brand::react, "react"},
        {Brand::vue, "vue"},
    }};
};

QString title(Brand brand);
// The party's own colour, "#RRGGBB" (project icons use it).
QString brandHex(Brand brand);
// The colour a monochrome mark is drawn in, "#RRGGBB".
QString tintHex(Brand brand);
// The mark is a single-colour template image.
bool isMonochrome(Brand brand);
// The mark needs a light tile behind it.
bool wantsLightTile(Brand brand);

// Turning the program's other identifiers into a brand.
namespace Brands {

Brand forProvider(AIProviderID provider);
Brand forAgent(AgentKind agent);
std::optional<Brand> forMeeting(MeetingLink::Service service);
std::optional<Brand> forFramework(Framework framework);
// The framework's brand, else the runtime's.
std::optional<Brand> forServer(Framework framework, Runtime runtime);
// Exact, case-sensitive bundle identifiers of known apps.
std::optional<Brand> forBundleID(const QString &bundleID);
// The bare repository name of a container image reference ("library/redis:7").
std::optional<Brand> forImage(const QString &image);
// A coding agent's name, lower-cased and compared whole ("Claude Code", "codex", ...).
std::optional<Brand> forAgentName(const QString &name);

} // namespace Brands

} // namespace quendle
