#pragma once
// One goal of the goals screen: its title and feat, its reward, the check mark once it counts for the
// season, and either the claim button or, once claimed, the button that re-arms it after a video.

#include <string>

#include "economy/GoalInfo.h"
#include "engine/Handles.h"
#include "ui/UIBase.h"

namespace spades {

class GoalElementUI : public UIBase {
public:
    static constexpr auto kTemplate = "Prefabs/UI/Goals/GoalRow";

    GoalElementUI() { SetName("GoalRow"); }

    // Reads the goal of the season with that id whenever it shows it.
    void SetData(const GoalInfo& goal);
    void OnClaimPressed();
    void OnEarnAgainPressed();

    const GoalInfo& Goal() const { return goal; }

protected:
    void Awake() override;
    void OnButtonPressed(const std::string& name) override;

private:
    // The season's own record of the goal, which claims and re-arms change; none without a goal service.
    GoalInfo* SeasonGoal() const;

    engine::Text title;
    engine::Text description;
    engine::Group checkmark;
    engine::Button claimButton;
    engine::Button earnAgain;
    engine::Text coins;
    GoalInfo goal;
};

}  // namespace spades
