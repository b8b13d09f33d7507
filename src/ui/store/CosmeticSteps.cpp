/*
 * Each walk passes StepToAvailable the current position, the direction, the catalogue's size and a
 * test of which items will do. The record is only read; storing the returned id is up to the
 * caller. With no catalogue the current id comes back, so the caller can store the result either
 * way.
 */
#include "ui/store/CosmeticSteps.h"

#include "economy/DecksManager.h"
#include "ui/store/ItemWalk.h"

namespace spades {

std::int32_t CosmeticSteps::NextDeck(const PlayerInfo& player, int direction) {
    const DecksManager* catalogue = DecksManager::Instance();
    if (catalogue == nullptr) {
        return player.vipDeckIndex;
    }
    // Deck ids -1 to 10 walk as positions 0 to 11.
    const auto count = static_cast<std::int32_t>(catalogue->Decks().size());
    // The walk works on positions from zero, hence the shift by one each way: deck 3 enters as
    // position 4, and if position 5 passes the test, id 4 is returned. The house deck, id -1, is
    // position 0.
    const std::int32_t position =
        StepToAvailable(player.vipDeckIndex + 1, direction, count, [&](std::int32_t each) {
            const DeckElement& deck = catalogue->GetDeckElement(each - 1);
            // The lookup returns a reference even when asked for an id the catalogue may lack, so
            // the id is compared to be sure the element is the one asked for.
            return deck.Id == each - 1 && IsAvailable(deck, player.decks);
        });
    return position - 1;
}

std::int32_t CosmeticSteps::NextVipAvatar(const PlayerInfo& player, int direction) {
    const DecksManager* catalogue = DecksManager::Instance();
    if (catalogue == nullptr) {
        return player.avatarIndex;
    }
    const auto count = static_cast<std::int32_t>(catalogue->Avatars().size());
    return StepToAvailable(player.avatarIndex, direction, count, [&](std::int32_t id) {
        const AvatarElement& avatar = catalogue->GetAvatarElement(id);
        // Neither the player's avatar list nor a purchase is looked at here, so avatars unlocked
        // by videos are passed over unless they are VIP. The starting avatar needn't be VIP
        // itself.
        return avatar.Id == id && avatar.IsVIP;
    });
}

std::int32_t CosmeticSteps::NextFrame(const PlayerInfo& player, int direction) {
    const DecksManager* catalogue = DecksManager::Instance();
    if (catalogue == nullptr) {
        return player.vipFrame;
    }
    const auto count = static_cast<std::int32_t>(catalogue->Frames().size());
    return StepToAvailable(player.vipFrame, direction, count, [&](std::int32_t id) {
        const FrameElement& frame = catalogue->GetFrameElement(id);
        // Frame ids serve directly as positions, with no shift as for decks, so ids are expected
        // to run from 0 up to the count less one.
        return frame.Id == id && IsAvailable(frame, player.frames);
    });
}

std::int32_t CosmeticSteps::NextNameplate(const PlayerInfo& player, int direction) {
    const DecksManager* catalogue = DecksManager::Instance();
    if (catalogue == nullptr) {
        return player.vipNameplate;
    }
    const auto count = static_cast<std::int32_t>(catalogue->Nameplates().size());
    return StepToAvailable(player.vipNameplate, direction, count, [&](std::int32_t id) {
        const NameplateElement& nameplate = catalogue->GetNameplateElement(id);
        return nameplate.Id == id && IsAvailable(nameplate, player.nameplates);
    });
}

}  // namespace spades
