#pragma once

#include "WembrelCore/health/FeatureReason.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <variant>

namespace quendle {

struct FeatureUnavailable {
    FeatureReason reason = FeatureReason::notOnThisMac;
    friend bool operator==(const FeatureUnavailable &, const FeatureUnavailable &) = default;
};

struct FeatureFailed {
    QString message;
    // Short lower-case problem code such as "no-helper".
    QString code;
    friend bool operator==(const FeatureFailed &, const FeatureFailed &) = default;
};

// One problem of one feature: unavailable here, or failed with an error.
struct FeatureIssue {
    using Unavailable = FeatureUnavailable;
    using Failed = FeatureFailed;
    using State = std::variant<Unavailable, Failed>;

    static constexpr qsizetype signatureLimit = 200;

    QString feature;
    QString title;
    // Where the feature lives, with " › " between levels.
    QString place;
    State state;
    // The sentence for an unavailable feature; empty for failures.
    QString why;
    std::optional<QString> evidence;
    QDateTime since;
    int retries = 0;

    FeatureIssue() = default;
    FeatureIssue(QString feature, QString title, QString place, State state, QString why,
                 std::optional<QString> evidence, QDateTime since);

    bool failed() const;
    QString message() const;
    QString code() const;
    // Identifies the problem across runs: feature:failed|unavailable:code, at most 200 characters.
    QString signature() const;
    bool reportable() const;
    QString headline() const;
    // The opening of a report about the issue, with the user's note.
    QString reportMessage(const QString &note) const;
    // The issue's facts as a redacted text block for a report.
    QString block(const QString &model, bool intel, const QString &os) const;

    // A short problem code for an error of a failed start, from its domain and number.
    static QString code(const QString &errorDomain, qint64 errorCode);

    friend bool operator==(const FeatureIssue &, const FeatureIssue &) = default;
};

} // namespace quendle
