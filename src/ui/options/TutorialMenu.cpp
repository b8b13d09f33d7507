/*
 * Opens help pages from a table of buttons and remembers which of three were chosen. Each link is
 * read from the DataFetcher at the moment of the press and passed to WebPages. Close saves the
 * settings, sends the three flags as one event and only then removes the screen.
 */
#include "ui/options/TutorialMenu.h"

#include <string>

#include "data/DataFetcher.h"
#include "engine/ScreenRegistry.h"
#include "services/AnalyticsController.h"
#include "ui/options/SettingsClose.h"
#include "ui/options/WebPages.h"

namespace spades {
namespace {

[[maybe_unused]] const bool registered = engine::ScreenRegistry::Add<TutorialMenu>();

// A link of the configuration document, or what it reads before the document has arrived.
void OpenLink(std::string DataFetcher::*link) {
    // Taking a member pointer instead of the text means that a link which arrives while the screen
    // is open is used at the next press. With no fetcher, the "no internet" text itself is passed
    // on as the link.
    const DataFetcher* fetcher = DataFetcher::Instance();
    WebPages::Open(fetcher != nullptr ? fetcher->*link : std::string(DataFetcher::kNoInternet));
}

}  // namespace

const MenuButton<TutorialMenu> TutorialMenu::kButtons[] = {
    {"HowToPlay", "Tutorial_HowtoPlay_but", &TutorialMenu::HowToPlay},
    {"Rules", "Tutorial_HouseRules_but", &TutorialMenu::HouseRules},
    {"Features", "Tutorial_GameFeats_but", &TutorialMenu::Features},
    {"GettingStarted", "", &TutorialMenu::GettingStarted},
    {"Share", "", &TutorialMenu::Share},
    {"Close", "", &TutorialMenu::Close},
};

void TutorialMenu::OnButtonPressed(const std::string& name) {
    PressMenuButton<TutorialMenu>(*this, kButtons, name);
}

void TutorialMenu::HowToPlay() {
    OpenLink(&DataFetcher::HowToPlayUrl);
    // Records the press, not the outcome: the flag is set whether or not a page came up.
    howToPlaySelected = true;
}

void TutorialMenu::HouseRules() {
    OpenLink(&DataFetcher::HouseRulesUrl);
    houseRulesSelected = true;
}

void TutorialMenu::Features() {
    OpenLink(&DataFetcher::GameFeaturesUrl);
    gameFeaturesSelected = true;
}

// Getting started and sharing have neither a usage event nor a flag, so the closing report doesn't
// mention them.
void TutorialMenu::GettingStarted() {
    OpenLink(&DataFetcher::GettingStarted);
}

void TutorialMenu::Share() {
    OpenLink(&DataFetcher::SocialSharingUrl);
}

void TutorialMenu::Close() {
    SaveSettings();
    LogTutorialEvent();
    CloseTopScreen();
}

// Sent on every close through the button, even when all three flags are false.
void TutorialMenu::LogTutorialEvent() const {
    AnalyticsController::LogCustomEvent(kVisitEvent, {{"howToPlaySelect", howToPlaySelected},
                                                      {"houseRulesSelect", houseRulesSelected},
                                                      {"gameFeaturesSelect", gameFeaturesSelected}});
}

}  // namespace spades
