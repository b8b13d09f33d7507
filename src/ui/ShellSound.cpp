/*
 * Turns a sound id into a resource path through a table indexed by the id's number, and plays what
 * it finds. The table's order must match the enum's values: an entry added or moved in one alone
 * would shift the sounds of the ids after it.
 */
#include "ui/ShellSound.h"

#include <array>

#include "engine/Audio.h"

namespace spades {
namespace {

// By id: the effects lie under their ids' names.
constexpr std::array<std::string_view, 25> kEffects = {
    "",
    "Audio/Effects/cardSelect",
    "Audio/Effects/cardFlick",
    "Audio/Effects/cardLand",
    "Audio/Effects/cardLandLoud",
    "Audio/Effects/cardSlideOff",
    "Audio/Effects/cardDeal",
    "Audio/Effects/cardPlay",
    "Audio/Effects/gameWon",
    "Audio/Effects/gameLost",
    "Audio/Effects/cameraWhir",
    "Audio/Effects/msgSlideIn",
    "Audio/Effects/msgSlideOut",
    "Audio/Effects/reneg",
    "Audio/Effects/applause",
    "Audio/Effects/coinReward",
    "Audio/Effects/buttonPress",
    "Audio/Effects/closePress",
    "Audio/Effects/togglePress",
    "Audio/Effects/panelSlideIn",
    "Audio/Effects/panelSlideOut",
    "Audio/Effects/tableSlideIn",
    "Audio/Effects/tableSliderOut",
    "Audio/Effects/timedOut",
    "Audio/Effects/spadesBroken",
};

}  // namespace

std::string_view ShellSound::EffectPath(SFXid id) {
    // A negative value becomes a huge index, so the one test bounds both ends: 24 is the last id
    // found, 25 and -1 give an empty path.
    const auto index = static_cast<std::size_t>(id);
    return index < kEffects.size() ? kEffects[index] : std::string_view();
}

void ShellSound::PlaySFX(SFXid id) {
    const std::string_view path = EffectPath(id);
    if (!path.empty()) {
        engine::Audio::PlayEffect(path);
    }
}

}  // namespace spades
