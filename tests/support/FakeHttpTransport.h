#pragma once

#include "WembrelCore/net/HttpTransport.h"

#include <QList>

namespace quendle {

// Records the requests and answers each with `next`.
class FakeHttpTransport : public HttpTransport {
public:
    QList<HttpRequest> requests;
    HttpResult next{HttpResponse{200, {}}, {}};

    HttpResult perform(const HttpRequest &request) override
    {
        requests.append(request);
        return next;
    }
};

} // namespace quendle
