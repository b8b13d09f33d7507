#pragma once
// The house rules of the running game, read-only: shown before the first deal and from the pause menu.
// Online it closes itself after a short countdown, so that nobody's game waits for it.

#include <string>
#include <string_view>

#include "engine/Handles.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "game/rules/HouseRules.h"
#include "ui/BaseUI.h"

namespace spades {

class HouseRulesViewer : public BaseUI<HouseRulesViewer> {
public:
    static constexpr auto kTemplate = "Prefabs/Game/HouseRulesViewer";
    static constexpr double kOnlineCloseSeconds = 5;

    // Made on the canvas's layer for screens; `online` starts the closing countdown.
    static engine::Ref<HouseRulesViewer> ShowUI(bool online = false);

    static std::string GetScoreString(int score, bool isPowerClock);

    HouseRulesViewer& Init();
    // Rewrites the rule labels from the active rule set.
    void RefreshRules();
    void ChangeCardOrder(bool diamondHigh);
    void OnCloseButton();
    engine::Sequence HideScreen();
    bool IsPopupFinished() const { return finished; }

    explicit HouseRulesViewer(bool online = false) : online(online) {}

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnButtonPressed(const std::string& name) override;

private:
    engine::Sequence CloseCountdown();

    bool online;
    bool finished = false;
    bool closing = false;
    std::int64_t lastActiveFrame = -1;
};

}  // namespace spades
