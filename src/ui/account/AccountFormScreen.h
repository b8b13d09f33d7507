#pragma once
// An account setting changed on a screen of one form: made from T::kTemplate under the canvas, it pushes
// itself onto the screen stack once its fields are found; "Confirm" sends the form, "Close" pops it.
//   class ChangeEmailScreen : public AccountFormScreen<ChangeEmailScreen> {
//   public:
//       static constexpr auto kTemplate = "Prefabs/UI/Options/ChangeEmailScreen";
//       void OnConfirmButtonPressed() override;
//   };

#include <string>

#include "ui/BaseUI.h"
#include "ui/ScreenManager.h"

namespace spades {

template <class T>
class AccountFormScreen : public BaseUI<T> {
public:
    static engine::Ref<T> ShowUI() { return BaseUI<T>::InstantiatePrefab(T::kTemplate, true); }

    // Checks the form and, when it holds, sends it to the account service.
    virtual void OnConfirmButtonPressed() = 0;
    void OnCloseButtonPressed() {
        if (const auto manager = ScreenManager::Instance()) {
            manager->RemoveScreen();
        }
    }

protected:
    // A screen with its own Awake finds its fields first and calls this one last.
    void Awake() override {
        if (const auto manager = ScreenManager::Instance()) {
            manager->AddScreen(*this);
        }
    }
    void OnButtonPressed(const std::string& name) override {
        if (name == "Confirm") {
            OnConfirmButtonPressed();
        } else if (name == "Close") {
            OnCloseButtonPressed();
        }
    }
};

}  // namespace spades
