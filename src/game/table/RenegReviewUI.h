#pragma once
// The review of the local player's renege: the card that led the book beside the card that reneged.

#include <string>
#include <string_view>

#include "engine/Handles.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "ui/BaseUI.h"

namespace spades {

class RenegReviewUI : public BaseUI<RenegReviewUI> {
public:
    static constexpr auto kTemplate = "Prefabs/Game/RenegReview";

    // Made over the table, in the game screen's message container.
    static engine::Ref<RenegReviewUI> ShowUI(const engine::Group& messageContainer);

    // The two card faces, as the deck's pictures.
    void SetData(std::string_view leadSprite, std::string_view playedSprite);
    engine::Sequence ShowScreen();
    engine::Sequence HideScreen();

protected:
    void Awake() override;
    void Start() override;
    void OnButtonPressed(const std::string& name) override;

private:
    engine::Group canvasGroup;
    engine::Image lead;
    engine::Image played;
    bool closing = false;
};

}  // namespace spades
