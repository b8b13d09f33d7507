#pragma once
// What the accounting flows share: the real server on loopback with a folder of its own, the devices'
// data folders beside it, an account made on another device with the profile a test needs and a device
// signed in to it, and a single-player game begun under the first-hand board rule, where a seed settles
// the first hands.

#include <QCoreApplication>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "server/support/ServerProcess.h"
#include "support/QtAwait.h"
#include "support/ServerAccount.h"

namespace accounting {

// Past the splash and the main menu's entry.
constexpr auto kPastStart = "advance 2.5";
// Past the fade of a screen, and the answers of the server it asked.
constexpr auto kSettle = "advance 1.5";
// Long enough for a signed-in game to bring the account's profile down.
constexpr auto kSyncing = "advance 4";

// From the main menu: the first-hand board rule set in the options, the deal seeded, and a single-player
// game begun past its rules.
inline std::vector<std::string> BoardRuleGame(const std::string& seed) {
    return {"tap Options",
            kSettle,
            "tap Rules",
            kSettle,
            "set firstHandBoard on",
            "tap HouseRulesMenu/Close",
            kSettle,
            "tap OptionsMenu/Close",
            kSettle,
            seed,
            "tap SinglePlayer",
            "advance 3",
            "tap HouseRulesViewer/Panel/Close"};
}

class AccountingFlow : public testing::Test {
protected:
    QCoreApplication& application = spadestest::Application();
    std::filesystem::path folder = server::testing::ServerProcess::FreshFolder();
    std::unique_ptr<server::testing::ServerProcess> server =
        std::make_unique<server::testing::ServerProcess>(std::vector<std::string>{}, folder / "server");

    ~AccountingFlow() override {
        server.reset();
        std::filesystem::remove_all(folder);
    }

    // The data folder of one of the player's devices, empty.
    std::filesystem::path Device(const std::string& name) const {
        const std::filesystem::path device = folder / name;
        std::filesystem::create_directories(device);
        return device;
    }

    // Where the account was made and still is signed in: the other device.
    std::filesystem::path Elsewhere() const { return folder / "elsewhere"; }

    // The account made on the other device with `profile` on it, and the game on `device` signed in to it
    // as its login screen would; the account's id.
    std::string AccountSignedInOn(const std::filesystem::path& device, const std::string& email,
                                  const std::string& password, const nlohmann::ordered_json& profile) const {
        const std::string userId =
            testsupport::MakeAccount(server->Url(), Elsewhere(), email, password, profile);
        EXPECT_TRUE(testsupport::SignInOnTheDevice(server->Url(), device, email, password));
        return userId;
    }

    // The server stopped and started again on the same port and data, as after an update.
    void RestartServer() {
        const std::string listen = "127.0.0.1:" + std::to_string(server->Port());
        server.reset();
        server = std::make_unique<server::testing::ServerProcess>(
            std::vector<std::string>{"--listen", listen}, folder / "server");
    }
};

}  // namespace accounting
