// The document database on the real server: access rules, merge writes, conflicts and live listeners.

#include <gtest/gtest.h>

#include "server/support/ServerProcess.h"
#include "server/support/TestClient.h"

namespace server::testing {
namespace {

using protocol::Json;

// The id goes into both "I" and "D" and only the wins differ otherwise, so two entries made from
// the same arguments compare equal. The check that a board is unchanged relies on that.
Json Entry(const std::string& id, int wins) {
    return {{"I", id}, {"i", 0}, {"D", id}, {"L", ""}, {"P", "Android"},
            {"F", ""}, {"x", 0}, {"Vn", 0}, {"Vf", 0}, {"W", wins}};
}

// GoogleTest builds a new fixture for each test, so every test has its own server with two freshly
// registered players and no documents left by another test.
class DocumentsTest : public ::testing::Test {
protected:
    // The order of these members matters: the endpoint needs the server's port, the client needs
    // the endpoint, and registering the players needs both a running server and a client.
    ServerProcess server;
    Endpoint endpoint{"127.0.0.1", server.Port()};
    TestClient client{endpoint};
    Player ann = Register(client, "ann@example.com");
    Player bob = Register(client, "bob@example.com");

    // PATCH keeps the stored fields that the data leaves out, whereas Replace sends PUT with the
    // document as a whole.
    Reply Merge(const std::string& path, const Json& data, const std::string& token) {
        return client.Send("PATCH", "/db/" + path, Json{{"data", data}}.dump(), token);
    }
    // Without ifVersion the key is left out of the body and the write carries no condition. Zero
    // is a real value and is sent: it fits a document that has not been written yet.
    Reply Replace(const std::string& path, const Json& data, const std::string& token,
                  std::optional<std::int64_t> ifVersion = std::nullopt) {
        Json body{{"data", data}};
        if (ifVersion) {
            body["ifVersion"] = *ifVersion;
        }
        return client.Send("PUT", "/db/" + path, body.dump(), token);
    }
};

TEST_F(DocumentsTest, RefusesEveryAccessThatTheRulesForbid) {
    std::string board = "daily_leaderboard/20261229";
    // Ann may put her own entry on the board. This is the state that every refused write below has
    // to leave as it is.
    ASSERT_EQ(Replace(board, {{"players", {Entry(ann.userId, 3)}}}, ann.token).status, 200);
    struct Case {
        const char* what;
        std::string method;
        std::string path;
        Json body;
        std::string token;
        int status;
    };
    // The two board cases by Bob both include a valid entry of his own, so what is refused is the
    // harm to Ann's: one lowers her wins from 3 to 1, the other leaves her out. Note the statuses:
    // a forged token gives 401 even for a read, while no token gives 403 on a profile read but 401
    // on a board write.
    const Case cases[] = {
        {"read another's profile", "GET", "users/" + ann.userId, {}, bob.token, 403},
        {"read a profile signed out", "GET", "users/" + ann.userId, {}, "", 403},
        {"write another's device",
         "PATCH",
         "devices/" + ann.userId,
         {{"data", {{"D", "x"}}}},
         bob.token,
         403},
        {"delete another's profile", "DELETE", "users/" + ann.userId, {}, bob.token, 403},
        {"write a board signed out", "PUT", board, {{"data", {{"players", {Entry("", 9)}}}}}, "", 401},
        {"change another's entry",
         "PUT",
         board,
         {{"data", {{"players", {Entry(ann.userId, 1), Entry(bob.userId, 1)}}}}},
         bob.token,
         403},
        {"drop another's entry",
         "PUT",
         board,
         {{"data", {{"players", {Entry(bob.userId, 1)}}}}},
         bob.token,
         403},
        {"delete a board", "DELETE", board, {}, ann.token, 403},
        {"an unknown collection", "GET", "secrets/x", {}, ann.token, 403},
        {"a token that was never given", "GET", "users/" + ann.userId, {}, "forged", 401},
        {"a path out of the database", "GET", "users/../x", {}, ann.token, 404},
    };
    for (const auto& c : cases) {
        // An empty initialiser makes the body null, which dump() would turn into the text "null";
        // such requests go out with no body instead.
        auto reply = client.Send(c.method, "/db/" + c.path, c.body.is_null() ? "" : c.body.dump(), c.token);
        EXPECT_EQ(reply.status, c.status) << c.what << ": " << reply.body;
    }
    auto read = client.Get("/db/" + board);
    // Comparing the entire list also shows that none of the refused writes was applied in part.
    EXPECT_EQ(read.json["data"]["players"], Json::array({Entry(ann.userId, 3)}))
        << "a board is readable by anyone";
}

TEST_F(DocumentsTest, MergeWriteKeepsFieldsItDoesNotName) {
    std::string path = "users/" + ann.userId;
    ASSERT_EQ(Merge(path, {{"Coins", 5}, {"Goals", {{"S0", 1}}}}, ann.token).status, 200);
    ASSERT_EQ(Merge(path, {{"Coins", 7}}, ann.token).status, 200);
    auto read = client.Get("/db/" + path, ann.token);
    // Coins went from 5 to 7 while Goals, absent from the second write, stayed. The extra
    // parentheses keep the preprocessor from splitting the braced list at its commas.
    EXPECT_EQ(read.json["data"], (Json{{"Coins", 7}, {"Goals", {{"S0", 1}}}}));
    EXPECT_EQ(client.Send("DELETE", "/db/" + path, "", ann.token).status, 200);
    // Reading a deleted document still gives a JSON answer, with "exists" set to false.
    EXPECT_FALSE(client.Get("/db/" + path, ann.token).json["exists"].get<bool>());
}

TEST_F(DocumentsTest, WriteFromAStaleReadIsAConflict) {
    std::string path = "users/" + ann.userId;
    auto first = Replace(path, {{"a", 1}}, ann.token, 0);
    ASSERT_EQ(first.status, 200);
    // Version 0 was right for the first write, but that write gave the document a new version, so
    // the same condition now fails.
    EXPECT_EQ(Replace(path, {{"a", 2}}, ann.token, 0).status, 409);
    // The refused write left the version alone, so the one returned by the first write is still
    // current.
    EXPECT_EQ(Replace(path, {{"a", 2}}, ann.token, first.json["version"].get<std::int64_t>()).status, 200);
}

TEST_F(DocumentsTest, ListenerReportsOnceAtStartThenOnlyChangesAlsoAcrossAReconnect) {
    std::string path = "devices/" + ann.userId;
    ASSERT_EQ(Merge(path, {{"D", "phone"}}, ann.token).status, 200);
    Json known;
    {
        TestSocket socket(endpoint, "/db-socket");
        ASSERT_TRUE(socket.IsOpen());
        socket.Send({{"type", "auth"}, {"token", ann.token}});
        // The answer to auth has to be taken off the socket here, or the next Receive would return
        // it in place of the listener's first report.
        EXPECT_EQ((*socket.Receive())["type"], "auth");
        // With no "known" in the request, the listener reports the document as it stands at once.
        socket.Send({{"type", "listen"}, {"id", 1}, {"path", path}});
        auto start = socket.Receive();
        ASSERT_TRUE(start);
        EXPECT_EQ((*start)["data"], (Json{{"D", "phone"}}));
        // A write that changes nothing is no change.
        ASSERT_EQ(Merge(path, {{"D", "phone"}}, ann.token).status, 200);
        ASSERT_EQ(Merge(path, {{"D", "tablet"}}, ann.token).status, 200);
        // Two writes were made, phone to phone and phone to tablet. Since the next message is
        // already the tablet, the first write was not reported.
        auto change = socket.Receive();
        ASSERT_TRUE(change);
        EXPECT_EQ((*change)["data"], (Json{{"D", "tablet"}}));
        // What a client remembers across a reconnect: whether the document existed and at which
        // version. The server compares this with the present state when listening starts again.
        known = {{"exists", true}, {"version", (*change)["version"]}};
        // Silence for 300 ms stands for no further report.
        EXPECT_FALSE(socket.Receive(std::chrono::milliseconds(300)));
    }
    {
        TestSocket again(endpoint, "/db-socket");
        again.Send({{"type", "auth"}, {"token", ann.token}});
        again.Receive();
        again.Send({{"type", "listen"}, {"id", 1}, {"path", path}, {"known", known}});
        EXPECT_FALSE(again.Receive(std::chrono::milliseconds(300)))
            << "an unchanged document is not reported again";
    }
    // Written while no socket is listening. "known" still holds the tablet's version, so the next
    // listen finds a difference and reports the document straight away.
    ASSERT_EQ(Merge(path, {{"D", "laptop"}}, ann.token).status, 200);
    TestSocket later(endpoint, "/db-socket");
    later.Send({{"type", "auth"}, {"token", ann.token}});
    later.Receive();
    later.Send({{"type", "listen"}, {"id", 1}, {"path", path}, {"known", known}});
    auto missed = later.Receive();
    ASSERT_TRUE(missed);
    EXPECT_EQ((*missed)["data"], (Json{{"D", "laptop"}})) << "a change made while away is reported";
}

TEST_F(DocumentsTest, ListenerIsRefusedAnotherPlayersDocumentAndEndsWithTheSignIn) {
    TestSocket socket(endpoint, "/db-socket");
    socket.Send({{"type", "listen"}, {"id", 1}, {"path", "users/" + ann.userId}});
    // Refusing a listener leaves the socket open, so the same connection can sign in next and
    // listen again.
    EXPECT_EQ((*socket.Receive())["error"], "forbidden");
    socket.Send({{"type", "auth"}, {"token", ann.token}});
    socket.Receive();
    socket.Send({{"type", "listen"}, {"id", 2}, {"path", "users/" + ann.userId}});
    // Registering a player creates no profile document, so the first report says that there is
    // none.
    EXPECT_EQ((*socket.Receive())["exists"], false);
    // The sign-out goes over HTTP, yet it must end the listener that the same token opened on the
    // socket.
    ASSERT_EQ(client.Post("/auth/sign-out", Json::object(), ann.token).status, 200);
    auto ended = socket.Receive();
    ASSERT_TRUE(ended);
    EXPECT_EQ((*ended)["error"], "unauthenticated");
    // The id is the one the client chose in its listen request; it tells which listener has ended.
    EXPECT_EQ((*ended)["id"], 2);
}

}  // namespace
}  // namespace server::testing
