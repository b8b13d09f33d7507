#pragma once
// What the game screen's template holds for the table, made into the objects that run it: the board,
// the four seat widgets, the two turn countdowns and the panels that slide in and out.

#include <array>
#include <vector>

#include "engine/Object.h"
#include "engine/Ref.h"
#include "game/table/Board.h"
#include "game/table/GameChatEmoticonsHandler.h"
#include "game/table/GamePlayProfileHandler.h"
#include "game/table/InGameAnimatedObject.h"
#include "game/table/InGamePlayerDataWidget.h"
#include "game/table/Timer.h"

namespace platform {
class HttpClient;
}

namespace spades {

struct TableParts {
    engine::Ref<Board> board;
    std::array<engine::Ref<InGamePlayerDataWidget>, 4> playerWidgets;  // by seat
    engine::Ref<Timer> bidTimer;
    engine::Ref<Timer> playerPlayTimer;
    std::vector<engine::Ref<InGameAnimatedObject>> animatedObjects;  // the first slides in alone
    engine::Ref<GamePlayProfileHandler> seatProfiles;
    engine::Ref<GameChatEmoticonsHandler> chat;

    // A game stopped in the middle of a turn (by the power clock, or ended by force) takes its open bid
    // dialogs, its running countdowns, a deal in flight and the player's card selection with it, so
    // that nothing is left over the result.
    void CloseTurnControls() const;

    // `turnsAreTimed` tells the countdowns whether a turn can run out; `pictures` fetches seat pictures.
    static TableParts Build(engine::Object& screen, Timer::TurnsAreTimed turnsAreTimed,
                            platform::HttpClient* pictures);
    // Compiles the templates of the parts that the table makes as it opens, in the background.
    static void Prepare();
};

}  // namespace spades
