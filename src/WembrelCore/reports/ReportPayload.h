#pragma once

#include "WembrelCore/reports/ReportKind.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <optional>

namespace quendle {

// One report for the maker's report endpoint, already cut to the server's limits.
struct ReportPayload {
    static constexpr qsizetype messageLimit = 4000;
    static constexpr qsizetype diagnosticsLimit = 90000;
    static constexpr qsizetype bodyLimit = 98304;
    static constexpr qsizetype osLimit = 64;
    static constexpr qsizetype signatureLimit = 200;
    // Appended where the diagnostics were shortened.
    static QString cutMarker();

    QString mh;
    ReportKind kind = ReportKind::bug;
    std::optional<QString> message;
    std::optional<QString> email;
    QString version;
    std::optional<QString> os;
    std::optional<QString> signature;
    std::optional<QString> diagnostics;

    ReportPayload(QString mh, ReportKind kind, const QString &message, const QString &email, QString version,
                  const std::optional<QString> &os = std::nullopt,
                  const std::optional<QString> &signature = std::nullopt,
                  const std::optional<QString> &diagnostics = std::nullopt);

    QJsonObject json() const;
    // Compact JSON with sorted keys, UTF-8.
    QByteArray body() const;
    // Exactly what the body carries, for the user to read before sending.
    QString preview() const;

    friend bool operator==(const ReportPayload &, const ReportPayload &) = default;

private:
    void fitSize();
};

// Why a report could not be sent, with the sentence the feedback form shows.
struct ReportServerError {
    enum class Kind { offline, rateLimited, unexpected };
    Kind kind = Kind::unexpected;
    // The server's error code, for unexpected failures.
    QString code;

    static ReportServerError offline() { return {Kind::offline, {}}; }
    static ReportServerError rateLimited() { return {Kind::rateLimited, {}}; }
    static ReportServerError unexpected(QString code) { return {Kind::unexpected, std::move(code)}; }

    QString reportMessage() const;

    friend bool operator==(const ReportServerError &, const ReportServerError &) = default;
};

} // namespace quendle
