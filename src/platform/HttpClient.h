#pragma once
// Fetching documents and pictures over HTTP: the configuration, the catalogues, the news, the house ad
// and the server's clock all arrive this way, as a task that completes on a later frame.

#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Picture.h"
#include "engine/Task.h"

namespace platform {

// What one request may cost before it is given up.
struct HttpLimits {
    std::chrono::milliseconds time{20'000};
    std::size_t bytes = 8 * 1024 * 1024;
    int pixels = engine::Picture::kMaxPixels;
    int redirects = 5;
};

struct HttpResponse {
    // Empty when the request succeeded with a status of 2xx.
    std::string error;
    // 0 when no server answered. Any other status than 2xx is also an error, but its headers stay readable
    // (the server's clock reads the Date header of any answer).
    int status = 0;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;

    bool Ok() const { return error.empty(); }
    bool Answered() const { return status != 0; }
    // The first header of that name, compared without regard to case.
    std::optional<std::string> Header(std::string_view name) const;
};

struct PictureResponse {
    // The answer, with the picture's bytes left out once decoded.
    HttpResponse response;
    // There exactly when the response is Ok.
    std::optional<engine::Picture> picture;

    bool Ok() const { return response.Ok(); }
};

class HttpClient {
public:
    virtual ~HttpClient() = default;
    // GET of a text document. Only http and https addresses, and redirects only to them.
    virtual engine::Task<HttpResponse> GetText(std::string address, HttpLimits limits = {}) = 0;
    // GET of a PNG, JPEG or SVG picture, refused when it has more pixels than the limit.
    virtual engine::Task<PictureResponse> GetPicture(std::string address, HttpLimits limits = {}) = 0;
};

// The real client, on the main thread's event loop. Requests still in flight when it is destroyed
// complete with an error.
std::unique_ptr<HttpClient> MakeNetworkHttpClient();

}  // namespace platform
