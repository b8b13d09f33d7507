#pragma once
// The table's one way to sound an effect, by the effect's name ("cardSelect", "cardDeal", "cardPlay").

#include <string_view>

namespace spades {

class TableSound {
public:
    static void Play(std::string_view effect);
};

}  // namespace spades
