#pragma once
// The locations carousel: one card per location shown, arrows and position dots, and the two ways to
// the table from here: the focused location's Play, and Skip for a plain game.

#include <cstdint>
#include <string>
#include <vector>

#include "economy/LocationInfo.h"
#include "engine/Handles.h"
#include "engine/Ref.h"
#include "ui/FadingScreen.h"
#include "ui/locations/LocationElementUI.h"

namespace spades {

class LocationsUI : public FadingScreen<LocationsUI> {
public:
    static constexpr auto kTemplate = "Prefabs/UI/Locations";
    static constexpr std::int32_t kNextLocationX = 785;
    static constexpr float kUnfocusedScale = 0.9f;
    static constexpr float kUnselectedDotOpacity = 0.35f;
    static constexpr std::int32_t kOpeningCard = 1;

    // The focused card's place in the list of shown locations; it outlives the screen.
    static inline std::int32_t currentLocation = kOpeningCard;
    // The next opening shows the card last focused instead of the second one: set when the player
    // plays a location again, so that the next game is paid for on its card like the first.
    static inline bool ShowLastLocation = false;

    // The card background of a location, by its id; the first one for an id it has none for.
    static std::string GetLocationModuleBG(const LocationInfo& location);

    void OnArrowPressed(int dir);
    // Play on the focused card, then the location game.
    void PlayPressed();

    const std::vector<engine::Ref<LocationElementUI>>& Cards() const { return locationObjs; }

protected:
    void Awake() override;
    void Start() override;
    void OnButtonPressed(const std::string& name) override;

private:
    void PlaceCards();

    engine::Group cards;
    engine::Button leftButton;
    engine::Button rightButton;
    std::vector<engine::Group> dots;
    std::vector<engine::Ref<LocationElementUI>> locationObjs;
};

}  // namespace spades
