/*
 * Shows one location's house rules on its card and copies the same rules into the active rule set.
 * The constructor looks up the panel's labels in the card; SetRules keeps a copy of the location
 * and fills the labels from it, and SetRulesIntoGame later passes that stored copy to WriteRules.
 * SetRules therefore has to run first, or there are no chosen rules to write. The picture and the
 * game setting both go through IsDiamondDeuce, so they agree on which deuce is high.
 */
#include "ui/locations/LocationHouseRulesUI.h"

#include <algorithm>
#include <cctype>

#include "game/rules/HouseRules.h"
#include "ui/Wording.h"

namespace spades {
namespace {

// Has to stay in capitals, because IsDiamondDeuce raises the text to upper case before comparing.
constexpr auto kDiamondDeuce = "DIAMOND";
constexpr auto kDiamondDeucePicture = "Images/Cards/Faces/D2";
constexpr auto kSpadesDeucePicture = "Images/Cards/Faces/S2";

// Ties a label's object name to the rule member it shows. The member pointer lets one loop fill
// all on/off rows, so a new row needs an entry in the table and a label of that name on the card.
struct SwitchName {
    const char* objectName;
    bool LocationHouseRules::*rule;
};

// The panel's on/off rows, by the label that shows each.
constexpr SwitchName kSwitches[] = {
    {"boston", &LocationHouseRules::boston},
    {"firstHandOpen", &LocationHouseRules::firstHandOpen},
    {"spadesLead", &LocationHouseRules::spadesLead},
    {"useBags", &LocationHouseRules::bags},
    {"tenForTwo", &LocationHouseRules::tenForTwo},
    {"timerRule", &LocationHouseRules::timer},
    {"blindRule", &LocationHouseRules::blinds},
    {"firstHandBoardText", &LocationHouseRules::firstHandBoard},
    {"powerClockText", &LocationHouseRules::powerClock},
};

constexpr Wording kOn{"LocationCard", "On", "ON"};
constexpr Wording kOff{"LocationCard", "Off", "OFF"};
constexpr Wording kHalf{"LocationCard", "Half", "HALF"};
constexpr Wording kFull{"LocationCard", "Full", "FULL"};
constexpr Wording kNormal{"LocationCard", "Normal", LocationHouseRulesUI::kNormalDifficulty};

// Takes a copy because it changes the text in place. "Diamond" and "diamond" both match, and any
// other text counts as the spades deuce. The unsigned char parameter matters: toupper is undefined
// for negative char values.
bool IsDiamondDeuce(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text == kDiamondDeuce;
}

std::string OnOff(bool on) {
    return on ? kOn.Text() : kOff.Text();
}

// A value that is neither half nor full reads as off.
std::string DoubleSetName(std::int32_t doubleSet) {
    switch (doubleSet) {
        case HouseRules::kDoubleSetHalf:
            return kHalf.Text();
        case HouseRules::kDoubleSetFull:
            return kFull.Text();
        default:
            return kOff.Text();
    }
}

}  // namespace

LocationHouseRulesUI::LocationHouseRulesUI(const engine::Object& card)
    : locationName(card.Find<engine::Text>("rulesLocationName")),
      targetScore(card.Find<engine::Text>("targetScore")),
      difficulty(card.Find<engine::Text>("difficulty")),
      doubleSetText(card.Find<engine::Text>("doubleSetText")),
      highDeuce(card.Find<engine::Image>("highDeuce")) {
    for (const SwitchName& each : kSwitches) {
        switches.push_back({card.Find<engine::Text>(each.objectName), each.rule});
    }
}

void LocationHouseRulesUI::SetRules(const LocationInfo& shown) {
    location = shown;
    locationName.SetText(location.name);
    // Without rules only the name changes, and the other labels keep what they showed before.
    if (!location.houseRules) {
        return;
    }
    const LocationHouseRules& rules = *location.houseRules;
    for (const Switch& each : switches) {
        each.label.SetText(OnOff(rules.*each.rule));
    }
    targetScore.SetText(std::to_string(rules.score));
    doubleSetText.SetText(DoubleSetName(rules.doubleSet));
    highDeuce.SetPicture(IsDiamondDeuce(rules.highDeuce) ? kDiamondDeucePicture : kSpadesDeucePicture);
    // Fixed wording that no field of the location's rules influences; WriteRules likewise sets a
    // constant Difficulty.
    difficulty.SetText(kNormal.Text());
}

void LocationHouseRulesUI::SetRulesIntoGame() const {
    if (location.houseRules) {
        WriteRules(*location.houseRules, ActiveHouseRules());
    }
}

// Overwrites only the fields named here, so anything else in the rule set keeps its value.
// doubleSet is copied as a number, which is why DoubleSetName tests it against the HouseRules
// constants.
void LocationHouseRulesUI::WriteRules(const LocationHouseRules& rules, HouseRules& into) {
    into.Boston = rules.boston;
    into.HouseTargetScore = rules.score;
    into.FirstHandOpen = rules.firstHandOpen;
    into.SpadesLead = rules.spadesLead;
    into.Bags = rules.bags;
    into.TenForTwo = rules.tenForTwo;
    into.Timer = rules.timer;
    into.Blind = rules.blinds;
    into.DoubleSetIndex = rules.doubleSet;
    into.FirstHandBoard = rules.firstHandBoard;
    into.DiamondDueceHigh = IsDiamondDeuce(rules.highDeuce);
    into.PowerClock = rules.powerClock;
    into.Difficulty = 0;
}

}  // namespace spades
