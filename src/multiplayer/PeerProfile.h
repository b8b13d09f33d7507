#pragma once
// The short form of the player record that devices show each other (name, avatar, picture, cosmetics,
// table and platform), and the roster entry that adds a seat's user id, computer flag and master mark.

#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "data/PlayerInfo.h"
#include "multiplayer/OnlinePlayerData.h"

namespace spades {

class PeerProfile {
public:
    static constexpr int kGuestAvatars = 6;

    // Whether a table id names a table this device has; set by the app from the table catalogue.
    using TableCheck = std::function<bool(const std::string&)>;

    static nlohmann::ordered_json ToShortDictionary(const PlayerInfo& player);
    // A record with the defaults of a new one and the profile fields from the map. A map that lacks a
    // required key, or holds one of the wrong kind, gives none. What a peer sends is only shown: a picture
    // that is not an http or https address, and a table this device doesn't know, read as none.
    static std::optional<PlayerInfo> FromShortDictionary(const nlohmann::ordered_json& map,
                                                         const TableCheck& knownTable = {});

    // The made-up profile of a computer seat: "Player" with one of the first avatars, a platform and "USA".
    static PlayerInfo GuestProfile();

    // One element of the roster that the master publishes.
    static nlohmann::ordered_json RosterEntry(const OnlinePlayerData& seat, bool isMaster);
};

}  // namespace spades
