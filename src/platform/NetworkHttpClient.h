#pragma once
// The HTTP client over Qt's network access, with the limits of each request enforced as data arrives.

#include <functional>
#include <memory>
#include <vector>

#include "platform/HttpClient.h"

class QNetworkAccessManager;

namespace platform {

class NetworkHttpClient : public HttpClient {
public:
    NetworkHttpClient();
    ~NetworkHttpClient() override;
    NetworkHttpClient(const NetworkHttpClient&) = delete;
    NetworkHttpClient& operator=(const NetworkHttpClient&) = delete;

    engine::Task<HttpResponse> GetText(std::string address, HttpLimits limits) override;
    engine::Task<PictureResponse> GetPicture(std::string address, HttpLimits limits) override;

    class Exchange;

private:
    void Start(std::string address, HttpLimits limits, std::function<void(HttpResponse)> deliver);

    std::unique_ptr<QNetworkAccessManager> manager;
    std::vector<std::weak_ptr<Exchange>> inFlight;
};

}  // namespace platform
