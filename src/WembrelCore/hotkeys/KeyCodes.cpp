#include "WembrelCore/hotkeys/KeyCodes.h"

#include <QHash>

#include <array>
#include <string_view>

namespace quendle::KeyCodes {

namespace {
constexpr std::array<std::pair<std::string_view, quint32>, 68> table{{
    {"a", 0},       {"s", 1},      {"d", 2},      {"f", 3},       {"h", 4},       {"g", 5},      {"z", 6},
    {"x", 7},       {"c", 8},      {"v", 9},      {"b", 11},      {"q", 12},      {"w", 13},     {"e", 14},
    {"r", 15},      {"y", 16},     {"t", 17},     {"1", 18},      {"2", 19},      {"3", 20},     {"4", 21},
    {"6", 22},      {"5", 23},     {"=", 24},     {"9", 25},      {"7", 26},      {"-", 27},     {"8", 28},
    {"0", 29},      {"]", 30},     {"o", 31},     {"u", 32},      {"[", 33},      {"i", 34},     {"p", 35},
    {"return", 36}, {"l", 37},     {"j", 38},     {"'", 39},      {"k", 40},      {";", 41},     {"\\", 42},
    {",", 43},      {"/", 44},     {"n", 45},     {"m", 46},      {".", 47},      {"tab", 48},   {"space", 49},
    {"`", 50},      {"delete", 51}, {"escape", 53}, {"f1", 122},  {"f2", 120},    {"f3", 99},    {"f4", 118},
    {"f5", 96},     {"f6", 97},    {"f7", 98},    {"f8", 100},    {"f9", 101},    {"f10", 109},  {"f11", 103},
    {"f12", 111},   {"left", 123}, {"right", 124}, {"down", 125}, {"up", 126},
}};

struct Tables {
    QHash<QString, quint32> byName;
    QHash<quint32, QString> byCode;
    Tables()
    {
        for (const auto &[keyName, keyCode] : table) {
            const QString text = QString::fromLatin1(keyName.data(), qsizetype(keyName.size()));
            byName.insert(text, keyCode);
            byCode.insert(keyCode, text);
        }
    }
};

const Tables &tables()
{
    static const Tables built;
    return built;
}
} // namespace

std::optional<quint32> code(const QString &name)
{
    const auto it = tables().byName.constFind(name.toLower());
    if (it == tables().byName.constEnd())
        return std::nullopt;
    return *it;
}

std::optional<QString> name(quint32 code)
{
    const auto it = tables().byCode.constFind(code);
    if (it == tables().byCode.constEnd())
        return std::nullopt;
    return *it;
}

} // namespace quendle::KeyCodes
