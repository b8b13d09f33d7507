#pragma once
// The chat at an online table: the button that opens the phrase picker, and a speech bubble at each seat
// that shows a phrase for three seconds, at once for the player's own and as they arrive for the others'.

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/Handles.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "game/table/ChatMessageDisplayUI.h"
#include "multiplayer/SmackTalkMessage.h"

namespace spades {

class GameChatEmoticonsHandler : public engine::Object {
public:
    static constexpr auto kTemplate = "Prefabs/Game/TableChat";
    static constexpr float kShowSeconds = 3;
    static constexpr int kSeats = 4;

    // Opens the phrase picker; the program sets it, since the picker is built on the table.
    static inline std::function<void()> ShowPicker;

    // The handler of the running game screen; none without one.
    static engine::Ref<GameChatEmoticonsHandler> Instance() { return instance; }

    void OnChatButtonPressed();
    // The player's phrase: shown at seat 0 and sent to the table.
    void OnChatMessagePressed(const SmackTalkMessage& phrase);
    // A phrase of the catalogue at a seat of this device; an id the catalogue lacks shows nothing.
    void ShowMessage(int seat, std::int32_t id);
    engine::Sequence ShowAndHideMessage(int seat, std::int32_t id);

    const ChatMessageDisplayUI* Bubble(int seat) const { return playersMessage[seat].Get(); }
    bool ChatButtonShown() const { return chatButton.Visible(); }

protected:
    void Awake() override;
    void Start() override;
    void OnButtonPressed(std::string_view name) override;

private:
    static inline engine::Ref<GameChatEmoticonsHandler> instance;

    engine::Button chatButton;
    std::array<engine::Ref<ChatMessageDisplayUI>, kSeats> playersMessage;
};

}  // namespace spades
