/*
 * Both public calls end in raising an event; the token is looked up in memory first, then in its
 * file, which is made on first need.
 */
#include "services/PushService.h"

#include "engine/Log.h"
#include "platform/RandomHexFile.h"

namespace spades {
namespace {

constexpr std::size_t kTokenDigits = 64;

}  // namespace

PushService::PushService(std::filesystem::path dataFolder) : tokenFile(std::move(dataFolder) / kTokenFile) {}

std::optional<std::string> PushService::Token() {
    if (token) {
        return token;
    }
    token = platform::RandomHexFile::ReadOrMake(tokenFile, kTokenDigits);
    // A failed attempt leaves the member empty, so the next request tries the file again.
    if (!token) {
        engine::Log::Warning("push messages can't be registered: the data folder takes no token");
    }
    return token;
}

void PushService::RequestToken() {
    if (const auto current = Token()) {
        TokenReceived.Raise(*current);
    }
}

void PushService::Deliver(const PushMessage& message) {
    MessageReceived.Raise(message);
}

}  // namespace spades
