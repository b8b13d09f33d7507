#include "game/table/TableSound.h"

#include <fmt/format.h>

#include "engine/Audio.h"

namespace spades {

void TableSound::Play(std::string_view effect) {
    // Goes straight to the engine's effects channel until the game's audio controller takes the table's
    // effects; the files carry the effects' names.
    engine::Audio::PlayEffect(fmt::format("Audio/Effects/{}", effect));
}

}  // namespace spades
