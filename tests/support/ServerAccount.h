#pragma once
// Accounts on the real server for flow tests, made as a login screen would make them: the registration
// on a device's data folder, the profile the game keeps on the account, and another device signed in.

#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/ServerCloudAuth.h"
#include "platform/ServerDocumentDatabase.h"
#include "support/QtAwait.h"

namespace testsupport {

// What a new account starts with in its wallet.
constexpr int kNewAccountCoins = 1000;

// The profile the game keeps on an account: the player's name and home, the wallet, and nothing chosen
// or bought yet. A test sets the fields it needs on top.
inline nlohmann::ordered_json AccountProfile(const std::string& name, int coins = kNewAccountCoins) {
    using Json = nlohmann::ordered_json;
    return {{"display_name", name},   {"location", "Oslo"},     {"social_avatar", ""},
            {"vip_avatar", 0},        {"vip_nameplate", 0},     {"vip_frame", 0},
            {"Coins", coins},         {"selected_table", ""},   {"vip_deck", 0},
            {"decks", Json::array()}, {"tables", Json::array()}};
}

// The account registered from the data folder `device`, which keeps its sign-in, with `profile` on it;
// its id, empty with a failure when the server refused.
inline std::string MakeAccount(const std::string& url, const std::filesystem::path& device,
                               const std::string& email, const std::string& password,
                               const nlohmann::ordered_json& profile) {
    std::filesystem::create_directories(device);
    platform::ServerConnection connection(url);
    platform::ServerCloudAuth auth(connection, device);
    const auto registered = spadestest::Await(auth.Register(email, password));
    EXPECT_TRUE(registered.Succeeded()) << email << ": " << registered.error;
    const std::string userId = auth.CurrentUser() ? auth.CurrentUser()->userId : "";
    if (userId.empty()) {
        return userId;
    }
    platform::ServerDocumentDatabase db(connection, [&auth] { return auth.Token(); });
    const auto merged = spadestest::Await(db.Merge("users/" + userId, profile));
    EXPECT_TRUE(merged.ok) << email << "'s profile: " << merged.error;
    return userId;
}

// The game on the data folder `device` signs in to the account, as its login screen would.
inline ::testing::AssertionResult SignInOnTheDevice(const std::string& url,
                                                    const std::filesystem::path& device,
                                                    const std::string& email, const std::string& password) {
    platform::ServerConnection connection(url);
    platform::ServerCloudAuth auth(connection, device);
    const auto signedIn = spadestest::Await(auth.SignIn(email, password));
    if (!signedIn.Succeeded()) {
        return ::testing::AssertionFailure() << email << " could not sign in: " << signedIn.error;
    }
    return ::testing::AssertionSuccess();
}

}  // namespace testsupport
