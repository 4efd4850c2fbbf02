#include "WembrelCore/settings/SettingKey.h"

#include <gtest/gtest.h>

using namespace quendle;

namespace {
enum class Tone { Soft, Loud };

struct Pair {
    QString name;
    int count = 0;
    QJsonObject toJson() const { return {{"name", name}, {"count", count}}; }
    static std::optional<Pair> fromJson(const QJsonObject &o)
    {
        if (!o.value("name").isString() || !o.value("count").isDouble())
            return std::nullopt;
        return Pair{o.value("name").toString(), o.value("count").toInt()};
    }
    friend bool operator==(const Pair &, const Pair &) = default;
};
} // namespace

template <>
struct quendle::EnumNames<Tone> {
    static constexpr std::array<std::pair<Tone, std::string_view>, 2> items{{{Tone::Soft, "soft"}, {Tone::Loud, "loud"}}};
};

template <typename T>
std::optional<T> roundTrip(const T &value)
{
    auto json = SettingCodec<T>::toJson(value);
    if (!json)
        return std::nullopt;
    return SettingCodec<T>::fromJson(*json);
}

TEST(SettingCodec, RoundTripsEveryKindOfValue)
{
    EXPECT_EQ(roundTrip(true), true);
    EXPECT_EQ(roundTrip(42), 42);
    EXPECT_EQ(roundTrip(0.5), 0.5);
    EXPECT_EQ(roundTrip(QString("a/b")), QString("a/b"));
    EXPECT_EQ(roundTrip(QStringList{"x", "y"}), (QStringList{"x", "y"}));
    EXPECT_EQ(roundTrip(Tone::Loud), Tone::Loud);
    EXPECT_EQ(roundTrip(std::optional<int>{}), std::optional<std::optional<int>>(std::optional<int>{}));
    EXPECT_EQ(roundTrip(QByteArray("\x00\xff", 2)), QByteArray("\x00\xff", 2));
    EXPECT_EQ(roundTrip(Pair{"p", 3}), (Pair{"p", 3}));
    EXPECT_EQ(roundTrip(QMap<QString, Tone>{{"k", Tone::Soft}}), (QMap<QString, Tone>{{"k", Tone::Soft}}));
}

TEST(SettingCodec, RefusesValuesOfTheWrongShape)
{
    EXPECT_FALSE(SettingCodec<int>::fromJson(QJsonValue("5")));
    EXPECT_FALSE(SettingCodec<int>::fromJson(QJsonValue(5.5)));
    EXPECT_FALSE(SettingCodec<bool>::fromJson(QJsonValue(1)));
    EXPECT_FALSE(SettingCodec<Tone>::fromJson(QJsonValue("medium")));
    EXPECT_FALSE(SettingCodec<QStringList>::fromJson(QJsonArray{"a", 1}));
    EXPECT_FALSE(SettingCodec<double>::toJson(std::numeric_limits<double>::infinity()));
    EXPECT_EQ(SettingCodec<double>::fromJson(QJsonValue(5)), 5.0);
}

TEST(SettingCodec, IntegersStayExactAndInRange)
{
    EXPECT_EQ(SettingCodec<qint64>::fromJson(QJsonValue(qint64(9007199254740993LL))), 9007199254740993LL);
    EXPECT_FALSE(SettingCodec<qint64>::fromJson(QJsonValue(9223372036854775808.0)));
    EXPECT_FALSE(SettingCodec<int>::fromJson(QJsonValue(2147483648.0)));
    EXPECT_EQ(SettingCodec<int>::fromJson(QJsonValue(-2147483648.0)), std::numeric_limits<int>::min());
}
