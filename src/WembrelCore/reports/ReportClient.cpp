#include "WembrelCore/reports/ReportClient.h"

#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::Literals::StringLiterals;

namespace quendle {

ReportClient::Answer HttpReportClient::report(const ReportPayload &payload)
{
    HttpRequest request;
    request.method = "POST";
    QUrl url = m_base;
    url.setPath(url.path().chopped(url.path().endsWith(u'/') ? 1 : 0) + u"/v1/reports"_s);
    request.url = url;
    request.headers = {{"Content-Type", "application/json"}};
    request.body = payload.body();
    request.timeout = 30;
    const HttpResult result = m_http.send(request);
    if (!result) {
        if (result.error.kind == HttpError::Kind::refused)
            return ReportServerError::unexpected(u"refused"_s);
        return ReportServerError::offline();
    }
    const int status = result.response->status;
    const QJsonObject answer = QJsonDocument::fromJson(result.response->body).object();
    if (status == 429)
        return ReportServerError::rateLimited();
    if (status >= 200 && status <= 299) {
        const QString id = answer.value(u"id"_s).toString();
        if (!id.isEmpty())
            return id;
        return ReportServerError::unexpected(u"no_id"_s);
    }
    const QString code = answer.value(u"error"_s).toString();
    return ReportServerError::unexpected(code.isEmpty() ? u"http_"_s + QString::number(status) : code);
}

} // namespace quendle
