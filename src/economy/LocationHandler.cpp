/*
 * Loads the location documents and keeps the books of location games. Start fetches the menu,
 * which opens one slot per entry and starts a fetch for each, so slots fill in whatever order the
 * replies come. AddWin and AddLose clear the in-progress marker, change the record of LocationId,
 * put the progress into the store and then have it saved. A marker left by an unfinished game is
 * charged through HandleLocationInProgress, called both when the saved data is read and when a
 * document arrives, since the charge needs both.
 */
#include "economy/LocationHandler.h"

#include <algorithm>

#include "data/JsonValues.h"
#include "data/LocalDataManager.h"
#include "economy/AccountLink.h"
#include "economy/CoinManager.h"
#include "economy/PurchaseHandler.h"
#include "economy/TableManager.h"
#include "platform/XmlDocument.h"

namespace spades {
namespace {

constexpr auto kMenuPath = "root/Valkrin/location";
constexpr auto kNoMayor = "-";
constexpr std::size_t kMaxDocumentBytes = 256 * 1024;

// Gives "L0" to "L4", which can't collide with the marker's "IP" in the same map.
std::string RecordKey(std::int32_t locationId) {
    return "L" + std::to_string(locationId);
}

}  // namespace

LocationHandler::LocationHandler(std::unique_ptr<platform::HttpClient> http, std::string menuAddress,
                                 AppPrefs* store)
    : Object("LocationHandler"), http(std::move(http)), menuAddress(std::move(menuAddress)), store(store) {
    // Mayors read "-" until the reply for their location arrives.
    lastWeekLeaderboardNames.fill(kNoMayor);
    lastWeekLeaderboardOS.fill(kNoMayor);
}

void LocationHandler::Awake() {
    instance = this;
    KeepAcrossScenes();
}

void LocationHandler::Start() {
    StartSequence(FetchMenu());
}

engine::Sequence LocationHandler::FetchMenu() {
    const auto request = http->GetText(menuAddress, {.bytes = kMaxDocumentBytes});
    const platform::HttpResponse response = co_await request;
    if (!response.Ok()) {
        co_return;
    }
    const auto menu = platform::XmlDocument::Parse(response.body, {.bytes = kMaxDocumentBytes});
    if (!menu) {
        co_return;
    }
    for (const platform::XmlNode& entry : menu->Select(kMenuPath)) {
        if (locations.size() == MAX_LOCATIONS) {
            break;
        }
        // The slot is added before its fetch starts, because FetchLocation drops a result whose
        // slot doesn't exist. It also fixes the menu order, however late the document comes.
        locations.emplace_back();
        StartSequence(FetchLocation(locations.size() - 1, entry.Attribute("xml").value_or("")));
    }
}

engine::Sequence LocationHandler::FetchLocation(std::size_t slot, std::string address) {
    const auto request = http->GetText(std::move(address), {.bytes = kMaxDocumentBytes});
    const platform::HttpResponse response = co_await request;
    if (!response.Ok()) {
        co_return;
    }
    auto location = LocationInfo::Read(response.body);
    // A document that can't be read leaves its slot empty, and the lookups pass over it.
    if (!location || slot >= locations.size()) {
        co_return;
    }
    // The id is the document's own and need not equal the slot number; it is copied here because
    // the next line moves the location away.
    const std::int32_t id = location->id;
    locations[slot] = std::move(location);
    engine::Ref<LocationHandler> self(*this);
    AccountLink::LastWeekWinner(id, [self, id](const std::string& name, const std::string& platform) {
        // The reply comes later, so the handler is tested first; the id is tested because a
        // document may carry one beyond the five array entries.
        if (self && IsLocationId(id)) {
            self->lastWeekLeaderboardNames[static_cast<std::size_t>(id)] = name;
            self->lastWeekLeaderboardOS[static_cast<std::size_t>(id)] = platform;
        }
    });
    // Charges the loss that SetLocationData had to leave open while this document was not yet
    // loaded.
    if (id == LocationInProgress) {
        HandleLocationInProgress();
        AccountLink::ProfileChanged();
    }
}

bool LocationHandler::IsLocationId(std::int32_t locationId) {
    return locationId >= 0 && locationId < MAX_LOCATIONS;
}

// Searches by id, as slots follow the menu. With a duplicate id the first slot wins. The pointer
// leads into locations and must not be kept across a change to that vector.
const LocationInfo* LocationHandler::Parsed(std::int32_t locationId) const {
    for (const auto& slot : locations) {
        if (slot && slot->id == locationId) {
            return &*slot;
        }
    }
    return nullptr;
}

std::vector<LocationInfo> LocationHandler::GetLocations() const {
    std::vector<LocationInfo> shown;
    for (const auto& slot : locations) {
        if (slot && slot->enabled) {
            shown.push_back(*slot);
        }
    }
    return shown;
}

std::optional<LocationInfo> LocationHandler::GetLocation(std::int32_t locationId) const {
    if (!IsLocationId(locationId)) {
        return LocationInfo{};
    }
    const LocationInfo* found = Parsed(locationId);
    return found != nullptr ? std::optional(*found) : std::nullopt;
}

LocationData LocationHandler::GetLocationIdData(std::int32_t locationId) const {
    // An id out of range gives a blank record instead of reading past the array.
    return IsLocationId(locationId) ? locationData[static_cast<std::size_t>(locationId)] : LocationData{};
}

std::string LocationHandler::GetMayorName(std::int32_t locationId) const {
    return IsLocationId(locationId) ? lastWeekLeaderboardNames[static_cast<std::size_t>(locationId)]
                                    : kNoMayor;
}

std::string LocationHandler::GetMayorPlatform(std::int32_t locationId) const {
    return IsLocationId(locationId) ? lastWeekLeaderboardOS[static_cast<std::size_t>(locationId)] : kNoMayor;
}

void LocationHandler::AddWin() {
    // Cleared before anything is stored, so that a finished game isn't charged as a loss at the
    // next load.
    LocationInProgress = kNoLocation;
    if (IsLocationId(LocationId)) {
        AccountLink::LocationWin(LocationId);
    }
    // Emptied ahead of the early return, or a win without a gift would still show the previous
    // table.
    TableUnlocked.clear();
    const LocationInfo* location = Parsed(LocationId);
    if (!IsLocationId(LocationId) || location == nullptr) {
        // A win for a location this run never loaded has no prize to pay; the marker is cleared.
        KeepProgress();
        return;
    }
    LocationData& record = locationData[static_cast<std::size_t>(LocationId)];
    record.wins += 1;
    record.totalWins += 1;
    std::optional<TableManager::StoreTable> gift;
    // With location->wins at 3, the third win raises finished by one and sets wins back to 0;
    // totalWins keeps growing.
    if (record.wins >= location->wins) {
        record.finished += 1;
        record.wins = 0;
        if (const TableManager* catalogue = TableManager::Instance()) {
            const auto table = catalogue->GetTableInfoFromName(location->giftPrizeName);
            // An empty id means the catalogue gave no table for that name; the finish still
            // counts, without a gift.
            if (!table.id.empty()) {
                gift = table;
            }
        }
    }
    if (gift) {
        PurchaseHandler::AddTable(*gift);
        TableUnlocked = gift->title;
    }
    // The progress, the gift and the prize reach the save in one write: the credit's.
    KeepProgress();
    if (CoinManager* wallet = CoinManager::Instance()) {
        // The wallet path needs no Save() here; without a wallet the coins go straight into the
        // save, which must then be written explicitly.
        wallet->CreditCoins(location->coinPrize);
    } else if (LocalDataManager* save = LocalDataManager::Instance()) {
        save->AddCoins(location->coinPrize);
        save->Save();
    }
}

void LocationHandler::AddLose() {
    LocationInProgress = kNoLocation;
    // The condition is the id test alone, so location may be null below: the loss is then counted,
    // but no penalty applies.
    if (const LocationInfo* location = Parsed(LocationId); IsLocationId(LocationId)) {
        LocationData& record = locationData[static_cast<std::size_t>(LocationId)];
        // The penalty is added, so a negative one takes wins away: 2 wins with a penalty of -3
        // would be -1 and stops at 0.
        record.wins = std::max(0, record.wins + (location != nullptr ? location->penalty : 0));
        record.totalLoses += 1;
    }
    // Stored before Save(), so the loss and the cleared marker are part of that write.
    KeepProgress();
    if (LocalDataManager* save = LocalDataManager::Instance()) {
        save->Save();
    }
}

void LocationHandler::HandleLocationInProgress() {
    // The penalty stands in the location's document, so the marker waits until that is loaded.
    // AddLose then clears it, and a second call charges nothing.
    if (LocationInProgress >= 0 && Parsed(LocationInProgress) != nullptr) {
        // AddLose works on LocationId, so it has to point at the unfinished game first; it keeps
        // that value afterwards.
        LocationId = LocationInProgress;
        AddLose();
    }
}

nlohmann::ordered_json LocationHandler::GetLocationData(nlohmann::ordered_json data) const {
    if (!data.is_object()) {
        data = nlohmann::ordered_json::object();
    }
    nlohmann::ordered_json saved = {{"IP", std::to_string(LocationInProgress)}};
    // All five records are written, loaded or not, so progress in a location whose document failed
    // to arrive isn't lost.
    for (std::int32_t i = 0; i < MAX_LOCATIONS; ++i) {
        saved[RecordKey(i)] = locationData[static_cast<std::size_t>(i)].ToDictionary();
    }
    data["Locations"] = std::move(saved);
    return data;
}

void LocationHandler::SetLocationData(const nlohmann::ordered_json& data) {
    // Blanked first, so a location absent from the new data doesn't keep the old record.
    locationData.fill(LocationData{});
    if (!data.is_object() || !data.contains("Locations") || !data["Locations"].is_object()) {
        return;
    }
    const nlohmann::ordered_json& saved = data["Locations"];
    for (std::int32_t i = 0; i < MAX_LOCATIONS; ++i) {
        if (const auto found = saved.find(RecordKey(i)); found != saved.end()) {
            locationData[static_cast<std::size_t>(i)] = LocationData::FromDictionary(*found);
        }
    }
    if (const auto found = saved.find("IP"); found != saved.end()) {
        // A marker that doesn't read as a number means no game in progress, and nothing is
        // charged.
        LocationInProgress = JsonValues::Int32(*found).value_or(kNoLocation);
    }
    // Must come after the records are read: a loss charged earlier would be overwritten by the
    // saved record.
    HandleLocationInProgress();
}

void LocationHandler::KeepProgress() const {
    if (store != nullptr) {
        store->SetString(kSavedKey, JsonValues::Compact(GetLocationData(nlohmann::ordered_json::object())));
    }
}

}  // namespace spades
