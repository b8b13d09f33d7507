// The three kinds of item that the cosmetics list screens sell and choose, with their registrations.

#include <vector>

#include "economy/DecksManager.h"
#include "ui/player/PlayerPictures.h"
#include "ui/store/Decks.h"
#include "ui/store/FramesUI.h"
#include "ui/store/NameplatesUI.h"

namespace spades {
namespace {

// These run during static initialisation, for their effect alone; the values are never read, hence
// maybe_unused.
[[maybe_unused]] const bool decksRegistered = Decks::Register();
[[maybe_unused]] const bool framesRegistered = FramesUI::Register();
[[maybe_unused]] const bool nameplatesRegistered = NameplatesUI::Register();

// The house deck is not sold; the house frame and nameplate are never listed.
constexpr std::size_t kDeckStoreRows = 11;
// CosmeticsList shows the first rows of the catalogue up to these limits. The store stops at 11
// decks and the chooser at 12, so the deck the store leaves out must be the twelfth in the
// catalogue, at position 11. Reordering the catalogue changes what is sold.
constexpr std::size_t kDeckSelectionRows = 12;
constexpr std::size_t kFrameRows = 7;
constexpr std::size_t kNameplateRows = 5;

// Copies typed catalogue elements into the common CosmeticItem, in catalogue order, which the row
// limits depend on. Without a catalogue the callers below return an empty list, and so no rows.
template <class Element>
std::vector<CosmeticItem> ItemsOf(const std::vector<Element>& elements) {
    std::vector<CosmeticItem> items;
    for (const Element& each : elements) {
        items.push_back(CosmeticItem::Of(each));
    }
    return items;
}

std::vector<CosmeticItem> DeckItems() {
    const DecksManager* catalogue = DecksManager::Instance();
    return catalogue != nullptr ? ItemsOf(catalogue->Decks()) : std::vector<CosmeticItem>{};
}

std::vector<CosmeticItem> FrameItems() {
    const DecksManager* catalogue = DecksManager::Instance();
    return catalogue != nullptr ? ItemsOf(catalogue->Frames()) : std::vector<CosmeticItem>{};
}

std::vector<CosmeticItem> NameplateItems() {
    const DecksManager* catalogue = DecksManager::Instance();
    return catalogue != nullptr ? ItemsOf(catalogue->Nameplates()) : std::vector<CosmeticItem>{};
}

std::string DeckPicture(std::int32_t id) {
    const DecksManager* catalogue = DecksManager::Instance();
    return catalogue != nullptr ? catalogue->GetDeckSprite(id) : std::string();
}

}  // namespace

// Describes decks to the shared list code. The two pointers to members name the owned ids and the
// current choice inside PlayerInfo, so the kind holds no player data and can be shared. The last
// two values are the store limit and then the chooser limit; both are plain sizes, so swapping
// them would still compile. As a local static it is built on the first call and stays valid for
// those who keep its address.
const CosmeticKind& Decks::Kind() {
    static const CosmeticKind kind{&DeckItems,   &PlayerInfo::decks, &PlayerInfo::vipDeckIndex,
                                   &DeckPicture, kDeckStoreRows,     kDeckSelectionRows};
    return kind;
}

const CosmeticKind& FramesUI::Kind() {
    static const CosmeticKind kind{
        &FrameItems, &PlayerInfo::frames, &PlayerInfo::vipFrame, &PlayerPictures::GetFrame,
        kFrameRows,  kFrameRows};
    return kind;
}

const CosmeticKind& NameplatesUI::Kind() {
    static const CosmeticKind kind{
        &NameplateItems, &PlayerInfo::nameplates, &PlayerInfo::vipNameplate, &PlayerPictures::GetNameplate,
        kNameplateRows,  kNameplateRows};
    return kind;
}

}  // namespace spades
