#include "game/table/PlayerBlindBidDialog.h"

#include "engine/Templates.h"
#include "game/table/TableScreens.h"

namespace spades {
namespace {

struct Answer {
    std::string_view button;
    int amount;
};
constexpr Answer kAnswers[] = {{"Blind6", 6}, {"Blind7", 7}, {"Blind0", 0}};

}  // namespace

engine::Ref<PlayerBlindBidDialog> PlayerBlindBidDialog::ShowUI(const engine::Group& container) {
    instance = engine::Templates::InstantiateIn<PlayerBlindBidDialog>(kTemplate, container);
    return instance;
}

void PlayerBlindBidDialog::Awake() {
    canvasGroup = Find<engine::Group>("PlayerBlindBidDialog");
    StartSequence(TableScreens::Fade(canvasGroup, 0, 1));
}

void PlayerBlindBidDialog::OnDestroy() {
    if (instance.Get() == this) {
        instance = {};
    }
}

PlayerBlindBidDialog& PlayerBlindBidDialog::SetCallback(std::function<void(int)> callback) {
    onBidSelected = std::move(callback);
    return *this;
}

void PlayerBlindBidDialog::OnButtonPressed(std::string_view name) {
    for (const Answer& answer : kAnswers) {
        if (name == answer.button) {
            BidSelected(answer.amount);
        }
    }
}

void PlayerBlindBidDialog::BidSelected(int bid) {
    if (onBidSelected) {
        onBidSelected(bid);
    }
    StartSequence(HideScreen());
}

engine::Sequence PlayerBlindBidDialog::HideScreen() {
    co_await TableScreens::Fade(canvasGroup, 1, 0);
    finished = true;
    engine::Scene::Destroy(*this);
}

}  // namespace spades
