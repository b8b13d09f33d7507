// The store's catalogues as the server hands them out, read by the models that keep them: the card decks
// with the avatars, nameplates and frames, the tables with their events and ranks, and the table's chat
// phrases. Every item that a catalogue gives is then looked up the ways the store screens look it up.

#include "economy/DecksManager.h"
#include "economy/TableManager.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "fuzz/FuzzInput.h"
#include "multiplayer/SmackTalkManager.h"
#include "support/FakeHttpClient.h"

using namespace spades;

namespace {

constexpr auto kServer = "http://127.0.0.1:8470/";

// A client whose requests are never answered: the models read only what the target hands them.
std::unique_ptr<platform::HttpClient> Unanswered() {
    return std::make_unique<spadestest::FakeHttpClient>(
        std::make_shared<spadestest::FakeHttpClient::Server>());
}

struct Models {
    Models() { engine::Resources::SetRoot(SPADES_RESOURCES); }
    engine::Ref<DecksManager> decks = engine::Scene::Create<DecksManager>(
        nullptr, Unanswered(), std::string(kServer) + DecksManager::kDocumentName);
    engine::Ref<TableManager> tables = engine::Scene::Create<TableManager>(
        nullptr, Unanswered(), std::string(kServer) + TableManager::kDocumentName, BuildPlatform::Android);
};

template <class Items, class Find>
void LookUpEach(const Items& items, Find find) {
    for (const auto& item : items) {
        find(item);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Models models;
    const std::string_view text = fuzz::Text(data, size);

    DecksManager& decks = *models.decks;
    decks.LoadData(text);
    LookUpEach(decks.Decks(), [&](const auto& deck) {
        (void)decks.GetDeckElement(deck.Id);
        (void)decks.GetDeckElement(deck.Name);
        (void)decks.GetDeckSprite(deck.Id);
    });
    LookUpEach(decks.Avatars(), [&](const auto& avatar) { (void)decks.GetAvatarElement(avatar.Id); });
    LookUpEach(decks.Nameplates(), [&](const auto& plate) {
        (void)decks.GetNameplateElement(plate.Id);
        (void)decks.GetNameplateElement(plate.Name);
    });
    LookUpEach(decks.Frames(), [&](const auto& frame) {
        (void)decks.GetFrameElement(frame.Id);
        (void)decks.GetFrameElement(frame.Name);
    });

    TableManager& tables = *models.tables;
    (void)tables.LoadData(text);
    LookUpEach(tables.AllTables, [&](const TableManager::StoreTable& table) {
        (void)tables.GetTableInfo(table.id);
        (void)tables.GetTableInfoFromName(table.title);
        (void)tables.GetEventBasedTables(table.eventName);
    });

    (void)SmackTalkManager::Parse(text);
    return 0;
}
