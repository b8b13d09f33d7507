/*
 * Holds the catalogue of decks, avatars, nameplates and frames. The constructor fills it with
 * built-in items, so lookups have answers before any network reply. Start then fetches an XML
 * document once, and LoadData overwrites the matching items in place, neither adding nor removing
 * any. A failed fetch or an unreadable document leaves the built-in values standing.
 */
#include "economy/DecksManager.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "economy/CatalogueXml.h"
#include "engine/Log.h"

namespace spades {
namespace {

constexpr auto kRoot = "Valkrin";
// Every built-in bundle item comes with the one pack that every player has.
constexpr auto kBuiltInBundle = "NightOwlPack";
constexpr std::int32_t kCoinItem = 10000;
constexpr std::int32_t kCheapItem = 5000;
// An avatar's cost counts rewarded videos, not coins.
constexpr std::int32_t kVideoAvatar = 15;
// One back for each deck id from -1 to 10, as GetDeckSprite maps them.
constexpr std::size_t kCardBacks = 12;
constexpr std::size_t kNamedAvatars = 14;

const char* const kAvatarNames[kNamedAvatars] = {
    "Man 1",     "Man 2",     "Man 3",     "Woman 1",   "Woman 2",     "Woman 3",     "Man 4",
    "VIP Man 1", "VIP Man 2", "VIP Man 3", "VIP Man 4", "VIP Woman 1", "VIP Woman 2", "VIP Woman 3",
};

std::string BundleIf(bool inBundle) {
    return inBundle ? kBuiltInBundle : "";
}

std::vector<DeckElement> BuiltInDecks() {
    struct Row {
        std::int32_t id, cost;
        bool vip, bundle;
    };
    // The row order is the order of the list, and the lines after the loop address decks by
    // position, so moving a row means changing those indexes too.
    constexpr Row kRows[] = {
        {7, 0, false, true},          {8, 0, false, true},           {9, 0, true, true},
        {10, 0, false, true},         {3, kCoinItem, false, false},  {4, kCoinItem, false, false},
        {5, kCoinItem, false, false}, {6, kCoinItem, false, false},  {0, 0, true, false},
        {1, kCoinItem, false, false}, {2, kCheapItem, false, false}, {-1, 0, false, false}};
    std::vector<DeckElement> decks;
    for (const Row& row : kRows) {
        decks.push_back({.Id = row.id, .IsVIP = row.vip, .Cost = row.cost, .Bundle = BundleIf(row.bundle)});
    }
    // Position 9 is the deck with id 1, position 10 is id 2, and position 11 is the house deck, id
    // -1.
    decks[9].Description = "For all the queens playing, this deck is for you!";
    decks[10].Description = "Bzzzzzzzzzz!";
    decks[11].Name = "OG Deck";
    decks[11].AnalyticsEvent = "DefaultDeck";
    return decks;
}

std::vector<AvatarElement> BuiltInAvatars() {
    std::vector<AvatarElement> avatars;
    for (std::size_t i = 0; i < kNamedAvatars; ++i) {
        // The inner braces fill the CosmeticElement base. The index serves as the id, and the
        // second half of the names, from index 7 on, are the VIP ones, so the name table must keep
        // that split.
        avatars.push_back({{.Id = static_cast<std::int32_t>(i),
                            .IsVIP = i >= kNamedAvatars / 2,
                            .Name = kAvatarNames[i],
                            .IsDefault = true}});
    }
    struct Row {
        std::int32_t id, cost;
        bool vip, bundle;
    };
    // These ids, 14 to 28, continue the named avatars' 0 to 13 without a gap. UpdateList accepts
    // only ids below the list's size, 29 here, so an avatar added with id 40 would never be
    // updated from the document.
    constexpr Row kRows[] = {
        {23, 0, false, true},
        {24, 0, false, true},
        {25, 0, true, true},
        {26, 0, true, true},
        {27, 0, false, true},
        {28, 0, false, true},
        {22, 0, true, false},
        {14, 0, true, false},
        {15, kVideoAvatar, false, false},
        {16, 0, true, false},
        {17, kVideoAvatar, false, false},
        {18, 0, true, false},
        {19, kVideoAvatar, false, false},
        {20, 0, true, false},
        {21, kVideoAvatar, false, false},
    };
    for (const Row& row : kRows) {
        avatars.push_back(
            {{.Id = row.id, .IsVIP = row.vip, .Cost = row.cost, .Bundle = BundleIf(row.bundle)}});
    }
    return avatars;
}

// Nameplates and frames share one shape: a few bundle items, VIP items, one coin item, the house one.
template <class Item>
std::vector<Item> BuiltInPlates(std::vector<std::int32_t> bundleIds, std::vector<std::int32_t> vipIds,
                                std::int32_t coinId, const char* houseName) {
    // The ids passed in, together with coinId and 0, should run from 0 without gaps for the same
    // reason: the nameplates' 5, 3, 4, 1, 2 and 0 make six items with ids 0 to 5.
    std::vector<Item> items;
    for (const std::int32_t id : bundleIds) {
        items.push_back({{.Id = id, .Bundle = kBuiltInBundle}});
    }
    for (const std::int32_t id : vipIds) {
        items.push_back({{.Id = id, .IsVIP = true}});
    }
    items.push_back({{.Id = coinId, .Cost = kCheapItem}});
    items.push_back({{.Id = 0, .Name = houseName, .IsDefault = true}});
    return items;
}

std::optional<std::int32_t> Whole(std::string_view text) {
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be one decimal number that fits 32 bits. "12a" stops early, while " 5",
    // "+5" and an empty text do not parse; "-1" does.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

bool ReadsAsYes(std::string_view text) {
    // Matched exactly: "YES", "1" or a value with a space around it counts as no.
    static constexpr std::string_view kYes[] = {"True", "true", "Y", "y", "Yes", "yes"};
    return std::ranges::find(kYes, text) != std::end(kYes);
}

std::optional<std::string> TextOf(const RawXml::Element& entry, std::string_view name) {
    // None means the element is absent; an element that is present but empty gives an empty text,
    // and UpdateList treats the two differently.
    const auto child = entry.Child(name);
    return child ? std::optional(child->Text()) : std::nullopt;
}

template <class Item>
Item* WithId(std::vector<Item>& items, std::int32_t id) {
    // The pointer goes into the vector, so it holds only while nothing is added or removed.
    const auto found = std::ranges::find(items, id, &Item::Id);
    return found != items.end() ? &*found : nullptr;
}

template <class Item>
const Item& ByIdOrHouse(const std::vector<Item>& items, std::int32_t id, std::int32_t house) {
    // The house id must be in the list, because the second search is dereferenced without a check.
    const auto found = std::ranges::find(items, id, &Item::Id);
    return found != items.end() ? *found : *std::ranges::find(items, house, &Item::Id);
}

template <class Item>
std::optional<Item> ByName(const std::vector<Item>& items, std::string_view name) {
    // Takes the first match and returns a copy, which does not follow a later LoadData.
    const auto found = std::ranges::find(items, name, &Item::Name);
    return found != items.end() ? std::optional(*found) : std::nullopt;
}

// Applies one list's entries; false when a number that doesn't parse ends the document.
template <class Item>
bool UpdateList(std::vector<Item>& items, const std::vector<RawXml::Element>& entries,
                std::string_view price) {
    constexpr bool kIsDeck = std::is_same_v<Item, DeckElement>;
    for (const RawXml::Element& entry : entries) {
        const auto idText = TextOf(entry, "Id");
        // An entry without an id is skipped, but one with an empty id fails to parse below and
        // ends the document.
        if (!idText) {
            continue;
        }
        const auto id = Whole(*idText);
        if (!id) {
            engine::Log::Error(
                fmt::format("the cosmetics document has the id '{}': it is read up to there", *idText));
            return false;
        }
        // The house deck's id -1 is negative, so the document cannot change it. An entry that
        // matches no item is passed over before its price is read, so a bad price there does not
        // stop the reading.
        Item* item = *id >= 0 && static_cast<std::size_t>(*id) < items.size() ? WithId(items, *id) : nullptr;
        if (item == nullptr) {
            continue;
        }
        // A missing price means 0, while an empty one does not parse.
        const std::string priceText = TextOf(entry, price).value_or("0");
        const auto cost = Whole(priceText);
        if (!cost) {
            engine::Log::Error(
                fmt::format("the cosmetics document has the price '{}': it is read up to there", priceText));
            // Nothing of this item has been written yet, so it keeps its old values whole; the
            // entries before it stay applied.
            return false;
        }
        item->Name = TextOf(entry, "Name").value_or("");
        const std::string description = TextOf(entry, "Description").value_or("");
        // A deck keeps its present description when the document gives none; the other kinds have
        // theirs cleared.
        if (!kIsDeck || !description.empty()) {
            item->Description = description;
        }
        item->Cost = *cost;
        item->AnalyticsEvent = TextOf(entry, "AnalyticsEvent").value_or("");
        item->IsVIP = ReadsAsYes(TextOf(entry, "IsVIP").value_or(""));
        // The document replaces the built-in bundle too: an entry without one takes the item out
        // of its bundle, which IsOwned and IsAvailable both look at.
        item->Bundle = TextOf(entry, "Bundle").value_or("");
        if constexpr (std::is_same_v<Item, AvatarElement>) {
            // Only avatars lose the default mark when updated; nameplates and frames keep theirs.
            item->IsDefault = false;
        }
    }
    return true;
}

}  // namespace

DecksManager::DecksManager(std::unique_ptr<platform::HttpClient> http, std::string address)
    : Object("DecksManager"),
      http(std::move(http)),
      address(std::move(address)),
      decks(BuiltInDecks()),
      avatars(BuiltInAvatars()),
      nameplates(BuiltInPlates<NameplateElement>({5}, {3, 4, 1}, 2, "OG Nameplate")),
      frames(BuiltInPlates<FrameElement>({6, 7}, {3, 4, 5, 1}, 2, "OG Frame")) {
    for (std::size_t i = 0; i < kCardBacks; ++i) {
        // Zero-padded names, Back00 to Back11, whose position in the list is their number.
        deckSprites.push_back(fmt::format("Images/Cards/Backs/Back{:02}", i));
    }
}

void DecksManager::Awake() {
    instance = this;
    KeepAcrossScenes();
}

void DecksManager::Start() {
    StartSequence(FetchData());
}

engine::Sequence DecksManager::FetchData() {
    // The download is capped at the size that the parser accepts, so a larger answer is not
    // fetched only to be refused.
    const auto request = http->GetText(address, {.bytes = CatalogueXml::kMaxBytes});
    const platform::HttpResponse response = co_await request;
    // The response lives in the coroutine's frame, so the view that LoadData takes stays valid
    // throughout the call.
    if (response.Ok() && !response.body.empty()) {
        LoadData(response.body);
    }
}

void DecksManager::LoadData(std::string_view response) {
    if (response.empty()) {
        return;
    }
    const auto document = CatalogueXml::Parse(response);
    // A well-formed document with another root changes nothing.
    if (!document || document->Root().Name() != kRoot) {
        return;
    }
    const auto apply = [&document](auto& items, std::string_view list, std::string_view price) {
        const auto entries = document->List(list);
        // A missing list counts as applied, so the lists after it are still read. A bad number in
        // the avatar list, by contrast, leaves the decks updated and the nameplates and frames
        // untouched.
        return !entries || UpdateList(items, *entries, price);
    };
    // Each list in this order; a number that doesn't parse ends the whole document.
    apply(decks, "StoreDeckList", "Coins") && apply(avatars, "StoreAvatarList", "adCost") &&
        apply(nameplates, "StoreNameplateList", "Coins") && apply(frames, "StoreFrameList", "Coins");
}

const DeckElement& DecksManager::GetDeckElement(std::int32_t id) const {
    // Returns a reference into the list. LoadData rewrites items in place, so the reference stays
    // valid but its contents may change when the fetch completes.
    return ByIdOrHouse(decks, id, kHouseDeck);
}

const AvatarElement& DecksManager::GetAvatarElement(std::int32_t id) const {
    return ByIdOrHouse(avatars, id, 0);
}

const NameplateElement& DecksManager::GetNameplateElement(std::int32_t id) const {
    return ByIdOrHouse(nameplates, id, 0);
}

const FrameElement& DecksManager::GetFrameElement(std::int32_t id) const {
    return ByIdOrHouse(frames, id, 0);
}

std::optional<DeckElement> DecksManager::GetDeckElement(std::string_view name) const {
    // An unknown name gives none, unlike the lookup by id, which falls back to the house item.
    return ByName(decks, name);
}

std::optional<NameplateElement> DecksManager::GetNameplateElement(std::string_view name) const {
    return ByName(nameplates, name);
}

std::optional<FrameElement> DecksManager::GetFrameElement(std::string_view name) const {
    return ByName(frames, name);
}

std::string DecksManager::GetDeckSprite(std::int32_t index) const {
    // Shifted by one so that the house deck, -1, takes the first back: index 3 gives Back04.
    // Widening first keeps the largest index from overflowing.
    const std::int64_t element = static_cast<std::int64_t>(index) + 1;
    const bool inRange = element >= 0 && element < static_cast<std::int64_t>(deckSprites.size());
    // An index outside -1 to 10 falls back to Back00; 11, for example, becomes position 12, one
    // past the end.
    return deckSprites.empty() ? std::string() : deckSprites[inRange ? static_cast<std::size_t>(element) : 0];
}

}  // namespace spades
