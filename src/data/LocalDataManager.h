#pragma once
// Everything the player keeps on the device between runs: the player record, the house rules, the
// audio settings, the coin count and the table's chat phrases, loaded at creation and saved whole.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/AppPrefs.h"
#include "data/Log.h"
#include "data/PlayerInfo.h"

namespace spades {

class LocalDataManager {
public:
    // Where a usage event with parameters goes; may be empty.
    using CustomEventSink =
        std::function<void(std::string_view name, const nlohmann::ordered_json& parameters)>;

    static constexpr std::string_view kHouseRulesChangedEvent = "houseRulesChanged";

    // Becomes the Instance and loads every value from the store, which must outlive it.
    LocalDataManager(AppPrefs& prefs, LogSink log, CustomEventSink analytics = {});
    ~LocalDataManager();
    LocalDataManager(const LocalDataManager&) = delete;
    LocalDataManager& operator=(const LocalDataManager&) = delete;

    // The one save holder of the game, or none before it is made.
    static LocalDataManager* Instance();
    static PlayerInfo& GetSavedPlayer();

    // Writes every value to the store and the store to its file. The app also calls it when it quits.
    void Save();
    // The store behind the save, for the few keys that other parts keep there themselves ("Friends").
    AppPrefs& Prefs() { return prefs; }
    // Replaces every value by the stored one. A value that can't be read takes its default and is
    // reported; every other value still loads.
    void Load();

    void LogHouseRuleChangedEvent() const;

    // The coin count stops at the ends of the 32-bit range rather than wrapping round.
    std::int32_t Coins() const { return coins; }
    void SetCoins(std::int64_t value);
    void AddCoins(std::int64_t amount);
    // Also marks the count as not yet matched with the cloud profile.
    void TakeCoins(std::int64_t amount);

    PlayerInfo SavedPlayer;
    bool Boston = false;
    std::int32_t DoubleSetIndex = 0;  // 0 half, 1 full, 2 off
    bool Bags = true;
    bool FirstHandOpen = true;
    bool TenForTwo = false;
    std::int32_t HouseTargetScore = 250;
    std::int32_t Difficulty = 0;  // 0 normal bidding, 1 risky
    bool DiamondDueceHigh = false;
    std::int32_t PlayingSongIndex = 0;
    bool SoundOn = true;
    bool MusicLoop = false;
    float MusicVolume = 0;  // decibels; 0 is full level
    float SfxVolume = 0;
    bool CoinSynced = false;
    // The name sent in place of an empty one. Until the player gives one it is this stand-in, which reads
    // as a prompt and is never shown as a name.
    static constexpr auto kNoName = "Enter your name";
    std::string BackupName;
    std::string BackupLocation;
    bool HandOrderPurchased = false;
    std::int32_t HandOrderSelected = 0;
    bool FullscreenAds = false;
    bool Timer = true;
    bool SpadesLead = true;
    bool SetBook = true;
    bool Blind = true;
    bool PowerClock = false;
    bool FirstHandBoard = false;
    std::vector<std::int32_t> SelectedSmackTalkMessages = DefaultSmackTalkMessages();
    // Games won in this run; never saved.
    std::int32_t Wins = 0;

private:
    struct SavedKey;
    static const std::vector<SavedKey>& SavedKeys();
    static std::vector<std::int32_t> DefaultSmackTalkMessages() { return {0, 1, 2, 3, 4}; }

    void LoadSavedPlayer();
    void LoadSmackTalkMessages();
    void ReportUnreadable(std::string_view what, std::string_view why);

    AppPrefs& prefs;
    LogSink log;
    CustomEventSink analytics;
    std::int32_t coins = 0;
};

}  // namespace spades
