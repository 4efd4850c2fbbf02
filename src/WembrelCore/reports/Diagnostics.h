#pragma once

#include "WembrelCore/reports/CrashReport.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace quendle {

// The facts attached to a report, rendered as one redacted text.
struct Diagnostics {
    static constexpr qsizetype maxLogLines = 200;

    QString app;
    QString env;
    QString os;
    QString model;
    QStringList tools;
    // Error and fault lines of the last 24 hours; only the last 200 are kept.
    QStringList log;
    std::optional<CrashReport> crash;

    Diagnostics() = default;
    Diagnostics(QString app, QString env, QString os, QString model, QStringList tools, QStringList log,
                std::optional<CrashReport> crash = std::nullopt);

    QString text() const;

    friend bool operator==(const Diagnostics &, const Diagnostics &) = default;
};

} // namespace quendle
