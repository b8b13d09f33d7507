#pragma once
// Stands between the saved player record and the backend: the record's server form, the applying of a
// fetched one, the upload of a changed record, the win's accounting and the sign-out.

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "data/PlayerInfo.h"
#include "data/Result.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "services/ServerHandler.h"
#include "ui/Wording.h"

namespace spades {

class PlayerDataController : public engine::Object {
public:
    using Json = nlohmann::ordered_json;
    using Action = std::function<void()>;
    // A one-button message; `ok` runs when the player has closed it.
    using Notice = std::function<void(const std::string& title, const std::string& message, Action ok)>;
    // A question with two answers.
    using Question =
        std::function<void(const std::string& title, const std::string& message, Action yes, Action no)>;

    static constexpr Wording kLoggedOffTitle{"Accounts", "LoggedOffTitle", "SUCCESS"};
    static constexpr Wording kLoggedOffMessage{"Accounts", "LoggedOffMessage",
                                               "You've successfully logged off."};
    static constexpr Wording kUploadFailedTitle{"Popup", "Alert", "ALERT"};
    static constexpr Wording kUploadFailedMessage{
        "Accounts", "UploadFailedMessage",
        "Your latest progress could not be saved to your account.\nLog out anyway?"};

    // The server form's keys of the player part.
    struct Keys {
        static constexpr auto displayName = "display_name";
        static constexpr auto avatarIndex = "avatar_index";
        static constexpr auto email = "email";
        static constexpr auto location = "location";
        static constexpr auto platform = "platform";
        static constexpr auto smackTalk = "smack_talk_messages";
        static constexpr auto selectedTable = "selected_table";
        static constexpr auto tables = "tables";
        static constexpr auto socialAvatar = "social_avatar";
        static constexpr auto useSocialAvatar = "use_social_avatar";
        static constexpr auto socialAvatarExpiry = "social_avatar_expiration_date";
        static constexpr auto phoneNumber = "phone_number";
        static constexpr auto token = "token";
        static constexpr auto handOrder = "hand_order";
        static constexpr auto coins = "Coins";
        static constexpr auto vipAvatar = "vip_avatar";
        static constexpr auto vipDeck = "vip_deck";
        static constexpr auto vipFrame = "vip_frame";
        static constexpr auto vipNameplate = "vip_nameplate";
        static constexpr auto vipTable = "vip_table";
        static constexpr auto decks = "decks";
        static constexpr auto avatars = "avatars";
        static constexpr auto avatarAdsWatched = "avatar_ads_watched";
        static constexpr auto nameplates = "nameplates";
        static constexpr auto frames = "frames_purchased";
    };

    // What a fetched server form gives, read whole before any of it is applied.
    struct ServerPlayer {
        PlayerInfo record;
        std::int64_t coins = 0;
        bool handOrderPurchased = false;
    };

    // What a screen hears about the player's record and coins. The profile screen listens to
    // UpdatePlayerInfoEvent while it is open; the game raises none of the four yet.
    using OnGetPlayerInfo = engine::Event<bool /*hasErrors*/, const PlayerInfo&>;
    using OnUpdatePlayerInfo = engine::Event<bool /*hasErrors*/, const PlayerInfo&>;
    using OnChangedCoinAmountHandler = engine::Event<std::int64_t /*delta*/>;
    using OnClaimedHandler = engine::Event<bool /*hasErrors*/, bool /*claimed*/, bool /*skipped*/>;
    static inline OnGetPlayerInfo GetPlayerInfoEvent;
    static inline OnUpdatePlayerInfo UpdatePlayerInfoEvent;
    static inline OnChangedCoinAmountHandler ChangedCoinAmountEvent;
    static inline OnClaimedHandler OnClaimedEvent;

    PlayerDataController(Notice notice, Question question);

    static PlayerDataController* Instance() { return instance.Get(); }
    static PlayerInfo& CurrentPlayer();

    Json GetFullData() const;
    // Reads a fetched server form; fails, naming the key, when a required key is missing or a number
    // does not parse.
    static Result<ServerPlayer> ReadServerForm(const Json& map, const std::string& userId,
                                               std::int64_t nowMillis);
    // Applies a form read by ReadServerForm: the larger coin count wins, the server's copy the rest.
    void SetLocalPlayerInfo(const ServerPlayer& player);
    // Makes the record the saved one, writes the save and sends the profile.
    void UpdateLocalPlayerInfo(const PlayerInfo& player);
    // One won game on the daily, weekly and monthly boards, and for the location being played; the
    // profile then goes up with it.
    void AddWinToAccount(int wins);
    // Saves the local data and sends the profile: at game over and at each claim, unlock, entry fee and
    // credit, so that no later fetch can wipe the change.
    void ProfileChanged();
    void LogoutFromServer();
    void Logout();
    void ChangeEmail(const std::string& email, ServerHandler::Callback onFinished);
    void ChangePassword(const std::string& current, const std::string& fresh,
                        ServerHandler::Callback onFinished);
    void UpdateSocialAvatarOnLeaderboard() {}

    static std::string PlatformText();

protected:
    void Awake() override { instance = engine::Ref<PlayerDataController>(*this); }

private:
    static inline engine::Ref<PlayerDataController> instance;
    Notice notice;
    Question question;
};

}  // namespace spades
