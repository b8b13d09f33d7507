#pragma once
// Shares a plain text under the game's own subject through the device's share sheet: the score sheet's
// message and the private room's invitation.

#include <optional>
#include <string>

namespace spades {

class IntentShare {
public:
    static constexpr auto kChooserTitle = "Share Via";
    static constexpr auto kSubject = "Valkrin Game";
    static constexpr auto kDefaultText = "Check out this @valkrin game.\n";

    // Where the default text sends the player; the program sets the game's store page.
    static inline std::string StoreLink;

    // No message, or an empty one, sends the default text with the store page.
    static void Share(const std::optional<std::string>& message);
};

}  // namespace spades
