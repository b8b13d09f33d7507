// Content, short links and the limits on what a request may hold.

#include <fstream>
#include <regex>

#include <gtest/gtest.h>

#include "server/support/ServerProcess.h"
#include "server/support/TestClient.h"

namespace server::testing {
namespace {

namespace fs = std::filesystem;
using protocol::Json;

// The parent folders come first because an ofstream creates the file but no missing directory. The
// stream is a temporary, so it is flushed and closed at the end of the statement, and the file is
// complete before the next request asks for it.
void WriteFile(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

class ContentTest : public ::testing::Test {
protected:
    // Declared before the client, which needs its port: members are built in the order they stand.
    // The address given here ends in a slash, yet a document's "{{public_url}}/news/a.png" must
    // come out with one slash after the host, not two.
    ServerProcess server{{"--public-url", "https://cards.example.org/"}};
    TestClient client{Endpoint{"127.0.0.1", server.Port()}};
};

TEST_F(ContentTest, ServesDocumentsWithTheirAddressesAndADateOnEveryAnswer) {
    WriteFile(server.ContentDir() / "news" / "News.xml", "<news image=\"{{public_url}}/news/a.png\"/>");
    auto news = client.Get("/news/News.xml");
    EXPECT_EQ(news.status, 200);
    EXPECT_EQ(news.body, "<news image=\"https://cards.example.org/news/a.png\"/>");
    const std::regex date(
        "(Mon|Tue|Wed|Thu|Fri|Sat|Sun), [0-9]{2} [A-Z][a-z]{2} [0-9]{4} [0-9]{2}:[0-9]{2}:[0-9]{2} GMT");
    // Successes and refusals alike must carry the date. The elements of a braced list are const,
    // so each reply is copied before its headers are looked up.
    for (auto reply :
         {news, client.Get("/missing.xml"), client.Get("/auth/user"), client.Post("/auth/sign-in", {})}) {
        EXPECT_TRUE(std::regex_match(reply.headers["date"], date))
            << reply.status << " '" << reply.headers["date"] << "'";
    }
}

TEST_F(ContentTest, NoPathLeadsOutOfTheFolder) {
    auto outside = ServerProcess::FreshFolder();
    WriteFile(outside / "secret.txt", "secret");
    WriteFile(server.ContentDir() / ".hidden.txt", "hidden");
    // The path through this link holds no dots at all, so a check of the path's text alone would
    // let it pass; where it really ends has to count.
    fs::create_directory_symlink(outside, server.ContentDir() / "link");
    // The same way out is tried plain, with the dots encoded (%2e), with the slashes encoded (%2f)
    // and as an absolute path; %00 decodes to a NUL byte. A check made before decoding would miss
    // some of these.
    const std::string paths[] = {"/../secret.txt",
                                 "/%2e%2e/secret.txt",
                                 "/a/..%2f..%2fsecret.txt",
                                 "/.hidden.txt",
                                 "/link/secret.txt",
                                 "/%00",
                                 outside.string() + "/secret.txt"};
    for (const auto& path : paths) {
        EXPECT_NE(client.Get(path).status, 200) << path;
    }
    fs::remove_all(outside);
}

TEST_F(ContentTest, ShortLinkLeadsToItsLongLink) {
    std::string target = "https://cards.example.org/link?link=https://cards.example.org/invited/0/abc";
    auto made = client.Post("/links", {{"link", target}});
    ASSERT_EQ(made.status, 200) << made.body;
    std::string shortLink = made.json["shortLink"];
    ASSERT_TRUE(shortLink.starts_with("https://cards.example.org/l/")) << shortLink;
    // Asking again for the same target gives the same short link, not a second one.
    EXPECT_EQ(client.Post("/links", {{"link", target}}).json["shortLink"], shortLink);
    // The client takes a path, so the 25 characters of scheme and host are cut off and "/l/..." is
    // left.
    auto followed = client.Get(shortLink.substr(std::string("https://cards.example.org").size()));
    EXPECT_EQ(followed.status, 302);
    EXPECT_EQ(followed.headers["location"], target);
    EXPECT_EQ(client.Get("/l/unknown").status, 404);
    EXPECT_EQ(client.Post("/links", {{"link", "javascript:alert(1)"}}).status, 400);
}

TEST_F(ContentTest, OversizedOrMalformedRequestsAreRefusedAndDisturbNobody) {
    Player player = Register(client, "ann@example.com");
    // The brackets balance, so this is well-formed JSON and its 400 can come from the depth alone.
    std::string deep = std::string(200, '[') + std::string(200, ']');
    // Twenty levels are few enough for the request parser, which would answer 400, so the body
    // reaches the check on documents, which answers 403.
    std::string deepDocument = R"({"data":{"a":)" + std::string(20, '[') + std::string(20, ']') + "}}";
    struct Case {
        const char* what;
        std::string method;
        std::string path;
        std::string body;
        int status;
    };
    // The first body is 2 MiB of text that is no JSON: 413 instead of 400 shows that size is
    // judged before parsing. The last is about 300 KiB, small enough as a request but too large as
    // a document, hence 403.
    const Case cases[] = {
        {"a body over the limit", "POST", "/auth/sign-in", std::string(2 << 20, 'x'), 413},
        {"nesting beyond the limit", "POST", "/auth/sign-in", deep, 400},
        {"malformed JSON", "POST", "/auth/register", "{\"email\":", 400},
        {"a document nested too deeply", "PATCH", "/db/users/" + player.userId, deepDocument, 403},
        {"a document over the size limit", "PATCH", "/db/users/" + player.userId,
         Json{{"data", {{"a", std::string(300 << 10, 'x')}}}}.dump(), 403},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(client.Send(c.method, c.path, c.body, player.token).status, c.status) << c.what;
    }
    EXPECT_EQ(client.Get("/auth/user", player.token).status, 200) << "the server still answers";
}

}  // namespace
}  // namespace server::testing
