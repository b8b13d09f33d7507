/*
 * Builds the carousel and moves it by one shared index, currentLocation, which is a place in
 * locationObjs and not a location id. Awake finds the handles, Start makes a card for each
 * location and limits the index to the list, and PlaceCards derives every card's position, scale
 * and focus from it. The arrows change the index and call PlaceCards again; Play acts on the card
 * at the index. As the index is static, it carries over from one opening to the next.
 */
#include "ui/locations/LocationsUI.h"

#include <algorithm>

#include "economy/LocationHandler.h"
#include "engine/ScreenRegistry.h"
#include "engine/Templates.h"
#include "ui/menus/MainMenu.h"

namespace spades {
namespace {

// Nothing reads this constant: its initialisation is what registers the screen, before the screen
// can be asked for by the registry.
[[maybe_unused]] const bool registered = engine::ScreenRegistry::Add<LocationsUI>();

constexpr auto kModuleBackground = "Images/Locations/Location{}BackgroundA";

}  // namespace

// An id outside 0 to kMaxId falls back to 0, so -1 gives "Images/Locations/Location0BackgroundA".
std::string LocationsUI::GetLocationModuleBG(const LocationInfo& location) {
    const std::int32_t id = location.id >= 0 && location.id <= LocationInfo::kMaxId ? location.id : 0;
    std::string path = kModuleBackground;
    path.replace(path.find("{}"), 2, std::to_string(id));
    return path;
}

void LocationsUI::Awake() {
    FadingScreen::Awake();
    cards = Find<engine::Group>("Cards");
    leftButton = Find<engine::Button>("leftButton");
    rightButton = Find<engine::Button>("rightButton");
    // Finds a dot for the largest possible number of locations, dot0 upwards; PlaceCards hides
    // those without a card.
    for (std::int32_t i = 0; i < LocationHandler::MAX_LOCATIONS; ++i) {
        dots.push_back(Find<engine::Group>("dot" + std::to_string(i)));
    }
}

void LocationsUI::Start() {
    canvasGroup.SetOpacity(0);
    // The flag serves a single opening. It is cleared right after this test, so the next opening
    // starts at kOpeningCard unless the flag is set again.
    if (!ShowLastLocation) {
        currentLocation = kOpeningCard;
    }
    ShowLastLocation = false;
    const LocationHandler* handler = LocationHandler::Instance();
    const std::vector<LocationInfo> shown =
        handler != nullptr ? handler->GetLocations() : std::vector<LocationInfo>{};
    // A position past the cards (fewer locations than last time) names the last one, so that Play
    // always has a card.
    currentLocation = std::clamp<std::int32_t>(
        currentLocation, 0, std::max<std::int32_t>(0, static_cast<std::int32_t>(shown.size()) - 1));
    for (const LocationInfo& location : shown) {
        auto card = engine::Templates::InstantiateIn<LocationElementUI>(LocationElementUI::kTemplate, cards);
        if (card) {
            card->SetLocation(location);
            locationObjs.push_back(card);
        }
    }
    PlaceCards();
    const bool carousel = locationObjs.size() >= 2;
    leftButton.SetVisible(carousel && currentLocation > 0);
    rightButton.SetVisible(carousel && locationObjs.size() > 2 &&
                           currentLocation < static_cast<std::int32_t>(locationObjs.size()) - 1);
}

// Every card by its distance from the focused one, with its dot.
void LocationsUI::PlaceCards() {
    const bool carousel = locationObjs.size() >= 2;
    for (std::size_t i = 0; i < dots.size(); ++i) {
        dots[i].SetVisible(carousel && i < locationObjs.size());
        dots[i].SetOpacity(static_cast<std::int32_t>(i) == currentLocation ? 1 : kUnselectedDotOpacity);
    }
    for (std::size_t i = 0; i < locationObjs.size(); ++i) {
        const auto& card = locationObjs[i];
        if (!card) {
            continue;
        }
        const bool focused = static_cast<std::int32_t>(i) == currentLocation;
        const auto group = card->Find<engine::Group>("LocationCard");
        // Positions are relative to the focused card: with card 1 focused, cards 0, 1 and 2 stand
        // at -785, 0 and 785.
        group.SetPosition(
            {static_cast<float>(kNextLocationX * (static_cast<std::int32_t>(i) - currentLocation)), 0});
        group.SetScale(focused ? 1 : kUnfocusedScale);
        card->Focus(focused);
    }
}

// A step past either end leaves the index where it was. For an empty list `last` is -1, and the
// max keeps the clamp's bounds valid.
void LocationsUI::OnArrowPressed(int dir) {
    const std::int32_t last = static_cast<std::int32_t>(locationObjs.size()) - 1;
    currentLocation = std::clamp(currentLocation + dir, 0, std::max(0, last));
    PlaceCards();
    leftButton.SetVisible(currentLocation > 0);
    rightButton.SetVisible(currentLocation < last);
}

void LocationsUI::OnButtonPressed(const std::string& name) {
    if (name == "Close") {
        ScreenManager::Instance()->RemoveScreen();
    } else if (name == "Skip") {
        // Goes straight to the menu's plain game without calling the card's PlayLocation, so no
        // entry fee is asked for here.
        if (const auto menu = MainMenu::Instance()) {
            menu->StartGame();
        }
    } else if (name == "Play") {
        PlayPressed();
    } else if (name == "leftButton") {
        OnArrowPressed(-1);
    } else if (name == "rightButton") {
        OnArrowPressed(1);
    }
}

void LocationsUI::PlayPressed() {
    // Needed even though the index is clamped, because an empty list leaves it at 0 with no card
    // there.
    if (currentLocation < 0 || currentLocation >= static_cast<std::int32_t>(locationObjs.size())) {
        return;
    }
    const auto& card = locationObjs[static_cast<std::size_t>(currentLocation)];
    // Has to come before the game starts: a false result means the fee wasn't covered, and the
    // player stays on this screen.
    if (!card || !card->PlayLocation()) {
        return;
    }
    if (const auto menu = MainMenu::Instance()) {
        menu->StartLocationGame();
    }
}

}  // namespace spades
