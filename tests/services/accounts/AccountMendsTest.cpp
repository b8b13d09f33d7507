// What the account must not lose or misreport: changes made while the server is away, a failed deletion,
// a profile that can't be read, the mail and e-mail operations.

#include <chrono>

#include "services/accounts/AccountDevice.h"

namespace spades {
namespace {

using namespace accounttest;
using Response = ServerHandler::ResponseType;
using Json = nlohmann::ordered_json;

// Runs a phone against a real server process and checks what survives when the server stops, a
// deletion fails or a stored profile can't be read. Await and Answer turn asynchronous results
// into plain values by running frames, so the tests read in order. The tests register an account
// first, then disturb the server or the stored document and compare the device with what is
// expected. The fixture restarts the server on the same port, which keeps the phone's connection
// URL valid.
template <class T>
T Await(const engine::Task<T>& task) {
    EXPECT_TRUE(RunUntil([&] { return task.IsCompleted(); }));
    // A task that doesn't finish fails the test above but gives a default T, so no result is read
    // before it is there.
    return task.IsCompleted() ? task.Result() : T{};
}

// Starts an operation that reports through a callback and runs frames until it answers. Canceled
// stands in for a missing answer, as it differs from both Success and Failed, the results the
// tests compare with.
Response Answer(const std::function<void(ServerHandler::Callback)>& start) {
    std::optional<Response> answer;
    start([&](Response result) { answer = result; });
    EXPECT_TRUE(RunUntil([&] { return answer.has_value(); }));
    return answer.value_or(Response::Canceled);
}

TEST_F(AccountTest, AChangeMadeWhileTheServerIsAwayIsSentWhenItIsBack) {
    std::string userId;
    {
        Device phone(server->Url(), DeviceFolder("phone"), std::string(32, 'a'));
        Register(phone, "Ann", "ann@example.com");
        userId = *phone.backend->UserId();
        server.reset();
        phone.save.AddCoins(250);
        phone.backend->UpdateProfile();
        RunUntil([] { return false; }, 1);
        const auto before = std::chrono::steady_clock::now();
        engine::Scene::Quit();
        EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(2500))
            << "quitting waits no more than two seconds for the upload";
        EXPECT_EQ(phone.prefs.GetString(ProfileHandler::kPendingUploadKey, ""), userId)
            << "the change is marked until the server has it";
    }
    RestartServer();
    Device phone(server->Url(), DeviceFolder("phone"), std::string(32, 'a'));
    // The 1000 coins of the registration plus the 250 added offline. No frame has run yet, so the
    // sum comes from the phone's folder.
    EXPECT_EQ(phone.save.Coins(), 1250);
    ASSERT_TRUE(RunUntil([&] {
        return phone.backend->HasDeviceChecked() && !phone.profile->PendingUpload();
    })) << "sent when the server is back, in place of a fetch";
    EXPECT_EQ(Await(phone.database->Read("users/" + userId)).data.value("Coins", 0), 1250);
    EXPECT_EQ(phone.save.Coins(), 1250);
}

TEST_F(AccountTest, AFailedDeletionKeepsThePlayerSignedInAndADoneOneRemovesEverything) {
    Device phone(server->Url(), DeviceFolder("phone"), std::string(32, 'a'));
    Register(phone, "Ann", "ann@example.com");
    const std::string userId = *phone.backend->UserId();

    server.reset();
    EXPECT_EQ(Answer([&](auto done) { phone.backend->DeleteAccount(done); }), Response::Failed);
    EXPECT_TRUE(phone.backend->IsAuthenticated()) << "an unreachable server signs nobody out";

    RestartServer();
    ASSERT_TRUE(RunUntil([&] { return phone.backend->HasDeviceChecked(); }, 15))
        << "the device watch starts again";
    EXPECT_EQ(Answer([&](auto done) { phone.backend->DeleteAccount(done); }), Response::Success);
    RunUntil([&] { return !phone.backend->IsAuthenticated(); });
    EXPECT_FALSE(phone.backend->IsAuthenticated());
    EXPECT_FALSE(phone.save.SavedPlayer.isRegistered);
    EXPECT_FALSE(Await(phone.database->Read("users/" + userId)).exists);
}

TEST_F(AccountTest, AProfileThatCantBeReadChangesNothingAndASyncKeepsTheFriends) {
    Device phone(server->Url(), DeviceFolder("phone"), std::string(32, 'a'));
    Register(phone, "Ann", "ann@example.com");
    const std::string userId = *phone.backend->UserId();
    phone.prefs.SetString(ProfileHandler::kFriendsKey, "[\"bob\"]");

    // The text in vip_avatar, a number further down, makes the profile unreadable. The valid Coins
    // beside it would show a partly applied profile.
    ASSERT_TRUE(
        Await(phone.database->Merge("users/" + userId, {{"Coins", 5000}, {"vip_avatar", "many"}})).ok);
    phone.backend->FetchProfile();
    RunUntil([&] { return phone.backend->GetLogs().find("Data loaded") != std::string::npos; });
    EXPECT_EQ(phone.save.Coins(), 1000) << "nothing of an unreadable profile is applied";

    // The new display name gives the wait below something to watch, since it changes only once the
    // fetched profile is applied.
    ASSERT_TRUE(Await(phone.database->Merge("users/" + userId,
                                            {{"Coins", 5000}, {"vip_avatar", 2}, {"display_name", "Annie"}}))
                    .ok);
    phone.backend->FetchProfile();
    ASSERT_TRUE(RunUntil([&] { return phone.save.SavedPlayer.displayName == "Annie"; }));
    EXPECT_EQ(phone.save.Coins(), 5000) << "the larger count wins";
    EXPECT_EQ(phone.prefs.GetString(ProfileHandler::kFriendsKey, ""), "[\"bob\"]");
    EXPECT_EQ(phone.save.SavedPlayer.userId, userId);
}

TEST_F(AccountTest, MailAndAccountChangesReachTheAccountService) {
    Device phone(server->Url(), DeviceFolder("phone"), std::string(32, 'a'));
    Register(phone, "Ann", "ann@example.com");
    EXPECT_EQ(Answer([&](auto done) { phone.backend->ForgotPassword("ann@example.com", done); }),
              Response::Success);
    EXPECT_EQ(Answer([&](auto done) { phone.players->ChangeEmail("ann@example.org", done); }),
              Response::Success);
    EXPECT_EQ(Answer([&](auto done) { phone.players->ChangePassword(kPassword, "another-horse-8", done); }),
              Response::Success);
    // The current password is now another-horse-8, so this attempt must fail. The sign-in below,
    // with the new address and that password, shows that both earlier changes hold and this one
    // didn't.
    EXPECT_EQ(Answer([&](auto done) { phone.players->ChangePassword("wrong", "third-horse-9", done); }),
              Response::Failed);

    std::optional<bool> again;
    phone.backend->ReAuthenticate("ann@example.org", "another-horse-8", [&](bool ok) { again = ok; });
    ASSERT_TRUE(RunUntil([&] { return again.has_value(); }));
    EXPECT_TRUE(*again);
}

}  // namespace
}  // namespace spades
