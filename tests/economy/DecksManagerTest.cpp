/*
 * Checks how a document changes the catalogue of decks, avatars, nameplates and frames. A manager
 * starts with built-in items, and a document updates them by id without adding any, so a failed
 * download still leaves a full catalogue. Some tests fetch the document through the fake server;
 * others build a manager without a client and use it directly or hand text to LoadData. The last
 * test covers ownership and card backs.
 */
#include "economy/DecksManager.h"
#include "economy/EconomyFixture.h"

namespace spades {
namespace {

using economytest::Address;
using economytest::Document;
using economytest::EconomyTest;

// Serves both as the key of the fake server's answer and as the address the manager asks for, so
// the two must stay the same text.
const std::string kDocument = Address(DecksManager::kDocumentName);

class DecksManagerTest : public EconomyTest {
protected:
    // The answer has to be in place before the manager is created, because the frames that follow
    // carry out the request and apply its result.
    engine::Ref<DecksManager> Fetch(std::optional<platform::HttpResponse> answer) {
        if (answer) {
            server->answers[kDocument] = *answer;
        }
        auto decks = engine::Scene::Create<DecksManager>(nullptr, Client(), kDocument);
        enginetest::RunFrames(2);
        return decks;
    }
};

void ExpectTheBuiltInItems(const DecksManager& cosmetics) {
    ASSERT_EQ(cosmetics.Decks().size(), 12u);
    ASSERT_EQ(cosmetics.Avatars().size(), 29u);
    ASSERT_EQ(cosmetics.Nameplates().size(), 6u);
    ASSERT_EQ(cosmetics.Frames().size(), 8u);
    // 42 and 99 are ids that no item has: a lookup by id then falls back to a default item, while
    // a lookup by name, as in the last check, comes back empty.
    EXPECT_EQ(cosmetics.GetDeckElement(42).Name, "OG Deck");
    EXPECT_EQ(cosmetics.GetDeckElement(2).Description, "Bzzzzzzzzzz!");
    EXPECT_EQ(cosmetics.GetAvatarElement(99).Name, "Man 1");
    EXPECT_EQ(cosmetics.GetAvatarElement(13).Name, "VIP Woman 3");
    EXPECT_EQ(cosmetics.GetAvatarElement(15).Cost, 15);
    EXPECT_EQ(cosmetics.GetFrameElement(2).Cost, 5000);
    EXPECT_EQ(cosmetics.GetNameplateElement("OG Nameplate")->Id, 0);
    EXPECT_FALSE(cosmetics.GetFrameElement("Nothing like it"));
}

// The last document is well formed and names a known deck, so only its root element can be the
// reason it is refused.
TEST_F(DecksManagerTest, AMissingOrBadDocumentLeavesTheBuiltInItems) {
    const struct {
        const char* why;
        std::optional<platform::HttpResponse> answer;
    } cases[] = {
        {"no server", platform::HttpResponse{.error = "refused"}},
        {"empty", Document("")},
        {"not XML", Document("<Valkrin><StoreDeckList><Deck><Id>7</Id>")},
        {"another root",
         Document("<Other><StoreDeckList><Deck><Id>7</Id><Name>X</Name></Deck></StoreDeckList></Other>")},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.why);
        ExpectTheBuiltInItems(*Fetch(each.answer));
        // Removes this case's manager, so the next case starts again from the built-in items.
        engine::Scene::Clear();
    }
}

TEST_F(DecksManagerTest, TheServedDocumentNamesEveryItemAndKeepsTheSet) {
    const auto cosmetics = Fetch(Document(economytest::Served(DecksManager::kDocumentName)));
    ASSERT_EQ(cosmetics->Decks().size(), 12u);
    EXPECT_EQ(cosmetics->Avatars().size(), 29u);
    EXPECT_EQ(cosmetics->GetDeckElement(7).Name, "Ruby Rings");
    // Some built-in frames have no name, such as 1 and 3, so this holds only if the document's
    // names were applied.
    const auto named = [](const auto& items) {
        return std::ranges::all_of(items, [](const auto& item) { return !item.Name.empty(); });
    };
    EXPECT_TRUE(named(cosmetics->Decks()));
    EXPECT_TRUE(named(cosmetics->Avatars()));
    EXPECT_TRUE(named(cosmetics->Frames()));
    EXPECT_TRUE(named(cosmetics->Nameplates()));
    for (const DeckElement& deck : cosmetics->Decks()) {
        // The sprite's name carries no extension, so the search is given the ones to try.
        EXPECT_TRUE(engine::Resources::Find(cosmetics->GetDeckSprite(deck.Id), {".svg", ".png"})) << deck.Id;
    }
}

TEST_F(DecksManagerTest, UpdatesOnlyItemsItKnowsAndStopsAtANumberThatDoesNotParse) {
    DecksManager cosmetics(nullptr, "");
    // Each entry shows one rule. Deck 11 is past the last known id, -1 is the house deck, which a
    // document can't rename, and an entry without an id is skipped. The nameplate's element is
    // called Any, so the tag of a list's child doesn't matter. Frame 2 comes before the bad price
    // and keeps its changes; frame 1 loses even the name that stood ahead of its price.
    cosmetics.LoadData(R"(<Valkrin>
      <StoreDeckList>
        <Deck><Id>2</Id><Description></Description><Coins>300</Coins><IsVIP>TRUE</IsVIP></Deck>
        <Deck><Id>11</Id><Name>Nope</Name></Deck>
        <Deck><Id>-1</Id><Name>Nope</Name></Deck>
        <Deck><Name>No id</Name></Deck>
      </StoreDeckList>
      <StoreAvatarList><Avatar><Id>15</Id><Name>Free now</Name><IsVIP>yes</IsVIP></Avatar></StoreAvatarList>
      <StoreNameplateList><Any><Id>0</Id><Name>House</Name></Any></StoreNameplateList>
      <StoreFrameList>
        <Frame><Id>2</Id><Name>Applied</Name><Coins>10</Coins></Frame>
        <Frame><Id>1</Id><Name>Stops</Name><Coins></Coins></Frame>
        <Frame><Id>3</Id><Name>Never</Name></Frame>
      </StoreFrameList>
    </Valkrin>)");
    const DeckElement& bee = cosmetics.GetDeckElement(2);
    EXPECT_EQ(bee.Name, "") << "an absent name clears it";
    EXPECT_EQ(bee.Description, "Bzzzzzzzzzz!") << "an empty deck description keeps the old one";
    EXPECT_EQ(bee.Cost, 300);
    EXPECT_FALSE(bee.IsVIP) << "TRUE is not one of the yes words";
    EXPECT_EQ(cosmetics.GetDeckElement(-1).Name, "OG Deck");
    EXPECT_EQ(cosmetics.GetAvatarElement(15).Cost, 0) << "no adCost makes the avatar free";
    EXPECT_TRUE(cosmetics.GetAvatarElement(15).IsVIP);
    EXPECT_EQ(cosmetics.GetNameplateElement(0).Name, "House");
    EXPECT_EQ(cosmetics.GetFrameElement(2).Name, "Applied");
    EXPECT_EQ(cosmetics.GetFrameElement(1).Name, "") << "untouched: the empty price ended the document";
    EXPECT_EQ(cosmetics.GetFrameElement(3).Name, "");
}

TEST_F(DecksManagerTest, OwnershipAndCardBacksFollowTheCatalogueRules) {
    const DecksManager cosmetics(nullptr, "");
    const std::vector<std::int32_t> owned = {3};
    // Owned means free or bought. Available is wider: VIP and pack decks can be used without being
    // owned, so swapping the two calls would give wrong answers for decks 0 and 7.
    const struct {
        std::int32_t deck;
        bool owned, available;
    } cases[] = {
        {-1, true, true},   // the house deck is free
        {3, true, true},    // bought
        {4, false, false},  // for coins, not bought
        {0, false, true},   // VIP
        {7, false, true},   // in the pack
    };
    for (const auto& each : cases) {
        const DeckElement& deck = cosmetics.GetDeckElement(each.deck);
        EXPECT_EQ(IsOwned(deck, owned), each.owned) << "deck " << each.deck;
        EXPECT_EQ(IsAvailable(deck, owned), each.available) << "deck " << each.deck;
    }
    // The number is the id plus one in two digits: 10 gives 11, 3 gives 04 and -1 gives 00.
    // Unknown ids such as 50 and -7 get the house deck's back.
    const std::pair<std::int32_t, const char*> backs[] = {
        {-1, "Back00"}, {10, "Back11"}, {50, "Back00"}, {-7, "Back00"}, {3, "Back04"}};
    for (const auto& [deck, back] : backs) {
        EXPECT_TRUE(cosmetics.GetDeckSprite(deck).ends_with(back)) << "deck " << deck;
    }
}

}  // namespace
}  // namespace spades
