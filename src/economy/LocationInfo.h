#pragma once
// One location as its document describes it: requirements, fee, prize, gift table, house rules,
// cosmetic overrides and house ad.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace spades {

struct LocationHouseRules {
    bool boston = false;
    std::int32_t score = 0;
    bool firstHandBoard = false;
    std::int32_t doubleSet = 0;  // 0 half, 1 full, 2 off
    std::string highDeuce;       // "DIAMOND" in any case: the diamond deuce ranks high
    bool timer = false;
    bool firstHandOpen = false;
    bool spadesLead = false;
    bool bags = false;
    bool tenForTwo = false;
    bool blinds = false;
    bool powerClock = false;
};

// Read and kept; the game doesn't put them on the player's cosmetics.
struct LocationOverrides {
    bool overrideAvatarBling = false;
    std::string frame;
    std::string nameplate;
    bool overrideTable = false;
    std::string table;
    bool overrideDeck = false;
    std::string deck;
};

struct LocationDirectAd {
    std::string imageUrl;
    std::string deepLink;
    std::string contentUrl;
};

struct LocationInfo {
    static constexpr std::int32_t kMaxId = 4;

    // The location document's text, or none when it isn't one: not XML, no Location node, a number
    // that doesn't parse or an id outside 0 to 4.
    static std::optional<LocationInfo> Read(std::string_view document);

    std::int32_t id = 0;
    std::string name;
    bool enabled = false;
    bool isVip = false;
    std::string playText;
    std::string tableRequirement;  // a table title; empty or "OG Table" is the basic table
    std::int32_t coinRequirement = 0;
    std::string fakeRequirement;
    std::string gotoText;
    std::int32_t coinPrize = 0;
    std::string giftPrize;
    std::string giftPrizeName;  // the gift table's title in the table catalogue
    std::int32_t wins = 0;
    std::int32_t penalty = 0;  // added to the wins after a loss
    std::int32_t entryfee = 0;
    std::optional<LocationHouseRules> houseRules;
    std::optional<LocationOverrides> overrides;
    std::optional<LocationDirectAd> directAd;
};

}  // namespace spades
