#include "Wembrel/platform/linux/CurlHttpTransport.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace quendle {

namespace {

constexpr qsizetype maxBody = 16 * 1024 * 1024;

size_t collect(char *data, size_t size, size_t count, void *user)
{
    auto *body = static_cast<QByteArray *>(user);
    const size_t n = size * count;
    if (body->size() + qsizetype(n) > maxBody)
        return 0; // aborts the transfer
    body->append(data, qsizetype(n));
    return n;
}

void globalInit()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

} // namespace

HttpResult CurlHttpTransport::perform(const HttpRequest &request)
{
    globalInit();
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl)
        return HttpResult::failure(HttpError::Kind::transport, CURLE_FAILED_INIT);
    CURL *h = curl.get();

    const QByteArray url = request.url.toEncoded();
    QByteArray body;
    curl_easy_setopt(h, CURLOPT_URL, url.constData());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, m_allowPlainHttp ? "http,https" : "https");
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(h, CURLOPT_VERBOSE, 0L);
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    const long limitMs = long(request.timeout * 1000);
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, limitMs);
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, limitMs);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &collect);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &body);
    curl_easy_setopt(h, CURLOPT_CUSTOMREQUEST, request.method.constData());
    if (request.method == "POST" || !request.body.isEmpty()) {
        curl_easy_setopt(h, CURLOPT_POSTFIELDS, request.body.constData());
        curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request.body.size()));
    }
    curl_slist *headers = nullptr;
    for (const auto &[name, value] : request.headers)
        headers = curl_slist_append(headers, (name + ": " + value).constData());
    // No "Expect: 100-continue" round trip for small bodies.
    headers = curl_slist_append(headers, "Expect:");
    curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers);

    const CURLcode code = curl_easy_perform(h);
    curl_slist_free_all(headers);
    if (code == CURLE_OPERATION_TIMEDOUT)
        return HttpResult::failure(HttpError::Kind::timeout, code);
    if (code == CURLE_UNSUPPORTED_PROTOCOL)
        return HttpResult::failure(HttpError::Kind::refused, code);
    if (code != CURLE_OK)
        return HttpResult::failure(HttpError::Kind::transport, code);
    long status = 0;
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
    return {HttpResponse{int(status), body}, {}};
}

} // namespace quendle
