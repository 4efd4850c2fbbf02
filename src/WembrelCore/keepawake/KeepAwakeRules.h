#pragma once

#include <QJsonObject>
#include <QSet>
#include <QStringList>

#include <optional>

namespace quendle {

// The automatic keep-awake rules: agents, listed apps, power and display.
struct KeepAwakeRules {
    static constexpr int total = 4;
    static constexpr qsizetype maxApps = 30;
    static inline const QString detailID = QStringLiteral("keepAwake.rules");

    // What must be watched for a rule set.
    enum class Source { workloadScan, apps, powerSource, displays };

    bool agents = true;
    bool apps = true;
    QStringList appBundleIDs;
    bool power = false;
    bool display = false;

    int onCount() const { return int(agents) + int(apps) + int(power) + int(display); }
    bool anyOn() const { return onCount() > 0; }
    // "2 of 4 rules on".
    QString summary() const;

    // 3 to 255 ASCII letters, digits, "-", "." and "_", with a full stop that
    // neither starts nor ends it.
    static bool isValidBundleID(const QString &id);
    // At most 30 valid ids, none repeated in another letter case.
    bool isValid() const;
    // With the trimmed id appended, unless it is invalid, already listed (in any
    // letter case) or the list is full.
    KeepAwakeRules adding(const QString &id) const;
    // Without every id equal to this one.
    KeepAwakeRules removing(const QString &id) const;
    QSet<Source> sources(bool enabled, bool away) const;

    QJsonObject toJson() const;
    // Missing keys take their defaults; a present key of the wrong type fails;
    // ids repeated in another letter case are dropped, the first form kept.
    static std::optional<KeepAwakeRules> fromJson(const QJsonObject &object);
    // A stored form an import may take: it decodes and, as written, passes `isValid`
    // (decoding alone would hide repeated ids).
    static bool importable(const QJsonObject &object);

    friend bool operator==(const KeepAwakeRules &, const KeepAwakeRules &) = default;
};

} // namespace quendle
