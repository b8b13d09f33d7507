#include "server/ShortLinks.h"

#include "protocol/Api.h"
#include "server/Requests.h"
#include "server/Secrets.h"

namespace server {

namespace error = protocol::error;

void ShortLinks::Create(const HttpRequest& request, Responder respond) {
    if (!creations.Allow(request.remoteAddress)) {
        return respond(
            HttpResponse::Error(429, error::kTooManyRequests, "too many links; try again in a minute"));
    }
    auto body = ReadObject(request, respond);
    if (!body) {
        return;
    }
    std::string link = TextOf(*body, "link");
    bool web = link.starts_with("http://") || link.starts_with("https://");
    bool plain = std::ranges::none_of(link, [](unsigned char c) { return c <= ' ' || c == 0x7f; });
    if (!web || !plain || link.size() > protocol::limit::kLongestLink) {
        return respond(HttpResponse::Error(400, error::kBadRequest, "a link is an http or https address"));
    }
    workers.Disk(
        [link, code = Secrets::RandomLinkCode(kCodeLength)](Store& store) {
            return store.ShortLink(link, code, NowMillis());
        },
        [this, respond](std::optional<std::string> code) {
            if (!code) {
                return respond(HttpResponse::Error(500, error::kInternal, "the server could not store this"));
            }
            respond(HttpResponse::Json(
                {{"shortLink", publicUrl + std::string(protocol::route::kShortLinkPrefix) + *code}}));
        });
}

void ShortLinks::Follow(const HttpRequest& request, Responder respond) {
    std::string code = request.path.substr(protocol::route::kShortLinkPrefix.size());
    workers.Disk([code](Store& store) { return store.LinkTarget(code); },
                 [respond](std::optional<std::string> target) {
                     respond(target ? HttpResponse::Redirect(*target)
                                    : HttpResponse::Error(404, error::kNotFound, "no such link"));
                 });
}

}  // namespace server
