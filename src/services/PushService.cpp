#include "services/PushService.h"

#include <algorithm>
#include <fstream>
#include <random>
#include <system_error>

#include "engine/Log.h"

namespace spades {
namespace {

constexpr std::size_t kTokenDigits = 64;

bool IsWellFormed(std::string_view token) {
    return token.size() == kTokenDigits && std::ranges::all_of(token, [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

// The device's own randomness, not the engine's seeded source, which a test may set alike on every device.
std::string MakeToken() {
    std::random_device device;
    constexpr std::string_view kHex = "0123456789abcdef";
    std::string token;
    while (token.size() < kTokenDigits) {
        std::uint32_t bits = device();
        for (int nibble = 0; nibble < 8 && token.size() < kTokenDigits; ++nibble, bits >>= 4) {
            token.push_back(kHex[bits & 0xf]);
        }
    }
    return token;
}

// Readable by this user alone, and renamed into place so that it is never half written.
bool Store(const std::filesystem::path& file, const std::string& token) {
    const std::filesystem::path partial = file.string() + ".new";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        std::error_code ignored;
        std::filesystem::permissions(
            partial, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write, ignored);
        out << token << '\n';
        out.flush();
        if (!out) {
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(partial, file, error);
    return !error;
}

}  // namespace

PushService::PushService(std::filesystem::path dataFolder) : tokenFile(std::move(dataFolder) / kTokenFile) {}

std::optional<std::string> PushService::Token() {
    if (token) {
        return token;
    }
    std::string stored;
    std::getline(std::ifstream(tokenFile, std::ios::binary), stored);
    if (IsWellFormed(stored)) {
        token = stored;
    } else if (std::string made = MakeToken(); Store(tokenFile, made)) {
        token = made;
    } else {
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
