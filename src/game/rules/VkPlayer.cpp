/*
 * Fills in a seat's identity and searches its hand for a card code.
 */
#include "game/rules/VkPlayer.h"

#include <algorithm>
#include <utility>

namespace spades {

// Team and isLocal keep their defaults here; RulesEngine::Init sets them afterwards.
VkPlayer::VkPlayer(int turn, bool isAI, std::string name, bool usesOtherImage, std::string imageUrl)
    : Turn(turn),
      IsAI(isAI),
      Name(std::move(name)),
      UsesOtherImage(usesOtherImage),
      ImageUrl(std::move(imageUrl)) {}

bool VkPlayer::Holds(int card) const {
    return std::ranges::find(Cards, card) != Cards.end();
}

}  // namespace spades
