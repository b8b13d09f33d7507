/*
 * Holds the player's record, settings and coins in memory and copies them to and from the
 * preference store. One table, SavedKeys, drives both Save and Load for the plain settings, while
 * the player record and the chat phrases travel as JSON text under keys of their own. The
 * constructor loads at once; later changes to the members or coins stay in memory until Save
 * writes them. Load puts defaults in place before it reads the two JSON values, so damage to one
 * leaves the rest untouched.
 */
#include "data/LocalDataManager.h"

#include <algorithm>
#include <cassert>
#include <limits>
#include <variant>

#include <fmt/format.h>

#include "common/Overloaded.h"
#include "data/JsonValues.h"

namespace spades {

namespace {

// Points at the manager made last and doesn't own it.
LocalDataManager* instance = nullptr;

// Kept in 64 bits so that the differences taken from them below can't overflow: with coins at
// 2147483647, kFewestCoins - coins is -4294967295, which 32 bits can't hold.
constexpr std::int64_t kMostCoins = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kFewestCoins = std::numeric_limits<std::int32_t>::min();

constexpr std::string_view kSavedPlayerKey = "savedPlayer";
constexpr std::string_view kSmackTalkKey = "selectedSmackTalkMessages";
constexpr std::string_view kCoinsKey = "coins";

}  // namespace

// One saved setting: its key, the property and the default when the key is absent. A flag is stored as
// the number 1 or 0, and only a stored 1 reads as true.
struct LocalDataManager::SavedKey {
    // The property is a pointer to a member, not to a value, so the one shared table serves
    // whichever manager applies it with this->*.
    struct Flag {
        bool LocalDataManager::*property;
        bool byDefault;
    };
    struct Number {
        std::int32_t LocalDataManager::*property;
        std::int32_t byDefault;
    };
    struct Level {
        float LocalDataManager::*property;
        float byDefault;
    };
    struct Text {
        std::string LocalDataManager::*property;
        std::string_view byDefault;
    };
    std::string_view key;
    // Save and Load each visit this variant with one lambda per kind; a new kind needs a lambda in
    // both.
    std::variant<Flag, Number, Level, Text> field;
};

const std::vector<LocalDataManager::SavedKey>& LocalDataManager::SavedKeys() {
    using M = LocalDataManager;
    using K = SavedKey;
    // Built once, on the first call. These defaults win over the initial values in the class,
    // because the constructor's Load assigns each of these properties: BackupName starts empty but
    // becomes kNoName when its key is absent. To save another plain setting, add a row here and
    // both directions follow.
    static const std::vector<SavedKey> keys = {
        {"boston", K::Flag{&M::Boston, false}},
        {"doubleSetIndex", K::Number{&M::DoubleSetIndex, 0}},
        {"bags", K::Flag{&M::Bags, true}},
        {"firstHandOpen", K::Flag{&M::FirstHandOpen, true}},
        {"tenForTwo", K::Flag{&M::TenForTwo, false}},
        {"houseTarget", K::Number{&M::HouseTargetScore, 250}},
        {"AI_Difficulty", K::Number{&M::Difficulty, 0}},
        {"dueceHigh", K::Flag{&M::DiamondDueceHigh, false}},
        {"playingSongIndex", K::Number{&M::PlayingSongIndex, 0}},
        {"soundOn", K::Flag{&M::SoundOn, true}},
        {"musicLoop", K::Flag{&M::MusicLoop, false}},
        {"musicVolume", K::Level{&M::MusicVolume, 0}},
        {"sfxVolume", K::Level{&M::SfxVolume, 0}},
        {"cSync", K::Flag{&M::CoinSynced, false}},
        {"bNam", K::Text{&M::BackupName, M::kNoName}},
        {"bLoc", K::Text{&M::BackupLocation, ""}},
        {kCoinsKey, K::Number{&M::coins, 0}},
        {"HandOrder", K::Flag{&M::HandOrderPurchased, false}},
        {"HandOrderSelected", K::Number{&M::HandOrderSelected, 0}},
        {"FullscreenAds", K::Flag{&M::FullscreenAds, false}},
        {"GameTimer", K::Flag{&M::Timer, true}},
        {"SpadesLead", K::Flag{&M::SpadesLead, true}},
        {"SetBook", K::Flag{&M::SetBook, true}},
        {"Blinds", K::Flag{&M::Blind, true}},
        {"powerClock", K::Flag{&M::PowerClock, false}},
        {"firstHandBoard", K::Flag{&M::FirstHandBoard, false}},
    };
    return keys;
}

// Load uses the store and the log, so it runs after the members are set. A second manager takes
// over as the Instance.
LocalDataManager::LocalDataManager(AppPrefs& prefs, LogSink log, CustomEventSink analytics)
    : prefs(prefs), log(std::move(log)), analytics(std::move(analytics)) {
    instance = this;
    Load();
}

LocalDataManager::~LocalDataManager() {
    // If a newer manager has taken over, destroying the older one must leave the newer one's
    // pointer in place.
    if (instance == this) {
        instance = nullptr;
    }
}

LocalDataManager* LocalDataManager::Instance() {
    return instance;
}

// Needs a living manager, since the pointer is used without a check; the reference is valid as
// long as that manager is.
PlayerInfo& LocalDataManager::GetSavedPlayer() {
    return instance->SavedPlayer;
}

void LocalDataManager::Save() {
    prefs.SetString(kSavedPlayerKey, JsonValues::Compact(SavedPlayer.ToDictionary()));
    for (const SavedKey& saved : SavedKeys()) {
        std::visit(
            common::Overloaded{
                [&](const SavedKey::Flag& flag) { prefs.SetInt(saved.key, this->*flag.property ? 1 : 0); },
                [&](const SavedKey::Number& number) { prefs.SetInt(saved.key, this->*number.property); },
                [&](const SavedKey::Level& level) { prefs.SetFloat(saved.key, this->*level.property); },
                [&](const SavedKey::Text& text) { prefs.SetString(saved.key, this->*text.property); },
            },
            saved.field);
    }
    prefs.SetString(kSmackTalkKey, JsonValues::Compact(SelectedSmackTalkMessages));
    // Comes last, so that the file receives the values set above, the phrases included.
    prefs.Flush();
}

void LocalDataManager::Load() {
    LoadSavedPlayer();
    for (const SavedKey& saved : SavedKeys()) {
        std::visit(common::Overloaded{
                       [&](const SavedKey::Flag& flag) {
                           // An absent key goes through the same comparison: a default of true is
                           // asked for as 1 and so reads as true, while a stored 2 reads as false.
                           this->*flag.property = prefs.GetInt(saved.key, flag.byDefault ? 1 : 0) == 1;
                       },
                       [&](const SavedKey::Number& number) {
                           this->*number.property = prefs.GetInt(saved.key, number.byDefault);
                       },
                       [&](const SavedKey::Level& level) {
                           this->*level.property = prefs.GetFloat(saved.key, level.byDefault);
                       },
                       [&](const SavedKey::Text& text) {
                           this->*text.property = prefs.GetString(saved.key, std::string(text.byDefault));
                       },
                   },
                   saved.field);
    }
    LoadSmackTalkMessages();
}

void LocalDataManager::LoadSavedPlayer() {
    // Reset first, so that each early return below leaves a fresh record rather than the one held
    // before a repeated Load.
    SavedPlayer = PlayerInfo();
    const std::string text = prefs.GetString(kSavedPlayerKey, "");
    // A first run has nothing stored, which is no damage, so nothing is reported.
    if (text.empty()) {
        return;
    }
    // With exceptions turned off, bad JSON gives a discarded value instead of a throw.
    const auto map = nlohmann::ordered_json::parse(text, nullptr, false);
    if (map.is_discarded()) {
        ReportUnreadable(kSavedPlayerKey, "it is not JSON");
        return;
    }
    if (Result<PlayerInfo> player = PlayerInfo::FromDictionary(map)) {
        SavedPlayer = std::move(player).Value();
    } else {
        ReportUnreadable(kSavedPlayerKey, player.Error());
    }
}

void LocalDataManager::LoadSmackTalkMessages() {
    SelectedSmackTalkMessages = DefaultSmackTalkMessages();
    const std::string text = prefs.GetString(kSmackTalkKey, "");
    if (text.empty()) {
        return;
    }
    const auto list = nlohmann::ordered_json::parse(text, nullptr, false);
    // A discarded value is no array, so Int32List refuses it as well, and the check below merely
    // picks the clearer reason. One bad id keeps all the defaults, whereas a stored [] is accepted
    // and leaves no phrases selected.
    if (Result<std::vector<std::int32_t>> ids = JsonValues::Int32List(list)) {
        SelectedSmackTalkMessages = std::move(ids).Value();
    } else {
        ReportUnreadable(kSmackTalkKey, list.is_discarded() ? "it is not JSON" : ids.Error());
    }
}

// The value keeps its default and the file is kept aside, so that the player's record can still be
// recovered by hand after the next save has replaced it.
void LocalDataManager::ReportUnreadable(std::string_view what, std::string_view why) {
    WriteLog(log, LogLevel::Information, fmt::format("Error reading save file: \"{}\": {}", what, why));
    prefs.KeepDamagedFile(fmt::format("\"{}\" could not be read", what));
}

// Clamped before the cast, so 3000000000 is held as 2147483647 instead of wrapping.
void LocalDataManager::SetCoins(std::int64_t value) {
    coins = static_cast<std::int32_t>(std::clamp(value, kFewestCoins, kMostCoins));
}

// A negative amount lowers the count. With 2147483000 coins there is room for 647: adding 600
// gives 2147483600, while adding 1000 stops at 2147483647.
void LocalDataManager::AddCoins(std::int64_t amount) {
    // Compared before adding, so that not even the 64-bit sum can overflow.
    if (amount > kMostCoins - coins) {
        coins = static_cast<std::int32_t>(kMostCoins);
    } else if (amount < kFewestCoins - coins) {
        coins = static_cast<std::int32_t>(kFewestCoins);
    } else {
        coins = static_cast<std::int32_t>(coins + amount);
    }
}

// The count may go below zero: 100 coins less 250 leave -150. A negative amount adds. The limits
// are tested here rather than by calling AddCoins(-amount), because negating the smallest 64-bit
// number overflows.
void LocalDataManager::TakeCoins(std::int64_t amount) {
    CoinSynced = false;
    if (amount > coins - kFewestCoins) {
        coins = static_cast<std::int32_t>(kFewestCoins);
    } else if (amount < coins - kMostCoins) {
        coins = static_cast<std::int32_t>(kMostCoins);
    } else {
        coins = static_cast<std::int32_t>(coins - amount);
    }
}

// Reports the rules as they stand in memory, whether or not they have been saved.
void LocalDataManager::LogHouseRuleChangedEvent() const {
    if (!analytics) {
        return;
    }
    constexpr std::string_view kDoubleSets[] = {"Half", "Full"};
    // Guards the array index below: 0 gives "Half", 1 gives "Full", and 2 or a value out of range
    // gives "Off".
    const bool namedDoubleSet = DoubleSetIndex == 0 || DoubleSetIndex == 1;
    // The score is sent as text, "250", while the on/off rules go as JSON booleans.
    const nlohmann::ordered_json parameters = {
        {"houseDeuceHigh", DiamondDueceHigh ? "Diamond" : "Spade"},
        {"houseRulesSetGameScore", std::to_string(HouseTargetScore)},
        {"houseRulesAIBidding", Difficulty != 0 ? "Risky" : "Normal"},
        {"houseRulesBags", Bags},
        {"houseRulesBlind", Blind},
        {"houseRulesDoubleSet", namedDoubleSet ? kDoubleSets[DoubleSetIndex] : "Off"},
        {"houseRules1stHandOpen", FirstHandOpen},
        {"houseRules10For2", TenForTwo},
        {"houseRulesBoston", Boston},
        {"houseRules1stHandBoard", FirstHandBoard},
        {"houseRulesPowerClock", PowerClock},
        {"houseRulesReneg", true},
        {"houseRulesSpadesLead", SpadesLead},
        {"houseRulesSetBook", SetBook},
        {"houseRulesTimer", Timer},
        {"fullscreenAdsEnabled", FullscreenAds},
    };
    analytics(kHouseRulesChangedEvent, parameters);
}

}  // namespace spades
