#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace quendle {

// Maps an enumeration with string raw values both ways. Specialise for each
// enum next to its declaration:
//
//   template <> struct EnumNames<Tone> {
//       static constexpr std::array<std::pair<Tone, std::string_view>, 2> items{{
//           {Tone::Soft, "soft"}, {Tone::Loud, "loud"}}};
//   };
template <typename E>
struct EnumNames;

template <typename E>
concept NamedEnum = requires { EnumNames<E>::items; };

template <NamedEnum E>
QString enumName(E value)
{
    for (const auto &[item, name] : EnumNames<E>::items) {
        if (item == value)
            return QString::fromLatin1(name.data(), qsizetype(name.size()));
    }
    return {};
}

template <NamedEnum E>
std::optional<E> enumFromName(QStringView text)
{
    for (const auto &[item, name] : EnumNames<E>::items) {
        if (text == QLatin1StringView(name.data(), qsizetype(name.size())))
            return item;
    }
    return std::nullopt;
}

// Every case, in declaration order.
template <NamedEnum E>
constexpr auto enumCases()
{
    std::array<E, EnumNames<E>::items.size()> out{};
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = EnumNames<E>::items[i].first;
    return out;
}

} // namespace quendle
