#pragma once

#include <QString>

#include "WembrelCore/foundation/EnumNames.h"

namespace quendle {

// The text tools of the toolbox, and the categories that group them.
enum class ToolID { json, jwt, base64, url, query, uuid, timestamp, hash, regex, color, numberBase, yaml, textCase, lines, lorem };
enum class ToolCategory { format, encode, convert, generate, test };

template <>
struct EnumNames<ToolID> {
    static constexpr std::array<std::pair<ToolID, std::string_view>, 15> items{{
        {ToolID::json, "json"},
        {ToolID::jwt, "jwt"},
        {ToolID::base64, "base64"},
        {ToolID::url, "url"},
        {ToolID::query, "query"},
        {ToolID::uuid, "uuid"},
        {ToolID::timestamp, "timestamp"},
        {ToolID::hash, "hash"},
        {ToolID::regex, "regex"},
        {ToolID::color, "color"},
        {ToolID::numberBase, "numberBase"},
        {ToolID::yaml, "yaml"},
        {ToolID::textCase, "textCase"},
        {ToolID::lines, "lines"},
        {ToolID::lorem, "lorem"},
    }};
};

template <>
struct EnumNames<ToolCategory> {
    static constexpr std::array<std::pair<ToolCategory, std::string_view>, 5> items{{
        {ToolCategory::format, "format"},
        {ToolCategory::encode, "encode"},
        {ToolCategory::convert, "convert"},
        {ToolCategory::generate, "generate"},
        {ToolCategory::test, "test"},
    }};
};

namespace Tools {

constexpr ToolCategory category(ToolID tool)
{
    switch (tool) {
    case ToolID::json:
    case ToolID::yaml:
    case ToolID::textCase:
    case ToolID::lines: return ToolCategory::format;
    case ToolID::jwt:
    case ToolID::base64:
    case ToolID::url:
    case ToolID::query: return ToolCategory::encode;
    case ToolID::timestamp:
    case ToolID::color:
    case ToolID::numberBase: return ToolCategory::convert;
    case ToolID::uuid:
    case ToolID::hash:
    case ToolID::lorem: return ToolCategory::generate;
    case ToolID::regex: return ToolCategory::test;
    }
    return ToolCategory::format;
}

// The symbol image that stands for the tool.
inline QString symbol(ToolID tool)
{
    switch (tool) {
    case ToolID::json: return QStringLiteral("curlybraces");
    case ToolID::jwt: return QStringLiteral("key");
    case ToolID::base64: return QStringLiteral("character.textbox");
    case ToolID::url: return QStringLiteral("link");
    case ToolID::query: return QStringLiteral("list.bullet");
    case ToolID::uuid: return QStringLiteral("number");
    case ToolID::timestamp: return QStringLiteral("clock");
    case ToolID::hash: return QStringLiteral("shield");
    case ToolID::regex: return QStringLiteral("text.magnifyingglass");
    case ToolID::color: return QStringLiteral("paintpalette");
    case ToolID::numberBase: return QStringLiteral("01.square");
    case ToolID::yaml: return QStringLiteral("doc.plaintext");
    case ToolID::textCase: return QStringLiteral("textformat");
    case ToolID::lines: return QStringLiteral("line.3.horizontal.decrease");
    case ToolID::lorem: return QStringLiteral("text.quote");
    }
    return {};
}

} // namespace Tools

} // namespace quendle
