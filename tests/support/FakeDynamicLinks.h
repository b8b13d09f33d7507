#pragma once
// A dynamic-link service for tests: it answers from what the test says, at once, and writes down every
// long link it was asked to shorten.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/DynamicLinks.h"

namespace spadestest {

class FakeDynamicLinks : public platform::DynamicLinks {
public:
    // What the test and the service share once the service has been handed over.
    struct Service {
        // The short link every request gets; none makes each request fail.
        std::optional<std::string> shortLink;
        // Received links and what they read back to; any other reads back as it is.
        std::map<std::string, std::string> readsAs;
        std::vector<std::string> asked;
    };

    explicit FakeDynamicLinks(std::shared_ptr<Service> service) : service(std::move(service)) {}

    engine::Task<platform::Result<std::string>> GetShortLink(std::string longLink) override {
        service->asked.push_back(longLink);
        return engine::Task<platform::Result<std::string>>::Completed(
            service->shortLink ? platform::Result<std::string>::Success(*service->shortLink)
                               : platform::Result<std::string>::Failure("the service is down"));
    }

    engine::Task<std::string> ReadLink(std::string link) override {
        const auto found = service->readsAs.find(link);
        return engine::Task<std::string>::Completed(found != service->readsAs.end() ? found->second : link);
    }

private:
    std::shared_ptr<Service> service;
};

}  // namespace spadestest
