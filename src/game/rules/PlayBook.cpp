/*
 * Copies the plays flagged as reneges out of a book, keeping the order they were made.
 */
#include "game/rules/PlayBook.h"

namespace spades {

std::vector<PlayCard> PlayBook::GetRenegePlays() const {
    std::vector<PlayCard> reneges;
    for (const PlayCard& play : Plays) {
        if (play.isRenege) {
            reneges.push_back(play);
        }
    }
    return reneges;
}

}  // namespace spades
