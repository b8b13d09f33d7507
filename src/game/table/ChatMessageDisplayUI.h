#pragma once
// One speech bubble beside a seat, showing a chat phrase. Its template grows it with a long phrase (the
// text's height and room above and below) and keeps its own height for a short one.

#include "engine/Handles.h"
#include "engine/Object.h"
#include "multiplayer/SmackTalkMessage.h"

namespace spades {

class ChatMessageDisplayUI : public engine::Object {
public:
    static constexpr auto kTemplate = "Prefabs/Game/ChatBubble";

    virtual void SetMessage(const SmackTalkMessage& phrase);
    void Show(bool shown) const { bubble.SetVisible(shown); }
    bool Shown() const { return bubble.Visible(); }
    const SmackTalkMessage& Message() const { return message; }
    float Height() const { return bubble.Size().y; }

protected:
    void Awake() override;

private:
    engine::Group bubble;
    engine::Text messageText;
    SmackTalkMessage message;
};

}  // namespace spades
