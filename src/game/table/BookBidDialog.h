#pragma once
// A bid of books on a slider over the table: made in the game screen's message container from
// T::kTemplate, it fades in its group T::kGroup as it is made, shows the books the slider stands at, answers
// its "Bid" button, and fades out and goes when closed.

#include <string>

#include "engine/Handles.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/Sequence.h"
#include "ui/AudioController.h"
#include "ui/BaseUI.h"
#include "ui/ScreenManager.h"

namespace spades {

template <class T>
class BookBidDialog : public BaseUI<T> {
public:
    // Made over the table, in the game screen's message container.
    static engine::Ref<T> ShowUI(const engine::Group& messageContainer) {
        return BaseUI<T>::InstantiatePrefab(T::kTemplate, messageContainer);
    }

    void OnSliderValueChanged() {
        AudioController::PlaySFX(AudioController::SFXid::cardSelect);
        bidValueSelected = static_cast<int>(slider.Value());
        booksText.SetText(std::to_string(bidValueSelected));
    }
    // Hands the books chosen to whoever asked for the bid.
    virtual void BidButtonPressed() = 0;
    int GetCurrentValue() const { return bidValueSelected; }
    void CloseScreen() { this->StartSequence(Hiding()); }
    engine::Sequence HideScreen() {
        // The fade is the dialog's own, so a turn waiting here is let go when the dialog goes.
        const engine::SequenceHandle hiding = this->StartSequence(Hiding());
        co_await hiding;
    }

    int bidValueSelected = 0;

protected:
    // A dialog with its own Awake calls this one first.
    void Awake() override {
        canvasGroup = this->template Find<engine::Group>(T::kGroup);
        slider = this->template Find<engine::Slider>("slider");
        booksText = this->template Find<engine::Text>("booksText");
        slider.OnChanged([this](float) { OnSliderValueChanged(); });
        this->StartSequence(ScreenManager::FadeScreen(canvasGroup, 0, 1));
    }
    void OnButtonPressed(const std::string& name) override {
        if (name == "Bid") {
            BidButtonPressed();
        }
    }

    engine::Slider slider;
    engine::Text booksText;

private:
    engine::Sequence Hiding() {
        co_await ScreenManager::FadeScreen(canvasGroup, 1, 0);
        engine::Scene::Destroy(*this);
    }

    engine::Group canvasGroup;
};

}  // namespace spades
