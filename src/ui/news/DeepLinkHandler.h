#pragma once
// Turns a short key into a screen: the store hub and each shop, the bank and the free-coins game, the
// options and each settings screen, the VIP room and the leaderboards. Keys come from the news popup's
// buttons and from links handed to the game from outside; each is routed one frame after it arrives,
// on this long-lived object, so a caller may close itself at once.

#include <string>
#include <string_view>

#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "ui/Wording.h"

namespace spades {

class DeepLinkHandler : public engine::Object {
public:
    static constexpr Wording kRegisterTitle{"DeepLink", "RegisterTitle",
                                            "Register or Login to access your profile?"};
    static constexpr Wording kRegisterMessage{
        "DeepLink", "RegisterMessage",
        "Registration is required to make changes to your profile, and access other game features."};

    DeepLinkHandler() : Object("DeepLinkHandler") {}

    static DeepLinkHandler* Instance() { return instance.Get(); }

    void HandleDeepLink(std::string deeplink);

    // The screen a key opens, done at once; false for a key that names none.
    static bool Route(std::string_view key);

protected:
    void Awake() override;

private:
    engine::Sequence RouteNextFrame(std::string key);

    static inline engine::Ref<DeepLinkHandler> instance;
};

}  // namespace spades
