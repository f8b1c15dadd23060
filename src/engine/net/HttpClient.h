#pragma once
// The engine's HTTP client: transfers run on a worker thread per lane and
// every answer comes back through the main queue, in the order sent, never
// inside the send call. Only http and https are spoken; TLS peers are verified
// and redirects are not followed.
#include <memory>

#include "engine/net/HttpRequest.h"

namespace engine::net {

struct HttpTimeouts {
    long connectSeconds = 15;
    // A transfer that moves no byte for this long is given up.
    long stallSeconds = 30;
};

class HttpClient {
  public:
    static HttpClient& instance();

    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    void send(std::shared_ptr<HttpRequest> request);
    void setTimeouts(HttpTimeouts timeouts);
    HttpTimeouts timeouts() const;
    // Requests sent whose completion has not run yet, on every lane.
    static int transfersInFlight();

  private:
    struct Lanes;
    std::unique_ptr<Lanes> lanes;
};

}  // namespace engine::net
