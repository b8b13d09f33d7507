#pragma once
// The four kinds of cosmetic item a player collects and shows: card decks, avatars, nameplates and
// avatar frames, with the rule by which one counts as owned.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace spades {

struct DeckElement {
    std::int32_t Id = 0;  // -1 the house deck
    bool IsVIP = false;
    std::int32_t Cost = 0;  // coins
    std::string Name;
    std::string Description;
    std::string AnalyticsEvent;  // the prefix of the item's usage events
    std::string Bundle;
};

// What avatars, nameplates and frames record of an item; each kind is a type of its own.
struct CosmeticElement {
    std::int32_t Id = 0;
    bool IsVIP = false;
    std::int32_t Cost = 0;  // coins, or for an avatar the rewarded videos that unlock it
    std::string Name;
    std::string Description;
    std::string AnalyticsEvent;
    bool IsDefault = false;
    std::string Bundle;
};

struct AvatarElement : CosmeticElement {};
struct NameplateElement : CosmeticElement {};
struct FrameElement : CosmeticElement {};

// Owned: in the player's list for its kind, or free (not VIP, no cost, no bundle).
template <class Item>
bool IsOwned(const Item& item, const std::vector<std::int32_t>& ownedIds) {
    const bool free = !item.IsVIP && item.Cost == 0 && item.Bundle.empty();
    return free || std::ranges::find(ownedIds, item.Id) != ownedIds.end();
}

// Available: owned, or a VIP or bundle item, which need no purchase.
template <class Item>
bool IsAvailable(const Item& item, const std::vector<std::int32_t>& ownedIds) {
    return IsOwned(item, ownedIds) || item.IsVIP || !item.Bundle.empty();
}

}  // namespace spades
