// Sign-in through the server's two identity providers, and the social picture.

#include "services/ChatLink.h"
#include "services/SocialManager.h"
#include "services/accounts/AccountDevice.h"

namespace spades {
namespace {

using namespace accounttest;
using Response = ServerHandler::ResponseType;

// The second sign-in is the real check: after a sign-out the same device must come back to the id
// made the first time. One answers vector serves both calls, so its size tells which callback has
// run.
TEST_F(AccountTest, ASocialSignInMakesTheAccountOnceAndTheRecordIsRegistered) {
    Device phone(server->Url(), DeviceFolder("phone"), std::string(32, 'a'));
    ASSERT_TRUE(RunUntil([&] { return phone.backend->HasAuthenticationChecked(); }));
    std::vector<Response> answers;
    phone.backend->LoginAsSocial([&](Response result) { answers.push_back(result); });
    // The wait asks for the device check as well as the answer, because the lines below read the
    // id and the saved record too.
    ASSERT_TRUE(RunUntil([&] { return answers.size() == 1 && phone.backend->HasDeviceChecked(); }));
    EXPECT_EQ(answers[0], Response::NewUser);
    EXPECT_TRUE(phone.backend->HasSocialLinked());
    const std::string userId = *phone.backend->UserId();
    EXPECT_EQ(phone.save.SavedPlayer.userId, userId);
    EXPECT_TRUE(phone.save.SavedPlayer.isRegistered);

    phone.backend->SignOut({}, true);
    ASSERT_TRUE(RunUntil([&] { return !phone.backend->IsAuthenticated(); }));
    phone.backend->LoginAsSocial([&](Response result) { answers.push_back(result); });
    ASSERT_TRUE(RunUntil([&] { return answers.size() == 2; }));
    // Only failure is ruled out here; the proof that no second account was made is the unchanged
    // id.
    EXPECT_NE(answers[1], Response::Failed);
    EXPECT_EQ(phone.backend->UserId(), userId) << "the same device's social identity finds its account again";
}

// The same call has two outcomes, chosen by whether someone is signed in: Ann's phone gains a
// provider, while the tablet, where nobody has signed in, gets an account.
TEST_F(AccountTest, TheGamesPlatformLinksToTheSignedInAccountOrSignsInOnAFreshDevice) {
    {
        Device phone(server->Url(), DeviceFolder("phone"), std::string(32, 'a'));
        Register(phone, "Ann", "ann@example.com");
        auto code = phone.signIn->GamesAuthCode();
        ASSERT_TRUE(RunUntil([&] { return code.IsCompleted(); }));
        phone.backend->LoginOrLinkGamesPlatform(code.Result().token);
        // The call takes no callback, so the link is seen by watching the user's provider list,
        // which can be read only while there is a current user.
        ASSERT_TRUE(RunUntil([&] {
            const auto& user = phone.signIn->CurrentUser();
            return user && std::find(user->providers.begin(), user->providers.end(), "games") !=
                               user->providers.end();
        })) << "linked to the signed-in account";
    }
    // A different folder and device id keep the phone's saved state out of this half, and the
    // phone itself is gone once its block closes.
    Device tablet(server->Url(), DeviceFolder("tablet"), std::string(32, 'b'));
    auto code = tablet.signIn->GamesAuthCode();
    ASSERT_TRUE(RunUntil([&] { return code.IsCompleted(); }));
    tablet.backend->LoginOrLinkGamesPlatform(code.Result().token);
    ASSERT_TRUE(RunUntil([&] { return tablet.backend->IsAuthenticated(); }));
    EXPECT_EQ(tablet.save.SavedPlayer.displayName, "Guest")
        << "a new games identity has a name of its own only";
}

// The order and the forced flag of the connect requests are both checked, so each part clears the
// list before it acts.
TEST_F(AccountTest, TheChatIsConnectedAnewForTheAccountAfterItsSyncAndForTheDeviceAfterTheSignOut) {
    std::vector<bool> connects;  // each request, forced or not
    std::optional<std::string> chatUser;
    ChatLink::connectToServer = [&](bool forced) { connects.push_back(forced); };
    ChatLink::connectedUser = [&] { return chatUser; };
    // The hooks are static and hold references to this test's locals. Clearing them in a
    // destructor also covers an ASSERT that returns early, and since the phone is declared later
    // it is destroyed while the hooks still work.
    struct Unhook {
        ~Unhook() { ChatLink::connectToServer = {}, ChatLink::connectedUser = {}; }
    } unhook;

    Device phone(server->Url(), DeviceFolder("phone"), std::string(32, 'a'));
    Register(phone, "Ann", "ann@example.com");
    const std::string userId = *phone.backend->UserId();
    // Registering may have asked for connections too; those must not count towards the sign-out.
    connects.clear();
    phone.backend->SignOut({}, true);
    ASSERT_TRUE(RunUntil([&] { return !phone.backend->IsAuthenticated(); }));
    EXPECT_EQ(connects, std::vector<bool>{true}) << "the account that left no longer speaks in the chat";

    connects.clear();
    phone.backend->LoginAsCustom("ann@example.com", kPassword, {});
    // With chatUser still empty the sign-in should give an unforced request and then a forced one,
    // so the wait needs two entries before the order is compared.
    ASSERT_TRUE(RunUntil([&] { return connects.size() >= 2; }));
    EXPECT_EQ(connects, (std::vector<bool>{false, true})) << "a chat not speaking for the account reconnects";

    connects.clear();
    // The chat now reports the account's own id, so the same sync should stop at the unforced
    // request.
    chatUser = userId;
    phone.backend->FetchProfile();
    ASSERT_TRUE(RunUntil([&] { return !connects.empty(); }));
    EXPECT_EQ(connects, std::vector<bool>{false}) << "a chat that speaks for the account stays as it is";
}

TEST_F(AccountTest, AFailedPictureDownloadNeverAnswersWithTheOlderPicture) {
    Device phone(server->Url(), DeviceFolder("phone"), std::string(32, 'a'));
    const auto social =
        engine::Scene::Create<SocialManager>(nullptr, *phone.signIn, platform::MakeNetworkHttpClient());
    std::vector<SocialManager::ResultStatus> answers;
    auto keep = [&](SocialManager::ResultStatus status) { answers.push_back(status); };
    // An empty address loads the player's own picture, and AvatarURL then gives the address it
    // came from.
    social->LoadAvatar("", keep);
    ASSERT_TRUE(RunUntil([&] { return answers.size() == 1; }));
    ASSERT_EQ(answers[0], SocialManager::ResultStatus::Success);
    const std::string own = social->AvatarURL();
    EXPECT_FALSE(own.empty());

    const std::string missing = server->Url() + "/no-such-picture.png";
    social->LoadAvatar(missing, keep);
    ASSERT_TRUE(RunUntil([&] { return answers.size() == 2; }));
    // The second request is the one that matters. If the failed address had been noted as the
    // current one, this call would find a picture already kept and answer Success with the wrong
    // one.
    social->LoadAvatar(missing, keep);
    ASSERT_TRUE(RunUntil([&] { return answers.size() == 3; }));
    EXPECT_EQ(answers[1], SocialManager::ResultStatus::Error);
    EXPECT_EQ(answers[2], SocialManager::ResultStatus::Error) << "the older picture is not the missing one's";
    // There is no RunUntil here, so the callback must run inside LoadAvatar, which also shows that
    // the two failures left the kept picture in place.
    social->LoadAvatar(own, keep);
    EXPECT_EQ(answers.size(), 4u) << "the kept picture's own address answers at once";
}

}  // namespace
}  // namespace spades
