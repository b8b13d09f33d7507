#pragma once
// Takes the invite links that reach the game (the website's address, "/invited/", a slot and the
// inviter's relay id), keeps the last one until the relay connection is up, then asks the inviter for its
// room and shows a short loading overlay while the invitation comes. It also opens the invitation that
// a host sends, and the waiting room once a host has confirmed the seat.

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/Object.h"
#include "engine/Sequence.h"
#include "multiplayer/MultiplayerHandler.h"

namespace spades {

struct InviteLink {
    int slot = 0;
    std::string inviterUserId;
};

class DynamicLinkHandler : public engine::Object {
public:
    using Json = nlohmann::ordered_json;
    static constexpr auto kInvitedPath = "/invited/";
    static constexpr int kSlots = 3;
    static constexpr std::size_t kLongestUserId = 128;
    static constexpr float kLoadingInviteSeconds = 3;
    static constexpr float kConfirmationDelaySeconds = 0.1f;

    // `website` is the game's web address, which every invite link begins with.
    DynamicLinkHandler(MultiplayerHandler& transport, std::string website);
    ~DynamicLinkHandler() override;

    static DynamicLinkHandler* Instance();

    // The slot and inviter of `link`, read as outside data: a link of another address, a slot out of range
    // or an id that is no relay id gives none.
    static std::optional<InviteLink> Parse(std::string_view link, std::string_view prefix);
    // The start of every invite link of this game.
    std::string DeepLink() const { return website + kInvitedPath; }

    void OnDynamicLink(const std::string& link);
    void ConsumeInvite();

    std::string InviterUserId;
    int SlotIndex = 0;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowInvitePopup(const Json& invitation) const;
    engine::Sequence OpenWaitingRoom(Json confirmation);

    MultiplayerHandler& transport;
    std::string website;
};

}  // namespace spades
