#pragma once
// Short links for invitations: a long link is given a short, unguessable address on this server that sends
// the visitor on to it.

#include <string>

#include "server/Http.h"
#include "server/RateLimiter.h"
#include "server/Workers.h"

namespace server {

class ShortLinks {
public:
    ShortLinks(Workers& workers, std::string publicUrl) : workers(workers), publicUrl(std::move(publicUrl)) {}

    void Create(const HttpRequest& request, Responder respond);
    void Follow(const HttpRequest& request, Responder respond);

private:
    static constexpr std::size_t kCodeLength = 12;
    static constexpr int kLinksPerMinute = 60;

    Workers& workers;
    std::string publicUrl;
    RateLimiter creations{kLinksPerMinute};
};

}  // namespace server
