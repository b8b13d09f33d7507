/*
 * Builds a packaged picture's path by formatting its id, zero-padded to two digits, into a
 * pattern, once the shared helper has replaced an id outside the table with 0.
 */
#include "ui/player/PlayerPictures.h"

#include <fmt/format.h>

namespace spades {
namespace {

// Of 8 frames, id 3 gives Frame03, while 8 and -1 both give Frame00.
std::string Entry(const char* pattern, int index, int count) {
    return fmt::format(fmt::runtime(pattern), index >= 0 && index < count ? index : 0);
}

}  // namespace

std::string PlayerPictures::GetAvatar(int index) {
    return Entry("Images/Avatars/Avatar{:02}", index, kAvatars);
}

std::string PlayerPictures::GetFrame(int index) {
    return Entry("Images/Frames/Frame{:02}", index, kFrames);
}

std::string PlayerPictures::GetFrameBG(int index) {
    return Entry("Images/Frames/FrameBackground{:02}", index, kFrames);
}

std::string PlayerPictures::GetNameplate(int index) {
    return Entry("Images/Nameplates/Nameplate{:02}", index, kNameplates);
}

}  // namespace spades
