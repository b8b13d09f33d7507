/*
 * Turns the named slots of the game screen into live objects and returns references to them in one
 * struct. Build finds each slot by name and instantiates the matching template into it, while
 * Prepare readies the templates beforehand. CloseTurnControls later works through the same
 * references to halt a turn that is cut short.
 */
#include "game/table/TableParts.h"

#include <fmt/format.h>

#include "engine/Scene.h"
#include "engine/Templates.h"
#include "game/table/ChatMessageDisplayUI.h"
#include "game/table/PlayButton.h"
#include "game/table/PlayerAdjustBid.h"
#include "game/table/PlayerBidSelect.h"
#include "game/table/PlayerBlindBidDialog.h"

namespace spades {
namespace {

using Direction = InGameAnimatedObject::Direction;
using SFXid = AudioController::SFXid;

struct Slide {
    // The name of a group on the game screen, which Build looks up.
    const char* panel;
    int movement;  // world units: the table comes from below the canvas, the rest from just past its edge
    Direction enter;
    Direction exit;
    // The seats carry nullSFX, so the header's sound stands for the whole group that moves with
    // it.
    SFXid enterSfx;
    SFXid exitSfx;
};
// The table comes first and alone; the header and the seats follow it together from their own edges.
constexpr Slide kSlides[] = {
    {"tableSpinner", 10, Direction::bottom, Direction::bottom, SFXid::tableSlideIn, SFXid::tableSliderOut},
    {"Header", 3, Direction::top, Direction::top, SFXid::panelSlideIn, SFXid::panelSlideOut},
    {"Seat0", 3, Direction::left, Direction::left, SFXid::nullSFX, SFXid::nullSFX},
    {"Seat1", 3, Direction::right, Direction::right, SFXid::nullSFX, SFXid::nullSFX},
    {"Seat2", 3, Direction::top, Direction::top, SFXid::nullSFX, SFXid::nullSFX},
    {"Seat3", 3, Direction::left, Direction::left, SFXid::nullSFX, SFXid::nullSFX},
};

}  // namespace

// Both timers get the same turnsAreTimed, so they agree on whether a turn can run out. The order
// of kSlides carries over into animatedObjects, whose first entry must be the table.
TableParts TableParts::Build(engine::Object& screen, Timer::TurnsAreTimed turnsAreTimed,
                             platform::HttpClient* pictures) {
    TableParts parts;
    parts.board = Board::CreateOn(screen);
    // The index ties a widget to its place: playerWidgets[2] sits in the group "Seat2".
    for (std::size_t seat = 0; seat < parts.playerWidgets.size(); ++seat) {
        parts.playerWidgets[seat] = engine::Templates::InstantiateIn<InGamePlayerDataWidget>(
            InGamePlayerDataWidget::kTemplate, screen.Find<engine::Group>(fmt::format("Seat{}", seat)),
            pictures);
    }
    parts.bidTimer = engine::Templates::InstantiateIn<Timer>(
        Timer::kTemplate, screen.Find<engine::Group>("bidTimerSlot"), turnsAreTimed);
    parts.playerPlayTimer = engine::Templates::InstantiateIn<Timer>(
        Timer::kTemplate, screen.Find<engine::Group>("playerPlayTimerSlot"), turnsAreTimed);
    parts.seatProfiles = engine::Templates::InstantiateIn<GamePlayProfileHandler>(
        GamePlayProfileHandler::TemplateForTheGame(), screen.Find<engine::Group>("SeatProfilesSlot"));
    parts.chat = engine::Templates::InstantiateIn<GameChatEmoticonsHandler>(
        GameChatEmoticonsHandler::kTemplate, screen.Find<engine::Group>("TableChatSlot"));
    for (const Slide& slide : kSlides) {
        parts.animatedObjects.push_back(engine::Scene::Create<InGameAnimatedObject>(
            &screen, screen.Find<engine::Group>(slide.panel), slide.enter, slide.exit, slide.enterSfx,
            slide.exitSfx, slide.movement));
    }
    return parts;
}

// Build takes its profile template from TemplateForTheGame, so both of the handler's templates are
// readied here. The play button and the chat message are listed too, although Build does not make
// them.
void TableParts::Prepare() {
    for (const char* path :
         {InGamePlayerDataWidget::kTemplate, Timer::kTemplate, GamePlayProfileHandler::kSinglePlayerTemplate,
          GamePlayProfileHandler::kTemplate, GamePlayProfileHandler::kCardTemplate,
          GameChatEmoticonsHandler::kTemplate, PlayButton::kTemplate, ChatMessageDisplayUI::kTemplate}) {
        engine::Templates::Prepare(path);
    }
}

// Empty references are skipped, so this can also be called on parts that were not built.
void TableParts::CloseTurnControls() const {
    for (const auto& timer : {bidTimer, playerPlayTimer}) {
        if (timer) {
            // This just raises the timer's stop flag; the sequence waiting in StartTimer notices
            // it, hides the countdown and ends.
            timer->StopTimer();
        }
    }
    if (board) {
        board->CancelDealCards();
        // Player 0's hand is the one whose wait for a card and selection are ended.
        Hand& hand = board->GetHandForPlayer(0);
        hand.StopWaitingForPlay();
        hand.UnselectCards();
    }
    // The bid dialogs are reached through their own Instance, as this struct holds no reference to
    // them.
    engine::Scene::Destroy(PlayerBidSelect::Instance());
    engine::Scene::Destroy(PlayerAdjustBid::Instance());
    engine::Scene::Destroy(PlayerBlindBidDialog::Instance());
}

}  // namespace spades
