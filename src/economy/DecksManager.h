#pragma once
// The catalogue of card decks, avatars, nameplates and frames: built into the game, its texts, prices and
// flags updated once a run by the server's document, which never adds, removes or reorders an item.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "economy/CosmeticItems.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "platform/HttpClient.h"

namespace spades {

class DecksManager : public engine::Object {
public:
    static constexpr auto kDocumentName = "ValkrinDecksBlingBundles.xml";
    static constexpr std::int32_t kHouseDeck = -1;

    explicit DecksManager(std::unique_ptr<platform::HttpClient> http, std::string address);

    static DecksManager* Instance() { return instance.Get(); }

    const std::vector<DeckElement>& Decks() const { return decks; }
    const std::vector<AvatarElement>& Avatars() const { return avatars; }
    const std::vector<NameplateElement>& Nameplates() const { return nameplates; }
    const std::vector<FrameElement>& Frames() const { return frames; }

    // An id that no item carries gives the house item (deck -1, the others 0).
    const DeckElement& GetDeckElement(std::int32_t id) const;
    const AvatarElement& GetAvatarElement(std::int32_t id) const;
    const NameplateElement& GetNameplateElement(std::int32_t id) const;
    const FrameElement& GetFrameElement(std::int32_t id) const;
    // The first item of exactly that name, or none.
    std::optional<DeckElement> GetDeckElement(std::string_view name) const;
    std::optional<NameplateElement> GetNameplateElement(std::string_view name) const;
    std::optional<FrameElement> GetFrameElement(std::string_view name) const;

    // The card back picture of a deck id: deck id wears the picture id + 1; one outside the set wears
    // the house deck's.
    std::string GetDeckSprite(std::int32_t index) const;
    // One picture resource path per card back, the house deck's first.
    std::vector<std::string> deckSprites;

    // Applies the document's updates; a number that doesn't parse ends them at its entry.
    void LoadData(std::string_view response);

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Sequence FetchData();

    static inline engine::Ref<DecksManager> instance;

    std::unique_ptr<platform::HttpClient> http;
    std::string address;
    std::vector<DeckElement> decks;
    std::vector<AvatarElement> avatars;
    std::vector<NameplateElement> nameplates;
    std::vector<FrameElement> frames;
};

}  // namespace spades
