#pragma once
// The server's hosted side in-process, as the fuzz targets of its requests and its document socket drive
// it: the real routes and the live listeners over a store in a fresh data folder, with an account that the
// run keeps signed in, and no socket at all.

#include <chrono>
#include <filesystem>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <fmt/format.h>

#include "data/TempFolder.h"
#include "fuzz/FuzzInput.h"
#include "server/Routes.h"
#include "server/Secrets.h"

namespace spades::fuzz {

using namespace server;

constexpr auto kPublicUrl = "http://127.0.0.1:8470";
constexpr auto kClient = "127.0.0.1";
constexpr int kAttemptsPerMinute = 10;
constexpr std::size_t kWorkerThreads = 2;
// Far longer than any answer takes, even a password's hash under the sanitizers.
constexpr auto kLongestAnswer = std::chrono::seconds(20);
// Longer than a worker takes to hand back a result that is on its way; one that comes later is handled at
// the next settling.
constexpr auto kQuietMoment = std::chrono::microseconds(500);

std::string Replaced(std::string text, std::string_view placeholder, std::string_view value) {
    for (auto at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size())) {
        text.replace(at, placeholder.size(), value);
    }
    return text;
}

// What the server's listener makes of a request's head and body.
HttpRequest ReadRequest(std::string_view text) {
    HttpRequest request;
    request.remoteAddress = kClient;
    const auto line = [&text] {
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view taken = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        return taken;
    };
    const std::string_view start = line();
    const std::size_t space = std::min(start.find(' '), start.size());
    request.method = std::string(start.substr(0, space));
    const std::string_view target = start.substr(std::min(space + 1, start.size()));
    const std::size_t question = target.find('?');
    if (!PercentDecode(target.substr(0, question), request.path)) {
        request.path = "/";
    }
    if (question != std::string_view::npos) {
        request.query = std::string(target.substr(question + 1));
    }
    for (std::string_view header = line(); !header.empty(); header = line()) {
        const std::size_t colon = std::min(header.find(':'), header.size());
        std::string name(header.substr(0, colon));
        std::ranges::transform(name, name.begin(),
                               [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        std::string_view value = header.substr(std::min(colon + 1, header.size()));
        while (value.starts_with(' ')) {
            value.remove_prefix(1);
        }
        request.headers[name] = std::string(value);
    }
    request.body = std::string(text);
    return request;
}

class InProcessServer {
public:
    InProcessServer() {
        fuzz::Require(Secrets::Initialise(), "the system gives randomness");
        auto store = Store::Open((folder.Path() / "spades.sqlite").string());
        fuzz::Require(static_cast<bool>(store), "the store opens in a fresh folder");
        workers = std::make_unique<Workers>(context, std::move(*store), kWorkerThreads);
        watch = std::make_unique<DocumentWatch>(*workers);
        ServerOptions options;
        options.dataDir = folder.Path().string();
        options.contentDir = SPADES_CONTENT;
        options.publicUrl = kPublicUrl;
        options.signInAttemptsPerMinute = kAttemptsPerMinute;
        routes = std::make_unique<Routes>(*workers, *watch, options);

        MakeAccount();
    }

    // After a request that may have ended the account's sign-in.
    void KeepSignedIn() {
        HttpRequest check = ReadRequest("GET /auth/user\n\n");
        check.headers["authorization"] = "Bearer " + token;
        if (Answer(check).status != kOk) {
            MakeAccount();
        }
    }

    // The text with "{token}" and "{uid}" put in for the account's sign-in token and id.
    std::string Filled(std::string_view text) const {
        return Replaced(Replaced(std::string(text), "{token}", token), "{uid}", uid);
    }

    DocumentWatch& Watch() { return *watch; }

    // Runs what the main thread has to do until it has had nothing for a moment, the workers' results
    // included.
    void Settle() {
        const auto waiting = boost::asio::make_work_guard(context);
        context.restart();
        while (context.run_one_for(kQuietMoment) != 0) {
        }
    }

    HttpResponse Answer(const HttpRequest& request) {
        std::optional<HttpResponse> answer;
        routes->Handle(request, [&answer](HttpResponse response) { answer = std::move(response); });
        const auto deadline = std::chrono::steady_clock::now() + kLongestAnswer;
        // The answer may come from a worker thread's result, which the main context waits for.
        const auto waiting = boost::asio::make_work_guard(context);
        context.restart();
        while (!answer && std::chrono::steady_clock::now() < deadline) {
            context.run_one_for(std::chrono::milliseconds(100));
        }
        fuzz::Require(answer.has_value(), "every request is answered");
        return *answer;
    }

    std::string token;
    std::string uid;

private:
    static constexpr int kOk = 200;

    // Each from an address of its own, which the fuzzed requests' limit on registrations doesn't hold up.
    // The first has a password, so that the password's routes are reached; the ones after it are anonymous,
    // since a password's hash would slow every run that signs out. Each comes from an address of its own,
    // which the fuzzed requests' limit on new accounts doesn't hold up.
    void MakeAccount() {
        HttpRequest made =
            ReadRequest(accountsMade == 0
                            ? "POST /auth/register\ncontent-type: application/json\n\n"
                              R"({"email":"fuzz@example.com","password":"secret-word","displayName":"Fuzz"})"
                            : "POST /auth/anonymous\n\n{}");
        made.remoteAddress = fmt::format("127.0.{}.{}", 1 + accountsMade / 250 % 250, 1 + accountsMade % 250);
        ++accountsMade;
        const HttpResponse answer = Answer(made);
        const auto body = protocol::ParseJson(answer.body);
        fuzz::Require(answer.status == kOk && body && body->contains("token"),
                      "an account for the run is made");
        token = (*body)["token"].get<std::string>();
        uid = (*body)["user"]["userId"].get<std::string>();
    }

    int accountsMade = 0;
    testing::TempFolder folder;
    boost::asio::io_context context{1};
    std::unique_ptr<Workers> workers;
    std::unique_ptr<DocumentWatch> watch;
    std::unique_ptr<Routes> routes;
};

}  // namespace spades::fuzz
