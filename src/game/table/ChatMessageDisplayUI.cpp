/*
 * Binds the bubble's group, found under the object's own name, and its text, then hides the bubble
 * until Show.
 */
#include "game/table/ChatMessageDisplayUI.h"

namespace spades {

void ChatMessageDisplayUI::Awake() {
    bubble = Find<engine::Group>(Name());
    messageText = Find<engine::Text>("messageText");
    bubble.SetVisible(false);
}

void ChatMessageDisplayUI::SetMessage(const SmackTalkMessage& phrase) {
    message = phrase;
    messageText.SetText(phrase.message);
}

}  // namespace spades
