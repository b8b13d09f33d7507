#pragma once
// The packaged pictures that stand for a player, by item id: avatars, avatar frames with their
// backgrounds, and nameplates. An id outside a table gives its first entry, so a record saved with -1
// ("nothing chosen") or a newer id still shows a picture.

#include <string>

namespace spades {

class PlayerPictures {
public:
    static constexpr int kAvatars = 29;
    static constexpr int kFrames = 8;
    static constexpr int kNameplates = 6;

    // Resource paths without extension.
    static std::string GetAvatar(int index);
    static std::string GetFrame(int index);
    // Goes by the frames' table: a frame and its background share their ids.
    static std::string GetFrameBG(int index);
    static std::string GetNameplate(int index);
};

}  // namespace spades
