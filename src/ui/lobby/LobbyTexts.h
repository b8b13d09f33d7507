#pragma once
// The words that the lobbies set themselves, each filed under its screen in the language files.

#include <cctype>
#include <string>

#include "ui/Wording.h"

namespace spades::lobby {

inline constexpr Wording kSearching{"MultiplayerJoining", "Searching", "Searching..."};
inline constexpr Wording kStartingGame{"MultiplayerJoining", "StartingGame", "Starting Game..."};
inline constexpr Wording kWaitingForHost{"MultiplayerJoining", "WaitingForHost",
                                         "Waiting for host to start..."};
inline constexpr Wording kSearchingForOthers{"MultiplayerJoining", "SearchingForOthers",
                                             "Searching for other players..."};

inline constexpr Wording kStartGame{"MultiplayerInvite", "StartGame", "START GAME"};
inline constexpr Wording kConnecting{"MultiplayerInvite", "Connecting", "CONNECTING..."};
inline constexpr Wording kLoadingMatch{"MultiplayerInvite", "LoadingMatch", "LOADING MATCH..."};
inline constexpr Wording kSlotWaiting{"MultiplayerInvite", "SlotWaiting", "WAITING..."};
inline constexpr Wording kInviteTitle{"MultiplayerInvite", "InviteTitle", "PLAYER {} INVITE"};
// What the share sheet is given for a slot: the side the friend will play on, and the room code.
inline constexpr Wording kShareRoomCode{"MultiplayerInvite", "ShareRoomCode",
                                        "Join my game (Valkrin - {}) : {}"};
inline constexpr Wording kShareSideUs{"MultiplayerInvite", "ShareSideUs", "US"};
inline constexpr Wording kShareSideThem{"MultiplayerInvite", "ShareSideThem", "THEM"};

inline constexpr Wording kLoadingRoom{"LoadingInvite", "LoadingRoom", "Loading Room..."};
inline constexpr Wording kLoadingInvite{"LoadingInvite", "LoadingInvite", "Loading Invite..."};
inline constexpr Wording kFailedToJoinTitle{"LoadingInvite", "FailedToJoinTitle", "Failed To Join"};
inline constexpr Wording kFailedToJoinMessage{"LoadingInvite", "FailedToJoinMessage",
                                              "Unable to join the room."};
inline constexpr Wording kInviteCanceledTitle{"LoadingInvite", "InviteCanceledTitle", "Invite Canceled"};
inline constexpr Wording kInviteCanceledMessage{"LoadingInvite", "InviteCanceledMessage",
                                                "Game invite canceled by host. Sorry."};

inline constexpr Wording kInvitationHeader{"MultiplayerRulesInvitation", "Header", "Player {} Invite"};
inline constexpr Wording kOn{"MultiplayerRulesInvitation", "On", "ON"};
inline constexpr Wording kOff{"MultiplayerRulesInvitation", "Off", "OFF"};
inline constexpr Wording kRisky{"MultiplayerRulesInvitation", "Risky", "Risky"};
inline constexpr Wording kNormal{"MultiplayerRulesInvitation", "Normal", "Normal"};

inline constexpr Wording kGameClosedTitle{"MultiplayerInvited", "GameClosedTitle", "GAME CLOSED"};
inline constexpr Wording kGameClosedMessage{"MultiplayerInvited", "GameClosedMessage",
                                            "Host has closed the game."};

// The player number that a slot of a private room stands for, as its invitation titles show it: the
// partner's slot is player 3, the opponents' slots players 2 and 4.
constexpr int PlayerNumberOfSlot(int slot) {
    return slot == 0 ? 3 : slot == 1 ? 2 : 4;
}

// A seat that the computer plays from the start: the master's "B0" to "B3", or a host's "BOT".
inline bool IsComputerSeat(const std::string& userId) {
    return userId == "BOT" ||
           (userId.size() == 2 && userId[0] == 'B' && std::isdigit(static_cast<unsigned char>(userId[1])));
}

}  // namespace spades::lobby
