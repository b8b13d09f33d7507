// The documents that the account's cloud hands back, as a changed or hostile server may send them: the
// player's profile with its boards, locations and goal season, and the period documents of the win
// boards that a new win is placed into.

#include <fuzzer/FuzzedDataProvider.h>

#include "economy/GoalHandler.h"
#include "economy/LocationHandler.h"
#include "engine/Scene.h"
#include "fuzz/FuzzInput.h"
#include "services/CloudLeaderboard.h"
#include "services/LeaderboardPlayerInfo.h"
#include "services/PlayerDataController.h"
#include "support/FakeHttpClient.h"

using namespace spades;
using Json = nlohmann::ordered_json;

namespace {

constexpr auto kUserId = "fuzz-player";
constexpr std::int64_t kNowMillis = 1'780'000'000'000;
constexpr int kBoardPlaces = 100;

// The models that a profile is applied to, made once as the game makes them.
struct Models {
    engine::Ref<GoalHandler> goals = engine::Scene::Create<GoalHandler>(nullptr);
    engine::Ref<LocationHandler> locations = engine::Scene::Create<LocationHandler>(
        nullptr,
        std::make_unique<spadestest::FakeHttpClient>(std::make_shared<spadestest::FakeHttpClient::Server>()),
        "http://127.0.0.1:8470/ValkrinLocationsMenu2.xml");
    CloudLeaderboard board{LeaderboardType::Weekly, "WeeklyLeaderboard", kBoardPlaces, "Weekly"};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Models models;
    FuzzedDataProvider input(data, size);
    // The player's own entry, as the game would place a win of theirs.
    LeaderboardPlayerInfo entry;
    entry.UserId = input.ConsumeBool() ? kUserId : "";
    entry.Wins = input.ConsumeIntegral<std::int32_t>();
    const Json document = Json::parse(input.ConsumeRemainingBytesAsString(), nullptr, false);

    (void)PlayerDataController::ReadServerForm(document, kUserId, kNowMillis);
    (void)LeaderboardPlayerInfo::FromDictionary(document);
    models.goals->SetGoalsData(document);
    (void)models.goals->GetGoalsData(Json::object());
    models.locations->SetLocationData(document);
    (void)models.locations->GetLocationData(Json::object());

    models.board.SetLeaderboardData(&document);
    if (document.is_object() && document.contains("players")) {
        (void)models.board.ParsePlayers(document["players"], true);
    }
    (void)models.board.PlaceEntry(document, entry);
    return 0;
}
