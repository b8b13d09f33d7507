// Accounts on the real server: sign-in, sign-out, reset by mail, deletion, identity providers, rate limits.

#include <fstream>
#include <regex>

#include <gtest/gtest.h>
#include <signal.h>

#include "server/Store.h"
#include "server/support/ServerProcess.h"
#include "server/support/TestClient.h"

namespace server::testing {
namespace {

namespace fs = std::filesystem;
using protocol::Json;

// GoogleTest builds a new fixture for each test, so every test has its own server process and
// starts without the accounts of the others.
class AccountsTest : public ::testing::Test {
protected:
    // Must stay declared before the client: members are initialized in this order, and the
    // client's initializer asks the server for its port.
    ServerProcess server;
    TestClient client{Endpoint{"127.0.0.1", server.Port()}};

    // The reset link of the newest mail in the outbox.
    std::string ResetPathFromOutbox() {
        // Newest here means the greatest path in text order, which holds as long as later mails
        // get names that sort later. With an empty outbox the path stays empty, no mail is read,
        // and the expectation below fails.
        std::string newest;
        for (const auto& file : fs::directory_iterator(server.DataDir() / "outbox")) {
            newest = std::max(newest, file.path().string());
        }
        std::ifstream stream(newest);
        std::string mail((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
        std::smatch match;
        EXPECT_TRUE(std::regex_search(mail, match, std::regex("https?://[^/\\s]+(/reset/[0-9a-f]+)")))
            << mail;
        // The match points into the local mail text, so the conversion to a string has to happen
        // before this function returns. Without a match the result is an empty string.
        return match[1];
    }
};

TEST_F(AccountsTest, SignOutEndsOnlyThatDevicesToken) {
    Player first = Register(client, "Ann@Example.com");
    ASSERT_FALSE(first.token.empty());
    auto second = client.Post("/auth/sign-in", {{"email", "ann@example.com"}, {"password", "secret-1"}});
    ASSERT_EQ(second.status, 200) << second.body;
    EXPECT_EQ(second.json["user"]["userId"], first.userId);

    EXPECT_EQ(client.Post("/auth/sign-out", Json::object(), first.token).status, 200);
    EXPECT_EQ(client.Get("/auth/user", first.token).status, 401);
    EXPECT_EQ(client.Get("/auth/user", second.json["token"]).status, 200);
}

TEST_F(AccountsTest, RefusesWrongPasswordsTakenAddressesAndWeakPasswords) {
    Register(client, "bob@example.com");
    EXPECT_EQ(client.Post("/auth/sign-in", {{"email", "bob@example.com"}, {"password", "wrong-1"}}).status,
              401);
    // An unknown address gets the same 401 as a wrong password, so the status does not tell which
    // of the two was at fault.
    EXPECT_EQ(
        client.Post("/auth/sign-in", {{"email", "nobody@example.com"}, {"password", "secret-1"}}).status,
        401);
    // The address differs from the registered one only in case and still counts as taken.
    EXPECT_EQ(client.Post("/auth/register", {{"email", "BOB@example.com"}, {"password", "secret-1"}}).status,
              409);
    // Five characters are too few for a password; the address is new, so it cannot be the cause of
    // the refusal.
    EXPECT_EQ(client.Post("/auth/register", {{"email", "new@example.com"}, {"password", "12345"}}).status,
              400);
    EXPECT_EQ(client.Post("/auth/register", {{"email", "not an address"}, {"password", "secret-1"}}).status,
              400);
}

TEST_F(AccountsTest, ResetLinkSetsThePasswordOnceAndEndsEverySignIn) {
    Player player = Register(client, "cy@example.com");
    ASSERT_EQ(client.Post("/auth/reset", {{"email", "cy@example.com"}}).status, 200);
    // An unknown address is told so, and gets no mail.
    ASSERT_EQ(client.Post("/auth/reset", {{"email", "nobody@example.com"}}).status, 404);
    // Two resets were requested and one mail exists, so the unknown address produced none. It also
    // leaves no doubt about which mail the link below comes from.
    EXPECT_EQ(std::distance(fs::directory_iterator(server.DataDir() / "outbox"), fs::directory_iterator()),
              1);
    std::string link = ResetPathFromOutbox();

    // The order of the next steps matters: opening the page and sending two passwords that differ
    // must both leave the link usable, or the successful reset after them would fail.
    EXPECT_EQ(client.Get(link).status, 200);
    auto mismatch = client.Send("POST", link, "password=new-pass-1&confirm=other", "",
                                "application/x-www-form-urlencoded");
    EXPECT_EQ(mismatch.status, 400);
    auto done = client.Send("POST", link, "password=new-pass-1&confirm=new-pass-1", "",
                            "application/x-www-form-urlencoded");
    EXPECT_EQ(done.status, 200) << done.body;
    // The token from registration was valid until the reset; setting the password ended it
    // although nobody signed out.
    EXPECT_EQ(client.Get("/auth/user", player.token).status, 401);
    EXPECT_EQ(client.Post("/auth/sign-in", {{"email", "cy@example.com"}, {"password", "new-pass-1"}}).status,
              200);
    EXPECT_EQ(client.Post("/auth/sign-in", {{"email", "cy@example.com"}, {"password", "secret-1"}}).status,
              401);

    // The link was used up by the successful reset, so a second, well-formed attempt gets 410.
    auto again = client.Send("POST", link, "password=third-pass&confirm=third-pass", "",
                             "application/x-www-form-urlencoded");
    EXPECT_EQ(again.status, 410);
}

TEST_F(AccountsTest, DeletingRemovesTheAccountAndBothDocuments) {
    Player player = Register(client, "dee@example.com");
    // Both documents are written first and each write must succeed, otherwise finding them absent
    // after the deletion would prove nothing.
    for (std::string collection : {"users", "devices"}) {
        auto path = "/db/" + collection + "/" + player.userId;
        ASSERT_EQ(client.Send("PATCH", path, Json{{"data", {{"D", "device"}}}}.dump(), player.token).status,
                  200);
    }
    ASSERT_EQ(client.Send("DELETE", "/auth/user", "", player.token).status, 200);
    EXPECT_EQ(client.Get("/auth/user", player.token).status, 401);
    EXPECT_EQ(client.Post("/auth/sign-in", {{"email", "dee@example.com"}, {"password", "secret-1"}}).status,
              401);

    // The store itself, read beside the running server, holds neither document any more.
    auto store = Store::Open((server.DataDir() / "spades.sqlite").string());
    // Open can fail, and the store is dereferenced twice below: once for the result and once for
    // the pointer it holds.
    ASSERT_TRUE(store) << store.Error();
    for (std::string collection : {"users", "devices"}) {
        EXPECT_FALSE((*store)->Read({collection, player.userId}).exists) << collection;
    }
    EXPECT_FALSE((*store)->AccountById(player.userId));
}

TEST_F(AccountsTest, ReauthenticationChecksTheSignedInAccount) {
    Player ann = Register(client, "ann@example.com");
    Register(client, "bob@example.com");
    EXPECT_EQ(
        client
            .Post("/auth/reauthenticate", {{"email", "ann@example.com"}, {"password", "secret-1"}}, ann.token)
            .status,
        200);
    // Bob's credentials are correct, but the token is Ann's. The check is tied to the account
    // behind the token, so a valid pair for another account is refused.
    EXPECT_EQ(
        client
            .Post("/auth/reauthenticate", {{"email", "bob@example.com"}, {"password", "secret-1"}}, ann.token)
            .status,
        401);
    // Without a token there is no signed-in account to compare with, so correct credentials are
    // not enough.
    EXPECT_EQ(
        client.Post("/auth/reauthenticate", {{"email", "ann@example.com"}, {"password", "secret-1"}}).status,
        401);
}

TEST_F(AccountsTest, ChangesEmailAndPassword) {
    Player ann = Register(client, "ann@example.com");
    Register(client, "bob@example.com");
    EXPECT_EQ(client.Post("/auth/email", {{"email", "bob@example.com"}}, ann.token).status, 409);
    auto changed = client.Post("/auth/email", {{"email", "anna@example.com"}}, ann.token);
    EXPECT_EQ(changed.status, 200);
    EXPECT_EQ(changed.json["email"], "anna@example.com");
    // A signed-in token alone does not change the password: the current one must be given too, and
    // a wrong one gets 401.
    EXPECT_EQ(client.Post("/auth/password", {{"password", "wrong-1"}, {"newPassword", "better-1"}}, ann.token)
                  .status,
              401);
    EXPECT_EQ(
        client.Post("/auth/password", {{"password", "secret-1"}, {"newPassword", "better-1"}}, ann.token)
            .status,
        200);
    // Signs in with the new address and the new password together, so both changes must have been
    // stored.
    EXPECT_EQ(client.Post("/auth/sign-in", {{"email", "anna@example.com"}, {"password", "better-1"}}).status,
              200);
}

TEST_F(AccountsTest, SocialIdentityBelongsToTheDeviceSecret) {
    // The secret is the whole identity here: logging in again with it leads to the same user,
    // while 40 other characters give a different one.
    std::string secret(40, 's');
    auto login = client.Post("/social/login", {{"secret", secret}, {"name", "Sam"}});
    ASSERT_EQ(login.status, 200) << login.body;
    std::string accessToken = login.json["accessToken"];
    auto me = client.Get("/social/me", accessToken);
    EXPECT_EQ(me.json["id"], login.json["userId"]);
    // The picture is fetched without a token, unlike the profile above.
    auto picture = client.Get("/social/" + me.json["id"].get<std::string>() + "/picture?type=large");
    EXPECT_EQ(picture.status, 200);
    EXPECT_EQ(picture.headers["content-type"], "image/png");

    auto first = client.Post("/auth/credential", {{"provider", "social"}, {"token", accessToken}});
    ASSERT_EQ(first.status, 200) << first.body;
    EXPECT_TRUE(first.json["created"].get<bool>());
    EXPECT_EQ(first.json["user"]["displayName"], "Sam");
    // The second login leaves out the name and yields its own access token. It must lead to the
    // existing account, so created turns from true to false while the user id stays.
    auto relogin = client.Post("/social/login", {{"secret", secret}});
    auto second =
        client.Post("/auth/credential", {{"provider", "social"}, {"token", relogin.json["accessToken"]}});
    EXPECT_EQ(second.json["user"]["userId"], first.json["user"]["userId"]);
    EXPECT_FALSE(second.json["created"].get<bool>());

    auto other = client.Post("/social/login", {{"secret", std::string(40, 't')}});
    EXPECT_NE(other.json["userId"], login.json["userId"]);
    EXPECT_EQ(client.Post("/auth/credential", {{"provider", "social"}, {"token", "guessed"}}).status, 401);
}

TEST_F(AccountsTest, GamesAuthCodeSignsInOnceAndLinks) {
    Player ann = Register(client, "ann@example.com");
    auto code = client.Post("/games/sign-in", {{"secret", std::string(32, 'g')}});
    ASSERT_EQ(code.status, 200);
    // Linking spends the code. That is why the same code is refused with 401 right after, although
    // it was valid a moment earlier.
    auto linked =
        client.Post("/auth/link", {{"provider", "games"}, {"token", code.json["authCode"]}}, ann.token);
    ASSERT_EQ(linked.status, 200) << linked.body;
    EXPECT_EQ(linked.json["providers"], Json::array({"password", "games"}));
    EXPECT_EQ(
        client.Post("/auth/credential", {{"provider", "games"}, {"token", code.json["authCode"]}}).status,
        401);

    // The same device secret gives a new code. Signing in with it reaches Ann's account instead of
    // creating one, which shows that the link is kept by identity and not by code.
    auto next = client.Post("/games/sign-in", {{"secret", std::string(32, 'g')}});
    auto signedIn =
        client.Post("/auth/credential", {{"provider", "games"}, {"token", next.json["authCode"]}});
    EXPECT_EQ(signedIn.json["user"]["userId"], ann.userId);
}

// Stands outside the fixture because its server needs its own command-line option, while the
// fixture starts one without arguments.
TEST(AccountLimits, SignInAttemptsAreRateLimited) {
    ServerProcess server({"--sign-in-rate", "3"});
    TestClient client{Endpoint{"127.0.0.1", server.Port()}};
    std::vector<int> statuses;
    for (int i = 0; i < 5; ++i) {
        statuses.push_back(
            client.Post("/auth/sign-in", {{"email", "x@example.com"}, {"password", "guess-1"}}).status);
    }
    // The address was never registered, so an attempt within the limit ends in 401. With a rate of
    // 3, attempts one to three get that answer, and four and five are turned away with 429.
    EXPECT_EQ(statuses, (std::vector<int>{401, 401, 401, 429, 429}));
}

}  // namespace
}  // namespace server::testing
