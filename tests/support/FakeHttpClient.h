#pragma once
// An HTTP client for tests that answers from a table the test fills in, at once, and leaves any other
// address unanswered, like a server that never replies.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/HttpClient.h"

namespace spadestest {

class FakeHttpClient : public platform::HttpClient {
public:
    // What the test and the client share once the client has been handed over.
    struct Server {
        std::map<std::string, platform::HttpResponse> answers;
        std::vector<std::string> asked;
    };

    explicit FakeHttpClient(std::shared_ptr<Server> server) : server(std::move(server)) {}

    engine::Task<platform::HttpResponse> GetText(std::string address, platform::HttpLimits limits) override {
        server->asked.push_back(address);
        const auto found = server->answers.find(address);
        if (found == server->answers.end()) {
            return {};
        }
        platform::HttpResponse response = found->second;
        if (response.body.size() > limits.bytes) {
            response = {.error = "the answer is larger than the limit", .status = response.status};
        }
        return engine::Task<platform::HttpResponse>::Completed(response);
    }

    // Pictures are asked for and never answered.
    engine::Task<platform::PictureResponse> GetPicture(std::string address, platform::HttpLimits) override {
        server->asked.push_back(address);
        return {};
    }

private:
    std::shared_ptr<Server> server;
};

}  // namespace spadestest
