#pragma once
// The registered player's profile: display name, e-mail (while the record has none), location and
// phone number; the avatar, stepped through the catalogue; the social picture in its place; the suit
// order of the hand, bought once with coins; and the ways to a password mail, a new e-mail, the
// deletion of the account and the logout. Closing hands the edited record back to be saved and sent.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/PlayerInfo.h"
#include "engine/Handles.h"
#include "ui/FadingScreen.h"
#include "ui/Wording.h"
#include "ui/player/ProfileDisplayUI.h"

namespace spades {

class ProfileMenu : public FadingScreen<ProfileMenu> {
public:
    static constexpr auto kTemplate = "Prefabs/UI/Options/ProfileMenu";
    static constexpr std::int32_t kHandOrderPrice = 5000;
    static constexpr int kHandOrders = 9;
    static constexpr Wording kNotEnoughTitle{"ProfileMenu", "NotEnoughTitle", "Not enough coins!"};
    static constexpr Wording kNotEnoughMessage{"ProfileMenu", "NotEnoughMessage",
                                               "You don't have enough coins"};
    static constexpr Wording kSpendTitle{"ProfileMenu", "SpendTitle", "Spend 5000 coins?"};
    // Each order by the initials of the suits at positions 3, 2, 1 and 0, as it is reported.
    static constexpr std::array<std::string_view, kHandOrders> kOrderNames = {
        "SDCH", "HCDS", "SHCD", "DCHS", "SCHD", "DHCS", "CSDH", "DSHC", "CDSH"};

    engine::Sequence ShowScreen() override;

    void LoadPlayerData();
    void UseSocialAvatarTogglePressed(bool value);
    void OnHandOrderValueChanged(int value);
    void SaveChanges();
    void ChangeAvatar();
    void OnLeftRightAvatarPressed(int dir);
    void PurchaseHandOrder();
    void LogProfileOptionEvent();
    // A record the player-data controller reports: the form shows its texts and avatar, and the social
    // picture as the saved record has it.
    void PlayerDataController_UpdatePlayerInfoEvent(bool hasErrors, const PlayerInfo& playerInfo);

    int CurrentAvatarIndex() const { return currentAvatarIndex; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnButtonPressed(const std::string& name) override;

private:
    struct ButtonRule {
        std::string_view name;
        std::string_view eventBefore;
        void (ProfileMenu::*action)();
    };
    static const ButtonRule kButtons[];

    void StepLeft();
    void ChangeEmail();
    void Delete();
    void StepRight();
    void ChangePassword();
    void Logout();
    void UnlockHandOrder();
    void Close();
    // The social picture as the saved record has it, again.
    void ReapplySocialAvatar(bool mayOpenStore);
    // A picture whose paid month is over can only be bought again, in the avatar store; the switch
    // offers the store at every press.
    void ApplySocialAvatar(bool value, bool mayOpenStore);
    // The record as the card shows it now: the avatar being stepped to and the name as typed.
    PlayerInfo Preview() const;
    void ShowHandOrder(bool purchased) const;
    // The options of the hand-order list, in order 0 to 8.
    static std::vector<std::string> HandOrderOptions();
    static PlayerInfo& Record();

    engine::Text playerName_Text;
    engine::InputField nameInput;
    engine::InputField emailInput;
    // The record's address in place of the field, which then takes no input.
    engine::Text emailText;
    engine::InputField locationInput;
    engine::InputField numberInput;
    engine::Toggle socialAvatarToggle;
    engine::Ref<ProfileDisplayUI> card;
    engine::Button leftButton;
    engine::Button rightButton;
    engine::Button unlockHandOrder;
    engine::Dropdown handOrder;
    std::array<engine::Image, 4> suitOrderImages;
    int currentAvatarIndex = 0;
    int updatePlayerInfoHandler = 0;
    bool passwordChangeRequested = false;
    bool hasLoggedOut = false;
    bool socialAvatarShown = false;
    // The avatar store has been opened for a lapsed picture during this visit.
    bool storeOffered = false;
    std::string shownName;
};

}  // namespace spades
