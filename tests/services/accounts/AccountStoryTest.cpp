// The account's story against the real server on loopback: registration, the gift, a win on the boards,
// a sign-in on another device that finds everything, and the first device losing the account.

#include "services/accounts/AccountDevice.h"

namespace spades {
namespace {

using namespace accounttest;

// Follows one account through three device lifetimes on the same server data: a phone registers
// and wins, a tablet signs in and finds everything, and the phone starts again and is signed out.
// Each device has its own block, because its destructor clears the scene that the next one fills.
// The user id learned in the first block ties the later checks together. Standard error is
// captured from the start until the last device is gone, so the final step can search the whole
// log, and then the devices' files, for the password.
TEST_F(AccountTest, ARegisteredWinIsFoundOnTheNextDeviceAndTheFirstIsSignedOut) {
    testing::internal::CaptureStderr();
    std::string userId;
    {
        Device phone(server->Url(), DeviceFolder("phone"), std::string(32, 'a'));
        Register(phone, "Ann", "ann@example.com");
        EXPECT_EQ(phone.save.Coins(), 1000);
        EXPECT_EQ(phone.wallet->playerCoins, 1000) << "the wallet shows the registration's gift";
        phone.players->AddWinToAccount(1);
        ASSERT_TRUE(RunUntil([&] { return !phone.profile->PendingUpload(); }))
            << "the win reaches the account";
        userId = *phone.backend->UserId();
        // The wait above covers the profile only. This second of frames gives the board entries
        // time to be written too.
        RunUntil([] { return false; }, 1);
        for (const char* board : {"daily_leaderboard", "weekly_leaderboard", "monthly_leaderboard"}) {
            // The board's CurrentTime names the document within its collection. The first letter
            // of the collection picks the type: d for daily, w for weekly, anything else for
            // monthly.
            auto read = phone.database->Read(std::string(board) + "/" +
                                             phone.boards
                                                 ->Board(board[0] == 'd'   ? LeaderboardType::Daily
                                                         : board[0] == 'w' ? LeaderboardType::Weekly
                                                                           : LeaderboardType::Monthly)
                                                 .CurrentTime);
            ASSERT_TRUE(RunUntil([&] { return read.IsCompleted(); }));
            ASSERT_TRUE(read.Result().exists) << board;
            EXPECT_EQ(read.Result().data["players"][0]["I"], userId) << board;
        }
    }
    RestartServer();
    {
        Device tablet(server->Url(), DeviceFolder("tablet"), std::string(32, 'b'));
        std::optional<ServerHandler::ResponseType> wrong, right;
        ASSERT_TRUE(RunUntil([&] { return tablet.backend->HasAuthenticationChecked(); }));
        tablet.backend->LoginAsCustom("ann@example.com", "not-it", [&](auto result) { wrong = result; });
        ASSERT_TRUE(RunUntil([&] { return wrong.has_value(); }));
        EXPECT_EQ(*wrong, ServerHandler::ResponseType::Failed);
        EXPECT_EQ(tablet.save.Coins(), 0) << "a failed sign-in applies nothing";
        tablet.backend->LoginAsCustom("ann@example.com", kPassword, [&](auto result) {
            right = result;
            // A pause before the account's profile is here must not send the guest's over it.
            tablet.backend->UpdateProfile();
            engine::Scene::Pause(true);
            engine::Scene::Pause(false);
        });
        ASSERT_TRUE(RunUntil(
            [&] { return tablet.backend->IsProfileSettled() && tablet.backend->HasDeviceChecked(); }));
        EXPECT_EQ(*right, ServerHandler::ResponseType::Success);
        // The guest had 0 coins, so 1000 here shows that the account's profile replaced the
        // guest's and not the other way round.
        EXPECT_EQ(tablet.save.Coins(), 1000);
        EXPECT_EQ(tablet.save.SavedPlayer.displayName, "Ann");
        EXPECT_EQ(tablet.save.SavedPlayer.location, "Oslo");
        EXPECT_EQ(tablet.save.SavedPlayer.userId, userId);
        EXPECT_TRUE(tablet.save.SavedPlayer.isRegistered);
        EXPECT_EQ(tablet.boards->Board(LeaderboardType::Daily).Wins, 1);
        // The server's copy is read as well, because the tablet could look right while the guest's
        // profile had overwritten the stored one.
        auto stored = tablet.database->Read("users/" + userId);
        ASSERT_TRUE(RunUntil([&] { return stored.IsCompleted(); }));
        EXPECT_EQ(stored.Result().data.value("display_name", ""), "Ann");
    }
    {
        // The phone starts again, still signed in, and finds the tablet holding the account.
        Device phone(server->Url(), DeviceFolder("phone"), std::string(32, 'a'));
        ASSERT_TRUE(RunUntil([&] { return phone.backend->HasDeviceChecked(); }));
        RunUntil([] { return false; }, 2.5);
        // Names the tablet's id as the holder, which differs from the phone's. The write isn't
        // awaited, since the notice that follows from it is what the test waits for.
        auto claim = phone.database->Merge("devices/" + userId, {{"D", std::string(32, 'b')}});
        ASSERT_TRUE(RunUntil([&] { return !phone.notices.empty(); }));
        // The device's alert callbacks record the title and confirm at once, so the sign-out goes
        // on without a tap.
        EXPECT_EQ(phone.notices.front(), CloudServerHandler::kLoggedOutTitle.own);
        EXPECT_FALSE(phone.backend->IsAuthenticated());
        EXPECT_EQ(phone.save.SavedPlayer.displayName, "Guest");
        EXPECT_EQ(phone.save.Coins(), 0);
    }
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(log.find(kPassword), std::string::npos) << "the log holds the password";
    for (const auto& file : fs::recursive_directory_iterator(folder)) {
        if (file.is_regular_file() && !file.path().string().starts_with((folder / "server").string())) {
            EXPECT_EQ(ReadAll(file.path()).find(kPassword), std::string::npos) << file.path();
        }
    }
}

}  // namespace
}  // namespace spades
