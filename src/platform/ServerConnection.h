#pragma once
// One way to spades-server: its address and the network manager through which every request goes. The
// account and document clients share one.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace platform {

class ServerConnection {
public:
    struct Answer {
        int status = 0;  // 0 when no answer came
        nlohmann::ordered_json body;
        // The server's "error" code, or the network's error text when there was no answer.
        std::string error;
        // The server's clock, from the answer's Date header, in milliseconds since 1970; 0 without one.
        std::int64_t serverTimeMillis = 0;
        // Where a redirect points, as the server wrote it; empty for any other answer.
        std::string location;

        bool Ok() const { return status >= 200 && status < 300; }
    };

    explicit ServerConnection(std::string baseUrl);
    ~ServerConnection();

    const std::string& BaseUrl() const { return baseUrl; }
    // The address of a socket endpoint, with ws or wss for http or https.
    std::string SocketUrl(const std::string& path) const;

    // Sends one request, redirects not followed; `done` is called once, on the main thread, from the event
    // loop. Each request in flight counts as work that the game still waits for.
    void Call(const std::string& method, const std::string& path, std::optional<nlohmann::ordered_json> body,
              const std::string& token, std::function<void(Answer)> done);

private:
    struct Impl;
    std::string baseUrl;
    std::unique_ptr<Impl> impl;
};

// A field of an answer read from outside: the fallback when the answer is no object, lacks the field or has
// it of another kind, so that nothing the server sends can throw.
template <class T>
T AnswerField(const nlohmann::ordered_json& object, std::string_view key, T fallback) {
    if (!object.is_object()) {
        return fallback;
    }
    auto found = object.find(key);
    if (found == object.end()) {
        return fallback;
    }
    try {
        return found->template get<T>();
    } catch (const nlohmann::ordered_json::exception&) {
        return fallback;
    }
}

}  // namespace platform
