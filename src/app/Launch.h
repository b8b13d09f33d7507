#pragma once
// What both programs do before anything else: read the command line, make the data folder ready and take
// it for this run, so that bad input gives one clear line and a non-zero exit before any window opens.

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "app/LaunchOptions.h"
#include "engine/InstanceLock.h"

namespace spades {

struct Launch {
    LaunchOptions options;
    // Held for the whole run: a second copy on the same data folder is refused.
    std::unique_ptr<engine::InstanceLock> lock;

    static constexpr int kBadInput = 2;
    static constexpr int kCantRun = 1;
    // The link went to the game already running on the data folder, and this start ends there.
    static constexpr int kHandedOver = 0;

    struct Failure {
        int exitCode;
        std::string message;
    };

    static std::variant<Launch, Failure> Begin(const std::vector<std::string>& arguments);
};

}  // namespace spades
