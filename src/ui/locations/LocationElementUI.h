#pragma once
// One card of the locations carousel: the location's prizes, the player's progress, the three unlock
// requirements with their timed check, and the rules and leaders panels; Play pays the entry fee and
// puts the location's rules in force.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "economy/LocationData.h"
#include "economy/LocationInfo.h"
#include "economy/TableManager.h"
#include "engine/Handles.h"
#include "engine/Sequence.h"
#include "ui/UIBase.h"
#include "ui/locations/LocationHouseRulesUI.h"
#include "ui/locations/LocationLeadersUI.h"

namespace spades {

class TableInfo;

class LocationElementUI : public UIBase {
public:
    static constexpr auto kTemplate = "Prefabs/UI/Locations/LocationCard";
    static constexpr auto kBasicTable = "OG Table";
    static constexpr double kCheckStepSeconds = 1;
    static constexpr auto kTablesPrefix = "Images/Tables/";

    // One requirement row: what shows while it is being checked, and its answer.
    struct UnlockRequirementObjects {
        engine::Group tick;
        engine::Group cross;
        engine::Group loader;
        void ShowLoaderOnly() const;
        void ShowAnswer(bool met) const;
    };

    LocationElementUI() { SetName("LocationCard"); }

    void SetLocation(const LocationInfo& location);
    void Focus(bool focus);
    void OnUnlockPressed();
    // False, with the notice, when the saved coins don't cover the fee.
    bool PlayLocation();
    // The player's tables, with their way back named for the carousel.
    void OnTablePressed();

    bool HasRequiredTable() const;
    bool HasRequiredCoins() const;
    // The table requirement: none, the basic table, or a catalogue table that is a VIP one or owned.
    static bool HasRequiredTable(std::string_view title, const TableManager* catalogue,
                                 const std::vector<TableInfo>& owned);

    const LocationInfo& Location() const { return location; }
    bool IsUnlocked() const { return isUnlocked; }
    bool IsFocused() const { return isFocused; }
    LocationLeadersUI& Leaders() { return leaders; }

protected:
    void Awake() override;
    void OnButtonPressed(const std::string& name) override;

private:
    engine::Sequence CheckRequirements();
    engine::Sequence WaitForMayor();
    void ShowPanel(const engine::Group& panel);
    void Unlock();

    engine::Image panelModuleBG;
    engine::Group mainObject;
    engine::Group cardControls;
    engine::Group houseRulesObject;
    engine::Group leadersObject;
    engine::Text title;
    engine::Text mayor;
    engine::Text mayorOs;
    engine::Group mayorNeeded;
    engine::Text prizeCoins;
    engine::Text giftReward;
    engine::Text tableReq;
    engine::Text coinsReq;
    engine::Text fakeReq;
    UnlockRequirementObjects tableReqObjs;
    UnlockRequirementObjects coinsReqObjs;
    UnlockRequirementObjects fakeReqObjs;
    engine::Group missingReq;
    engine::Button unlockButton;
    engine::Group lockedPanel;
    engine::Group unlockedPanel;
    engine::Text prizeCoins2;
    engine::Text giftRewardName;
    engine::Text wins;
    engine::Text penalty;
    engine::Text entryfee;
    engine::Image table;
    engine::Text finishedCounter;
    LocationHouseRulesUI houseRules;
    LocationLeadersUI leaders;
    engine::Button playButton;
    engine::Button tableButton;
    bool hasRequirementChecked = false;
    LocationInfo location;
    bool isFocused = false;
    bool isUnlocked = false;
    engine::SequenceHandle check;
};

}  // namespace spades
