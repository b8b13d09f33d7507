#pragma once
// The bank: the player's coins, what a video can pay, and the button that starts the coin game.

#include <cstdint>
#include <string>

#include "engine/Handles.h"
#include "ui/FadingScreen.h"

namespace spades {

class BankMenu : public FadingScreen<BankMenu> {
public:
    static constexpr auto kTemplate = "Prefabs/UI/Store/BankMenu";
    static constexpr auto kFreeCoinsEvent = "Bank_GFC_but";

    void GetMoreCoinsButtonPressed();
    void CloseButtonPressed();

protected:
    void Awake() override;
    void Update() override;
    void OnButtonPressed(const std::string& name) override;

private:
    engine::Text coins;
    std::int32_t shownCoins = -1;
};

}  // namespace spades
