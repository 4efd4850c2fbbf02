#pragma once

#include "WembrelCore/foundation/EnumNames.h"

namespace quendle {

// The framework a development server runs; raw values are the case names.
enum class Framework {
    nextjs,
    vite,
    nuxt,
    remix,
    sveltekit,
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
    hugo,
    node,
    python,
    other,
};

template <>
struct EnumNames<Framework> {
    static constexpr std::array<std::pair<Framework, std::string_view>, 24> items{{
        {Framework::nextjs, "nextjs"},       {Framework::vite, "vite"},         {Framework::nuxt, "nuxt"},
        {Framework::remix, "remix"},         {Framework::sveltekit, "sveltekit"}, {Framework::astro, "astro"},
        {Framework::angular, "angular"},     {Framework::webpack, "webpack"},   {Framework::parcel, "parcel"},
        {Framework::expo, "expo"},           {Framework::storybook, "storybook"}, {Framework::express, "express"},
        {Framework::nest, "nest"},           {Framework::rails, "rails"},       {Framework::laravel, "laravel"},
        {Framework::django, "django"},       {Framework::fastapi, "fastapi"},   {Framework::flask, "flask"},
        {Framework::streamlit, "streamlit"}, {Framework::jupyter, "jupyter"},   {Framework::hugo, "hugo"},
        {Framework::node, "node"},           {Framework::python, "python"},     {Framework::other, "other"},
    }};
};

} // namespace quendle
