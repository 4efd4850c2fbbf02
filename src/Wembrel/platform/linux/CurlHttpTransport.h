#pragma once

#include "WembrelCore/net/HttpTransport.h"

namespace quendle {

// HTTP over libcurl: no redirects followed, no cookies, no cache, never
// verbose, TLS peers verified, the request's time limit for the whole
// exchange. Only https goes out unless `allowPlainHttp` (loopback tests).
class CurlHttpTransport : public HttpTransport {
public:
    explicit CurlHttpTransport(bool allowPlainHttp = false) : m_allowPlainHttp(allowPlainHttp) {}
    HttpResult perform(const HttpRequest &request) override;

private:
    bool m_allowPlainHttp;
};

} // namespace quendle
