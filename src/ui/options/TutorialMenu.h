#pragma once
// A small screen of links to the help pages; the links come from the configuration document, and each
// reads "NO INTERNET" until it has arrived. Closing reports which of three pages the player opened.

#include <string>

#include "ui/FadingScreen.h"
#include "ui/options/MenuButtons.h"

namespace spades {

class TutorialMenu : public FadingScreen<TutorialMenu> {
public:
    static constexpr auto kTemplate = "Prefabs/UI/Options/TutorialMenu";
    static constexpr auto kVisitEvent = "tutorialMenu";

    void LogTutorialEvent() const;

protected:
    void OnButtonPressed(const std::string& name) override;

private:
    static const MenuButton<TutorialMenu> kButtons[];

    void HowToPlay();
    void HouseRules();
    void Features();
    void GettingStarted();
    void Share();
    void Close();

    // Whether the player opened that page during this visit.
    bool howToPlaySelected = false;
    bool houseRulesSelected = false;
    bool gameFeaturesSelected = false;
};

}  // namespace spades
