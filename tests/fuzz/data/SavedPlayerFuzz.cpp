// The local save's own values inside the preference file: the player record and the chosen chat phrases,
// each a JSON text that a damaged or hand-edited file may hold in any shape. The record that loads is
// saved again by the next save and loads from it; from then on every save holds the same (the first may
// still write a missing VIP table as the empty name).

#include <fuzzer/FuzzedDataProvider.h>

#include "data/AppPrefs.h"
#include "data/LocalDataManager.h"
#include "data/TempFolder.h"
#include "fuzz/FuzzInput.h"

using namespace spades;

namespace {

// The keys under which the save keeps the two values.
constexpr std::string_view kPlayerKey = "savedPlayer";
constexpr std::string_view kPhrasesKey = "selectedSmackTalkMessages";

struct Save {
    testing::TempFolder folder;
    AppPrefs prefs{folder.Path(), {}};
    LocalDataManager manager{prefs, {}};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Save save;
    FuzzedDataProvider input(data, size);
    save.prefs.SetString(kPlayerKey, input.ConsumeRandomLengthString());
    save.prefs.SetString(kPhrasesKey, input.ConsumeRemainingBytesAsString());
    save.manager.Load();

    const nlohmann::ordered_json saved = save.manager.SavedPlayer.ToDictionary();
    const Result<PlayerInfo> again = PlayerInfo::FromDictionary(saved);
    fuzz::Require(static_cast<bool>(again), "a loaded player record saves in a form that loads");
    const nlohmann::ordered_json savedAgain = again.Value().ToDictionary();
    const Result<PlayerInfo> third = PlayerInfo::FromDictionary(savedAgain);
    fuzz::Require(third && third.Value().ToDictionary() == savedAgain,
                  "a saved player record saves the same");
    return 0;
}
