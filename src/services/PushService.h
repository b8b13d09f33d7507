#pragma once
// The device's push messaging: a registration token made once for the data folder and kept there, and
// messages that reach the game as links, announced to whoever has subscribed.

#include <filesystem>
#include <optional>
#include <string>

#include "engine/Event.h"

namespace spades {

struct PushMessage {
    // Who sent it.
    std::string from;
    // The link the message carries, as it was handed in.
    std::string link;
};

class PushService {
public:
    static constexpr auto kTokenFile = "push-token";

    explicit PushService(std::filesystem::path dataFolder);

    // Announces the registration token to its subscribers, making it first when there is none yet.
    // Nothing is announced when it can't be kept.
    void RequestToken();
    // Announces a message that has arrived.
    void Deliver(const PushMessage& message);

    engine::Event<const std::string&> TokenReceived;
    engine::Event<const PushMessage&> MessageReceived;

private:
    std::optional<std::string> Token();

    std::filesystem::path tokenFile;
    std::optional<std::string> token;
};

}  // namespace spades
