#pragma once
// Takes the invite links that reach the game (the website's address, "/invited/", a slot and the
// inviter's relay id), keeps the last one until the relay connection is up, then asks the inviter for its
// room and shows a short loading overlay while the invitation comes. It also opens the invitation that
// a host sends, and the waiting room once a host has confirmed the seat, and turns a slot's invite link
// into a short link through the dynamic-link service.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/Object.h"
#include "engine/Sequence.h"
#include "multiplayer/MultiplayerHandler.h"
#include "platform/DynamicLinks.h"

namespace spades {

struct InviteLink {
    int slot = 0;
    std::string inviterUserId;
};

// What the game's links are made of; each comes from the game's settings.
struct DynamicLinkSettings {
    std::string BundleID;    // the app's package identifier
    std::string BaseLink;    // the dynamic-link domain, where long links live
    std::string DeepLink;    // the start of every invite link: the web site's address and "/invited/"
    std::string AppStoreID;  // the app's identifier in the store
};

class DynamicLinkHandler : public engine::Object {
public:
    using Json = nlohmann::ordered_json;
    using LinkCallback = std::function<void(const std::string&)>;
    static constexpr int kSlots = 3;
    static constexpr std::size_t kLongestUserId = 128;
    static constexpr float kLoadingInviteSeconds = 3;
    static constexpr float kConfirmationDelaySeconds = 0.1f;

    DynamicLinkHandler(MultiplayerHandler& transport, DynamicLinkSettings settings,
                       std::unique_ptr<platform::DynamicLinks> service);
    ~DynamicLinkHandler() override;

    static DynamicLinkHandler* Instance();

    // The slot and inviter of `link`, read as outside data: a link of another address, a slot out of range
    // or an id that is no relay id gives none.
    static std::optional<InviteLink> Parse(std::string_view link, std::string_view prefix);
    const std::string& DeepLink() const { return settings.DeepLink; }
    // The long link of a slot's invitation, on the dynamic-link domain, with the invite link in its query.
    std::string LongLink(const std::string& key) const;

    // A link that reached the device, read through the service (a short link names its invite only on the
    // server) and then taken as an invite link.
    void ReceiveLink(const std::string& link);
    void OnDynamicLink(const std::string& link);
    void ConsumeInvite();
    // Hands the short link of the slot's invitation to `callback`: at once the one made before for the same
    // slot and user; else, once the service answers, a new one, or the long link when it can't make one.
    void GenerateDynamicLink(int slot, const std::string& userId, LinkCallback callback);

    std::string InviterUserId;
    int SlotIndex = 0;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowInvitePopup(const Json& invitation) const;
    engine::Sequence OpenWaitingRoom(Json confirmation);
    engine::Sequence MakeShortLink(std::string key, LinkCallback callback);

    MultiplayerHandler& transport;
    const DynamicLinkSettings settings;
    std::unique_ptr<platform::DynamicLinks> service;
    std::map<std::string, std::string> generatedShortLinks;
};

}  // namespace spades
