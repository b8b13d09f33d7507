// The chat phrases' catalogue: how a document is read, and the packaged copy that stands in for a served
// one that can't be had or read.

#include <set>
#include <string>

#include <gmock/gmock.h>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "multiplayer/SmackTalkManager.h"
#include "support/FakeHttpClient.h"

namespace spades::testing {
namespace {

using ::testing::ElementsAre;
using Phrase = SmackTalkMessage;

// Tests the phrase catalogue from the parser up to the download. Parse turns text into a list or
// nothing, and Read puts a good result into Messages and leaves them alone otherwise. The fetch
// tests create the manager in the scene with a fake HTTP client and run frames until Messages
// holds the served or the packaged phrases. The fake server's answer for this address has to be
// set before the manager starts.
constexpr auto kAddress = "http://127.0.0.1:1/SmackChatMessages.xml";

// The text goes in as it is, without escaping, so callers write entities such as &amp; themselves.
std::string Catalogue(const std::string& messages) {
    return "<root><Valkrin><SmackChatMessages>" + messages + "</SmackChatMessages></Valkrin></root>";
}

TEST(SmackTalkCatalogue, ReadsEachMessageWithZeroForAMissingNumberAndDecodedText) {
    // The second message has its elements in another order and one that the reader doesn't know;
    // neither may disturb it.
    const auto phrases = SmackTalkManager::Parse(
        Catalogue("<Message><ChatID>7</ChatID><Name>Salt &amp; pepper</Name><Price>250</Price></Message>"
                  "<Message><Price>10</Price><Extra>x</Extra><Name>No id</Name></Message>"
                  "<Message><ChatID>3</ChatID></Message>"));
    ASSERT_TRUE(phrases);
    EXPECT_THAT(*phrases,
                ElementsAre(Phrase{7, "Salt & pepper", 250}, Phrase{0, "No id", 10}, Phrase{3, "", 0}));
}

TEST(SmackTalkCatalogue, RefusesADocumentItCantReadAndKeepsWhatItHad) {
    // No HTTP client is given, since this test reads its text directly and never starts a
    // download.
    SmackTalkManager manager(nullptr, "");
    ASSERT_TRUE(manager.Read(Catalogue("<Message><ChatID>1</ChatID><Name>Hi</Name></Message>")));
    // The last price ends in the letter O, so a parser that stops after 25 would accept it. Its id
    // is readable, yet the whole document is refused and phrase 2 doesn't appear.
    const struct {
        const char* why;
        std::string text;
    } unreadable[] = {
        {"not XML", "<root><Valkrin>"},
        {"not the catalogue", "<Valkrin><Tables/></Valkrin>"},
        {"an id that isn't a number", Catalogue("<Message><ChatID>one</ChatID></Message>")},
        {"a price with trailing text", Catalogue("<Message><ChatID>2</ChatID><Price>25O</Price></Message>")},
    };
    for (const auto& each : unreadable) {
        EXPECT_FALSE(manager.Read(each.text)) << each.why;
        EXPECT_THAT(manager.Messages, ElementsAre(Phrase{1, "Hi", 0})) << each.why;
    }
}

// Every device must hold the same ids, and a new player's picker offers phrases 0 to 4 for free.
TEST(SmackTalkCatalogue, ThePackagedCopyHoldsDistinctIdsAndTheFreeStartingPhrases) {
    // The resource root has to be set before the packaged copy can be found.
    engine::Resources::SetRoot(SPADES_RESOURCES);
    SmackTalkManager manager(nullptr, "");
    ASSERT_TRUE(manager.ReadPackagedCopy());
    EXPECT_GE(manager.Messages.size(), 25U);
    std::set<int> ids;
    for (const Phrase& phrase : manager.Messages) {
        // insert reports false in second when the id was there already, which is how a duplicate
        // shows.
        EXPECT_TRUE(ids.insert(phrase.id).second) << "id " << phrase.id << " twice";
        EXPECT_FALSE(phrase.message.empty()) << "id " << phrase.id;
    }
    for (int id = 0; id < 5; ++id) {
        // ASSERT ends the test here on a missing phrase, so the next line can't dereference null.
        ASSERT_NE(manager.Find(id), nullptr) << id;
        EXPECT_EQ(manager.Find(id)->price, 0) << id;
    }
}

class SmackTalkFetch : public ::testing::Test {
protected:
    SmackTalkFetch() { engine::Resources::SetRoot(SPADES_RESOURCES); }
    ~SmackTalkFetch() override { engine::Scene::Clear(); }

    // The result is in Messages after two frames. The local handle ends with this function while
    // the scene keeps the manager, so the reference is to be used before Scene::Clear.
    const SmackTalkManager& Start() {
        const auto manager = engine::Scene::Create<SmackTalkManager>(
            nullptr, std::make_unique<spadestest::FakeHttpClient>(server), kAddress);
        engine::Scene::RunFrame();
        engine::Scene::RunFrame();
        return *manager;
    }

    // Shared with the client that Start creates, so answers set by a test are the ones the client
    // gives.
    std::shared_ptr<spadestest::FakeHttpClient::Server> server =
        std::make_shared<spadestest::FakeHttpClient::Server>();
};

TEST_F(SmackTalkFetch, TheServedCatalogueIsTheOneUsed) {
    server->answers[kAddress] = {
        .status = 200, .body = Catalogue("<Message><ChatID>40</ChatID><Name>Served</Name></Message>")};
    EXPECT_THAT(Start().Messages, ElementsAre(Phrase{40, "Served", 0}));
}

TEST_F(SmackTalkFetch, AFailedOrUnreadableDownloadFallsBackToThePackagedCopy) {
    // The two failures come at different stages: one has no response at all, the other is a
    // successful response whose body is no catalogue. Status 200 alone must not be taken as
    // success.
    const struct {
        const char* why;
        platform::HttpResponse answer;
    } failures[] = {
        {"no answer", {.error = "connection refused"}},
        {"not a catalogue", {.status = 200, .body = "<html>busy</html>"}},
    };
    for (const auto& each : failures) {
        server->answers[kAddress] = each.answer;
        // The count runs on across passes and tests, so only the difference tells that this
        // failure logged exactly one error.
        const int errorsBefore = engine::Log::ErrorCount();
        const SmackTalkManager& manager = Start();
        EXPECT_GE(manager.Messages.size(), 25U) << each.why;
        EXPECT_EQ(engine::Log::ErrorCount(), errorsBefore + 1) << each.why;
        // Ends this pass's manager before the next one is created; the reference above must not be
        // used after this.
        engine::Scene::Clear();
    }
}

}  // namespace
}  // namespace spades::testing
