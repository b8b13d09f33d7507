#pragma once
// The locations: their documents, fetched once a run, the player's progress in each, and the bookkeeping
// of a location game (the in-progress marker, the win with its prize and gift table, the loss).

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/AppPrefs.h"
#include "economy/LocationData.h"
#include "economy/LocationInfo.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "platform/HttpClient.h"

namespace spades {

class LocationHandler : public engine::Object {
public:
    static constexpr std::int32_t MAX_LOCATIONS = 5;
    static constexpr std::int32_t kNoLocation = -1;
    static constexpr auto kMenuDocument = "ValkrinLocationsMenu2.xml";
    // Where the progress lies in the preference file: the JSON of {"Locations": ...}.
    static constexpr auto kSavedKey = "LocationData";

    // The store, when given, gets the progress with every change of it, so that the next save writes
    // it together with the coins that came with it.
    LocationHandler(std::unique_ptr<platform::HttpClient> http, std::string menuAddress,
                    AppPrefs* store = nullptr);

    static LocationHandler* Instance() { return instance.Get(); }

    // The parsed locations shown in the carousel, in menu order.
    std::vector<LocationInfo> GetLocations() const;
    // An id outside 0 to 4 gives a new empty location; otherwise the parsed one, or none.
    std::optional<LocationInfo> GetLocation(std::int32_t locationId) const;
    LocationData GetLocationIdData(std::int32_t locationId) const;
    std::string GetMayorName(std::int32_t locationId) const;
    std::string GetMayorPlatform(std::int32_t locationId) const;

    void AddWin();
    void AddLose();
    // A game still marked in progress is charged as a loss, once its location is loaded.
    void HandleLocationInProgress();

    // Adds "Locations" to the map (a new one when it is null) and returns it.
    nlohmann::ordered_json GetLocationData(nlohmann::ordered_json data) const;
    void SetLocationData(const nlohmann::ordered_json& data);
    // Puts the progress and the marker into the store, for a save that comes next (an entry fee's).
    void KeepProgress() const;

    // The menu's slots, in menu order; a slot stays empty until its document has been read.
    std::vector<std::optional<LocationInfo>> locations;
    std::array<LocationData, MAX_LOCATIONS> locationData{};
    std::array<std::string, MAX_LOCATIONS> lastWeekLeaderboardNames;
    std::array<std::string, MAX_LOCATIONS> lastWeekLeaderboardOS;
    // The title of the gift table of the last win, "" when it brought none.
    std::string TableUnlocked;

    static inline bool IsPlayingLocation = false;
    static inline std::int32_t LocationId = 0;
    static inline std::int32_t LocationInProgress = kNoLocation;

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Sequence FetchMenu();
    engine::Sequence FetchLocation(std::size_t slot, std::string address);
    const LocationInfo* Parsed(std::int32_t locationId) const;
    static bool IsLocationId(std::int32_t locationId);

    static inline engine::Ref<LocationHandler> instance;

    std::unique_ptr<platform::HttpClient> http;
    std::string menuAddress;
    AppPrefs* store;
};

}  // namespace spades
