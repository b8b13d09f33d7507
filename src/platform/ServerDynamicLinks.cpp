/*
 * Creates and resolves short links over a ServerConnection of its own, each result arriving
 * through a task. ReadLink settles what it can without a request and otherwise takes the target
 * from the Location of the server's redirect, which depends on the connection not following
 * redirects. The callbacks capture the task and the link, not the object.
 */
#include <nlohmann/json.hpp>

#include "platform/DynamicLinks.h"
#include "platform/ServerConnection.h"
#include "protocol/Api.h"

namespace platform {
namespace {

namespace route = protocol::route;
using Json = nlohmann::ordered_json;

// Together these bound a half-open range: 302 is a redirect, while 404 and the 0 of a missing
// answer are not.
constexpr int kFirstRedirect = 300;
constexpr int kFirstClientError = 400;

// Short links made and followed on spades-server: a new link is posted to its short-link route, and one of
// its short links is asked for where it leads without going there.
class ServerDynamicLinks : public DynamicLinks {
public:
    explicit ServerDynamicLinks(std::string server) : connection(std::move(server)) {}

    engine::Task<Result<std::string>> GetShortLink(std::string longLink) override {
        engine::Task<Result<std::string>> task;
        connection.Call("POST", std::string(route::kShortLinks), Json{{"link", longLink}}, {},
                        [task](const ServerConnection::Answer& answer) mutable {
                            const auto link = AnswerField(answer.body, "shortLink", std::string());
                            // A 2xx answer without a usable "shortLink" is a failure too, and gets
                            // its own text when the answer brings no error.
                            if (answer.Ok() && !link.empty()) {
                                task.Complete(Result<std::string>::Success(link));
                            } else {
                                task.Complete(Result<std::string>::Failure(
                                    answer.error.empty() ? "the answer holds no short link" : answer.error));
                            }
                        });
        return task;
    }

    engine::Task<std::string> ReadLink(std::string link) override {
        if (const auto carried = CarriedLink(link)) {
            return engine::Task<std::string>::Completed(*carried);
        }
        const std::string prefix = connection.BaseUrl() + std::string(route::kShortLinkPrefix);
        // A foreign link, or the bare prefix with nothing after it, comes back unchanged without a
        // request.
        if (!link.starts_with(prefix) || link.size() == prefix.size()) {
            return engine::Task<std::string>::Completed(link);
        }
        engine::Task<std::string> task;
        // The prefix check above guarantees that the link begins with the base URL, so cutting
        // that off leaves the path.
        connection.Call("GET", link.substr(connection.BaseUrl().size()), std::nullopt, {},
                        [task, link](const ServerConnection::Answer& answer) mutable {
                            const bool redirected = answer.status >= kFirstRedirect &&
                                                    answer.status < kFirstClientError &&
                                                    !answer.location.empty();
                            if (!redirected) {
                                // An error or a missing answer is not reported as such: the caller
                                // gets back the link it passed in.
                                task.Complete(link);
                                return;
                            }
                            // The target may itself carry a link, which then wins over the
                            // target's own address.
                            task.Complete(CarriedLink(answer.location).value_or(answer.location));
                        });
        return task;
    }

private:
    ServerConnection connection;
};

}  // namespace

std::unique_ptr<DynamicLinks> MakeServerDynamicLinks(std::string server) {
    return std::make_unique<ServerDynamicLinks>(std::move(server));
}

}  // namespace platform
