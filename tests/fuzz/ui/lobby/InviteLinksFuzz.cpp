// The web links that reach the game from outside (its command line, a second start, a push message), as
// the invite reader takes them: only this game's invite links are read, each to a slot of the room and the
// inviter's relay id, and an invite that reads is written again as the same link.

#include <fmt/format.h>

#include "fuzz/FuzzInput.h"
#include "ui/lobby/DynamicLinkHandler.h"

using namespace spades;

namespace {

// The invite links' stem when the game is played against a server on this machine, as its settings give it.
constexpr std::string_view kInviteStem = "http://127.0.0.1:8470/invited/";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view link = fuzz::Text(data, size);
    const std::string_view prefix = kInviteStem;
    const auto invite = DynamicLinkHandler::Parse(link, prefix);
    if (!invite) {
        return 0;
    }
    fuzz::Require(invite->slot >= 0 && invite->slot < DynamicLinkHandler::kSlots,
                  "the slot is one of the room's");
    fuzz::Require(
        !invite->inviterUserId.empty() && invite->inviterUserId.size() <= DynamicLinkHandler::kLongestUserId,
        "the inviter's id is a relay id");
    const auto again = DynamicLinkHandler::Parse(
        fmt::format("{}{}/{}", prefix, invite->slot, invite->inviterUserId), prefix);
    fuzz::Require(again && again->slot == invite->slot && again->inviterUserId == invite->inviterUserId,
                  "an invite reads back from the link it makes");
    return 0;
}
