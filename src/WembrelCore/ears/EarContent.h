#pragma once

#include "WembrelCore/audio/AccessoryBatteryReading.h"
#include "WembrelCore/foundation/EnumNames.h"
#include "WembrelCore/vitals/ChargeState.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <utility>

namespace quendle {

// What one ear strip beside the notch shows. A closed set of cases with small
// payloads; `pair` nests two contents in a shared immutable box.
struct EarContent {
    enum class Kind {
        none,
        symbol,
        text,
        symbolText,
        artwork,
        progress,
        level,
        bars,
        dot,
        battery,
        progressPercent,
        holdRing,
        secondaryText,
        tintedSymbolText,
        tintedLabel,
        lyric,
        pair,
        charge,
        buds,
    };

    Kind kind = Kind::none;
    QString text0;      // symbol name, text, artwork key, lyric line, hold key
    QString text1;      // the text beside a symbol, buds model
    QString hex;        // dot and tinted colours
    double number = 0;  // progress, level, seconds
    qint64 integer = 0; // battery and charge percent
    bool flag = false;  // muted, mono
    ChargeState chargeState = ChargeState::onBattery;
    AccessoryBatteryReading reading; // buds

    static EarContent none() { return {}; }
    static EarContent symbol(const QString &name) { return make(Kind::symbol, name); }
    static EarContent text(const QString &text) { return make(Kind::text, text); }
    static EarContent symbolText(const QString &name, const QString &text) { return make(Kind::symbolText, name, text); }
    static EarContent artwork(const QString &key) { return make(Kind::artwork, key); }
    static EarContent progress(double fraction);
    static EarContent level(double value, bool muted);
    static EarContent bars() { return make(Kind::bars); }
    static EarContent dot(const QString &hex);
    static EarContent battery(qint64 percent);
    static EarContent progressPercent(double fraction);
    static EarContent secondaryText(const QString &text) { return make(Kind::secondaryText, text); }
    static EarContent tintedSymbolText(const QString &name, const QString &text, const QString &hex);
    static EarContent tintedLabel(const QString &name, const QString &text, const QString &hex, bool mono);
    static EarContent lyric(const QString &line, double seconds);
    static EarContent holdRing(const QString &label, double seconds);
    static EarContent pair(const EarContent &first, const EarContent &second);
    static EarContent charge(qint64 percent, ChargeState state);
    static EarContent buds(const AccessoryBatteryReading &reading, const QString &model);

    // The two halves of a pair; none for other cases.
    const EarContent *first() const { return m_pair ? &m_pair->first : nullptr; }
    const EarContent *second() const { return m_pair ? &m_pair->second : nullptr; }

    // Identifies the content's shape: its case and, where it has one, its symbol,
    // artwork key or dot colour. Texts, numbers and tints are left out.
    QString transitionKey() const;

    // A narrower content that fits a strip of `width` points.
    EarContent fitted(double width) const;

    // Why a JSON form did not decode: the reader's kind of error, its
    // description and the path of member names that led to it.
    struct DecodeError {
        enum class Kind { typeMismatch, keyNotFound };
        Kind kind = Kind::typeMismatch;
        QString description;
        QStringList codingPath;
        friend bool operator==(const DecodeError &, const DecodeError &) = default;
    };

    // One member named after the case holding the payload members; none when
    // a number is not finite (JSON cannot carry it).
    std::optional<QJsonObject> toJson() const;
    static std::optional<EarContent> fromJson(const QJsonValue &value, DecodeError *error = nullptr,
                                              const QStringList &codingPath = {});

    // Same case and equal payloads; texts compare canonically, a NaN equals nothing.
    friend bool operator==(const EarContent &a, const EarContent &b);

private:
    static EarContent make(Kind kind, const QString &t0 = {}, const QString &t1 = {});
    std::shared_ptr<const std::pair<EarContent, EarContent>> m_pair;
};

template <>
struct EnumNames<EarContent::Kind> {
    using K = EarContent::Kind;
    static constexpr std::array<std::pair<K, std::string_view>, 19> items{{
        {K::none, "none"},
        {K::symbol, "symbol"},
        {K::text, "text"},
        {K::symbolText, "symbolText"},
        {K::artwork, "artwork"},
        {K::progress, "progress"},
        {K::level, "level"},
        {K::bars, "bars"},
        {K::dot, "dot"},
        {K::battery, "battery"},
        {K::progressPercent, "progressPercent"},
        {K::holdRing, "holdRing"},
        {K::secondaryText, "secondaryText"},
        {K::tintedSymbolText, "tintedSymbolText"},
        {K::tintedLabel, "tintedLabel"},
        {K::lyric, "lyric"},
        {K::pair, "pair"},
        {K::charge, "charge"},
        {K::buds, "buds"},
    }};
};

} // namespace quendle
