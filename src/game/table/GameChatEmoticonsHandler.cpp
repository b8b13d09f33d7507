#include "game/table/GameChatEmoticonsHandler.h"

#include <fmt/format.h>

#include "engine/Templates.h"
#include "multiplayer/MultiplayerDataController.h"
#include "multiplayer/SmackTalkManager.h"
#include "ui/AudioController.h"

namespace spades {
namespace {

constexpr auto kChatButton = "ChatButton";
constexpr auto kBubbleSlot = "Bubble{}";

bool IsOnline() {
    const MultiplayerDataController* controller = MultiplayerDataController::Instance();
    return controller != nullptr && controller->IsMultiplayer;
}

}  // namespace

void GameChatEmoticonsHandler::Awake() {
    instance = engine::Ref<GameChatEmoticonsHandler>(*this);
    chatButton = Find<engine::Button>(kChatButton);
    for (int seat = 0; seat < kSeats; ++seat) {
        playersMessage[seat] = engine::Templates::InstantiateIn<ChatMessageDisplayUI>(
            ChatMessageDisplayUI::kTemplate, Find<engine::Group>(fmt::format(kBubbleSlot, seat)));
    }
}

// Phrases are for people at the table: a game against the computer has no chat button.
void GameChatEmoticonsHandler::Start() {
    chatButton.SetVisible(IsOnline());
}

void GameChatEmoticonsHandler::OnButtonPressed(std::string_view name) {
    if (name == kChatButton) {
        OnChatButtonPressed();
    }
}

void GameChatEmoticonsHandler::OnChatButtonPressed() {
    if (ShowPicker) {
        ShowPicker();
    }
}

// The button stays away while the player's own bubble is up: one phrase each three seconds.
void GameChatEmoticonsHandler::OnChatMessagePressed(const SmackTalkMessage& phrase) {
    chatButton.SetVisible(false);
    ShowMessage(0, phrase.id);
    if (MultiplayerDataController* controller = MultiplayerDataController::Instance()) {
        controller->SentChatEmoticon(0, phrase.id, false);
    }
}

void GameChatEmoticonsHandler::ShowMessage(int seat, std::int32_t id) {
    if (seat >= 0 && seat < kSeats) {
        StartSequence(ShowAndHideMessage(seat, id));
    }
}

// A second phrase for a seat within the three seconds takes the bubble over, and the first one's end
// hides it.
engine::Sequence GameChatEmoticonsHandler::ShowAndHideMessage(int seat, std::int32_t id) {
    const SmackTalkManager* catalogue = SmackTalkManager::Instance();
    const SmackTalkMessage* phrase = catalogue != nullptr ? catalogue->Find(id) : nullptr;
    const engine::Ref<ChatMessageDisplayUI> bubble = playersMessage[seat];
    if (phrase != nullptr && bubble) {
        AudioController::PlaySFX(AudioController::SFXid::togglePress);
        bubble->Show(true);
        bubble->SetMessage(*phrase);
    }
    co_await engine::Seconds{kShowSeconds};
    if (bubble) {
        bubble->Show(false);
    }
    if (seat == 0) {
        chatButton.SetVisible(IsOnline());
    }
}

}  // namespace spades
