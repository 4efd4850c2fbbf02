#pragma once

#include "WembrelCore/reports/ReportPayload.h"
#include "WembrelCore/net/HttpClient.h"

#include <QString>

#include <variant>

namespace quendle {

// Sends a report to the maker's endpoint. Blocking: background threads only.
class ReportClient {
public:
    using Answer = std::variant<QString, ReportServerError>;
    virtual ~ReportClient() = default;
    // The report's identifier, or why it was not taken.
    virtual Answer report(const ReportPayload &payload) = 0;
};

// POSTs the payload's body as JSON to base + "/v1/reports" and reads {"id": ...}.
// 429 means the daily allowance is used; an error body {"error": code} names the rest.
class HttpReportClient : public ReportClient {
public:
    HttpReportClient(const HttpClient &http, QUrl base) : m_http(http), m_base(std::move(base)) {}
    Answer report(const ReportPayload &payload) override;

private:
    const HttpClient &m_http;
    QUrl m_base;
};

} // namespace quendle
