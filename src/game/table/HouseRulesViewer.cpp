/*
 * Shows the active house rules on a screen that fades in and, in an online game, closes itself
 * when a countdown ends. Awake hides the content, and Start begins the fade and fills the texts
 * through Init. Update notices a gap in the frames and reads the switches again. The close button
 * and the countdown both lead to OnCloseButton, which lets only one fade-out run before the viewer
 * is destroyed.
 */
#include "game/table/HouseRulesViewer.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/Scene.h"
#include "engine/ScreenRegistry.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "ui/ScreenManager.h"
#include "ui/Wording.h"

namespace spades {
namespace {

[[maybe_unused]] const bool registered = engine::ScreenRegistry::Add<HouseRulesViewer>();

constexpr auto kSpadesDeuce = "Images/Cards/Faces/S2";
constexpr auto kDiamondsDeuce = "Images/Cards/Faces/D2";
constexpr auto kSpadesAce = "Images/Cards/Faces/SA";

// Pairs the name of a text object with the rule it shows, so that RefreshRules can treat all
// switches in one loop. A label has to match a text in the template.
struct Switch {
    const char* label;
    bool HouseRules::*rule;
};
constexpr Switch kSwitches[] = {
    {"tenForTwo", &HouseRules::TenForTwo},
    {"useBags", &HouseRules::Bags},
    {"boston", &HouseRules::Boston},
    {"firstHandOpen", &HouseRules::FirstHandOpen},
    {"timerRule", &HouseRules::Timer},
    {"spadesLead", &HouseRules::SpadesLead},
    {"blindRule", &HouseRules::Blind},
    {"powerClockText", &HouseRules::PowerClock},
    {"firstHandBoardText", &HouseRules::FirstHandBoard},
};

struct Clock {
    int target;
    const char* text;
};
constexpr Clock kClocks[] = {{500, "20m/500"}, {350, "15m/350"}};
constexpr auto kShortClock = "10m/250";

constexpr Wording kOn{"HouseRulesViewer", "On", "ON"};
constexpr Wording kOff{"HouseRulesViewer", "Off", "OFF"};
constexpr Wording kRisky{"HouseRulesViewer", "Risky", "Risky"};
constexpr Wording kNormal{"HouseRulesViewer", "Normal", "Normal"};
// DoubleSetIndex picks the entry directly, so the order here must follow the values of
// kDoubleSetHalf and kDoubleSetFull.
constexpr Wording kDoubleSetTexts[] = {{"HouseRulesViewer", "Half", "HALF"},
                                       {"HouseRulesViewer", "Full", "FULL"}};

}  // namespace

engine::Ref<HouseRulesViewer> HouseRulesViewer::ShowUI(bool online) {
    auto viewer = engine::Templates::Instantiate<HouseRulesViewer>(kTemplate, DynamicObjects(), online);
    SetInstance(viewer);
    return viewer;
}

// A score of 350 reads "350" without the power clock and "15m/350" with it. Under the power clock,
// a score that isn't in kClocks gets the short clock's text.
std::string HouseRulesViewer::GetScoreString(int score, bool isPowerClock) {
    if (!isPowerClock) {
        return std::to_string(score);
    }
    for (const Clock& clock : kClocks) {
        if (clock.target == score) {
            return clock.text;
        }
    }
    return kShortClock;
}

void HouseRulesViewer::Awake() {
    // Transparent from the start, so that the content isn't seen before the fade begins.
    Find<engine::Group>("HouseRulesViewer").SetOpacity(0);
    Find<engine::Group>("timerRow").SetVisible(false);
}

void HouseRulesViewer::Start() {
    StartSequence(ScreenManager::FadeScreen(Find<engine::Group>("HouseRulesViewer"), 0, 1));
    Init();
    // Recorded here so that the first Update doesn't take the time before Start for a gap.
    lastActiveFrame = engine::Time::Frame();
}

void HouseRulesViewer::Update() {
    // Shown again after being hidden: the rules may have changed meanwhile.
    const std::int64_t frame = engine::Time::Frame();
    // After frame 100, frame 101 is the normal next one; frame 130 means that no update ran in
    // between.
    if (frame > lastActiveFrame + 1) {
        RefreshRules();
    }
    lastActiveFrame = frame;
}

HouseRulesViewer& HouseRulesViewer::Init() {
    const HouseRules& rules = ActiveHouseRules();
    Find<engine::Text>("targetScore").SetText(GetScoreString(rules.HouseTargetScore, rules.PowerClock));
    Find<engine::Text>("difficulty").SetText((rules.Difficulty != 0 ? kRisky : kNormal).Text());
    Find<engine::Image>("highDeuce").SetPicture(rules.DiamondDueceHigh ? kDiamondsDeuce : kSpadesDeuce);
    ChangeCardOrder(rules.DiamondDueceHigh);
    RefreshRules();
    if (online) {
        Find<engine::Group>("timerRow").SetVisible(true);
        StartSequence(CloseCountdown());
    }
    return *this;
}

void HouseRulesViewer::RefreshRules() {
    const HouseRules& rules = ActiveHouseRules();
    for (const Switch& each : kSwitches) {
        Find<engine::Text>(each.label).SetText((rules.*each.rule ? kOn : kOff).Text());
    }
    // Tested before the index is used, because any other value would read outside the two texts;
    // such a value shows as off.
    const bool known = rules.DoubleSetIndex == HouseRules::kDoubleSetHalf ||
                       rules.DoubleSetIndex == HouseRules::kDoubleSetFull;
    Find<engine::Text>("doubleSetText")
        .SetText((known ? kDoubleSetTexts[rules.DoubleSetIndex] : kOff).Text());
}

void HouseRulesViewer::ChangeCardOrder(bool diamondHigh) {
    // The top of the trump order under the jokers, highest first: the higher deuce, the lower deuce, then
    // the ace of spades.
    Find<engine::Image>("_spadesDuece").SetPicture(diamondHigh ? kDiamondsDeuce : kSpadesDeuce);
    // The objects stand for places in the order, not for the cards in their names: with the deuce
    // of diamonds high, "_diamondDuece" shows the deuce of spades.
    Find<engine::Image>("_diamondDuece").SetPicture(diamondHigh ? kSpadesDeuce : kDiamondsDeuce);
    Find<engine::Image>("_diamondAce").SetPicture(kSpadesAce);
}

engine::Sequence HouseRulesViewer::CloseCountdown() {
    // The end is fixed once on the real clock, so waits that run a little over a second don't add
    // up and the game's own time has no effect.
    const double end = engine::Time::Real() + kOnlineCloseSeconds;
    const auto label = Find<engine::Text>("timer");
    while (end > engine::Time::Real()) {
        // Rounded up, so 4.2 seconds left reads 5, and 0 appears only when the time is over.
        label.SetText(std::to_string(static_cast<int>(std::ceil(end - engine::Time::Real()))));
        co_await engine::RealSeconds{1};
    }
    label.SetText("0");
    OnCloseButton();
}

void HouseRulesViewer::OnCloseButton() {
    // The button can be pressed again during the fade, or the countdown can end in it; without the
    // flag a second HideScreen would start on the same viewer.
    if (!closing) {
        closing = true;
        StartSequence(HideScreen());
    }
}

void HouseRulesViewer::OnButtonPressed(const std::string& name) {
    if (name == "Close") {
        OnCloseButton();
    }
}

engine::Sequence HouseRulesViewer::HideScreen() {
    co_await ScreenManager::FadeScreen(Find<engine::Group>("HouseRulesViewer"), 1, 0);
    // Set while the viewer still stands; nothing after Destroy may touch its members.
    finished = true;
    engine::Scene::Destroy(*this);
}

}  // namespace spades
