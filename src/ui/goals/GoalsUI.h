#pragma once
// The goal season: its ten goals, how many are left, and the season's jackpot once all have counted.

#include <cstddef>
#include <string>
#include <vector>

#include "engine/Handles.h"
#include "engine/Ref.h"
#include "ui/FadingScreen.h"
#include "ui/Wording.h"
#include "ui/goals/GoalElementUI.h"

namespace spades {

class GoalsUI : public FadingScreen<GoalsUI, PushesItself::WhenStarted> {
public:
    static constexpr auto kTemplate = "Prefabs/UI/Goals";
    static constexpr Wording kGoalsLeft{"Goals", "GoalsLeft", "GOALS LEFT"};

    // Rows for the season's goals (made in turns), the goals left and the jackpot's state; once, when the
    // screen starts.
    void SetData();
    void ClaimJackpot();

    const std::vector<engine::Ref<GoalElementUI>>& Rows() const { return rows; }

protected:
    void Awake() override;
    void Start() override;
    void OnButtonPressed(const std::string& name) override;

private:
    engine::Group MakeRow(std::size_t index);

    engine::ScrollView goalList;
    // The number of goals left, large, over the words.
    engine::Text goalLeftCount;
    engine::Text goalLeft;
    engine::Button jackpotButton;
    engine::Text jackpotCoins;
    std::vector<engine::Ref<GoalElementUI>> rows;
};

}  // namespace spades
