/*
 * Steps through a player's cosmetics and house rules, writing each choice into the shared save and
 * record as it is made. Awake binds the template's parts, then Start calls SetData, which paints
 * them all from the saved state. An arrow press goes from OnButtonPressed through kArrows to a
 * picker, which changes the record and then repaints from it, so the record is the one source for
 * what is shown. The table picker also relies on ownedTables and tableIndex, which SetTableData
 * must fill first. Uploading waits for OnDestroy.
 */
#include "ui/store/VipRoom.h"

#include "economy/DecksManager.h"
#include "engine/Scene.h"
#include "engine/ScreenRegistry.h"
#include "services/SocialManager.h"
#include "ui/ScreenManager.h"
#include "ui/player/PlayerPictures.h"
#include "ui/store/CosmeticSteps.h"
#include "ui/store/PlayerTables.h"
#include "ui/store/SavedRecord.h"

namespace spades {
namespace {

// Nothing reads this value; its initializer is what registers the screen, during static
// initialization.
[[maybe_unused]] const bool registered = engine::ScreenRegistry::Add<VipRoom>();

constexpr auto kEventScreen = "VIP";
constexpr auto kTablePictures = "Images/Tables/";
constexpr auto kBasicPicture = "Images/Tables/Default";

// Each row ties a switch to the settings member it edits through a member pointer, so a new on/off
// rule needs only a row here. The double-set rule is an index rather than a flag and is handled by
// its own dropdown.
const SavedSwitch kSwitches[] = {
    {"fullscreenAds", "FullScreenAds", &LocalDataManager::FullscreenAds},
    {"timer", "Timer", &LocalDataManager::Timer},
    {"spadesLead", "SpadesLead", &LocalDataManager::SpadesLead},
    {"boston", "Boston", &LocalDataManager::Boston},
    {"firstHandOpen", "1stHandOpen", &LocalDataManager::FirstHandOpen},
    {"bags", "Bags", &LocalDataManager::Bags},
    {"tenForTwo", "10for2", &LocalDataManager::TenForTwo},
    {"blind", "Blind", &LocalDataManager::Blind},
    {"powerClock", "PowerClock", &LocalDataManager::PowerClock},
    {"firstHandBoard", "1stHandBoard", &LocalDataManager::FirstHandBoard},
};

// The basic table is saved as no table at all, as the table collection saves it.
std::string SavedIdOf(const TableManager::StoreTable& table) {
    return table.id == TableManager::kBasicTable ? std::string() : table.id;
}

}  // namespace

// One picker serves both arrows of a pair; the direction stored beside it tells them apart.
struct VipRoom::Arrow {
    std::string_view name;
    void (VipRoom::*picker)(int);
    int direction;
};

const VipRoom::Arrow VipRoom::kArrows[] = {
    {"DeckLeft", &VipRoom::OnLeftRightDeckPressed, -1},
    {"DeckRight", &VipRoom::OnLeftRightDeckPressed, 1},
    {"AvatarLeft", &VipRoom::OnLeftRightAvatarPressed, -1},
    {"AvatarRight", &VipRoom::OnLeftRightAvatarPressed, 1},
    {"FrameLeft", &VipRoom::OnLeftRightFramePressed, -1},
    {"FrameRight", &VipRoom::OnLeftRightFramePressed, 1},
    {"NameplateLeft", &VipRoom::OnLeftRightNameplatePressed, -1},
    {"NameplateRight", &VipRoom::OnLeftRightNameplatePressed, 1},
    {"TableLeft", &VipRoom::OnLeftRightTablePressed, -1},
    {"TableRight", &VipRoom::OnLeftRightTablePressed, 1},
};

void VipRoom::Awake() {
    FadingScreen::Awake();
    switches = SavedSwitches(*this, kEventScreen, kSwitches);
    doubleSetDropDown = Find<engine::Dropdown>("doubleSetDropDown");
    doubleSetDropDown.OnChanged([this](int) { OnDoubleSetChanged(); });
    profile = ProfileDisplayUI::Make(Find<engine::Group>("profile"));
    avatar = Find<engine::Image>("avatarImage");
    frame = Find<engine::Image>("frameImage");
    nameplate = Find<engine::Image>("nameplateImage");
    avatarText = Find<engine::Text>("avatarText");
    frameText = Find<engine::Text>("frameText");
    nameplateText = Find<engine::Text>("nameplateText");
    table = Find<engine::Image>("tableImage");
    tableText = Find<engine::Text>("tableText");
    deck = Find<engine::Image>("deckImage");
    deckText = Find<engine::Text>("deckText");
}

void VipRoom::Start() {
    FadingScreen::Start();
    SetData();
}

// Repaints the whole room from the save. Without a save or a record the parts that need it are
// skipped or shown empty.
void VipRoom::SetData() {
    switches.ShowSaved();
    if (const LocalDataManager* save = LocalDataManager::Instance()) {
        doubleSetDropDown.SetValue(save->DoubleSetIndex);
    }
    if (profile) {
        profile->SetProfile(SavedRecord() != nullptr ? std::optional<PlayerInfo>(*SavedRecord())
                                                     : std::nullopt);
    }
    SetAvatarData();
    SetTableData();
    // Direction 0 makes the picker only draw the saved deck.
    OnLeftRightDeckPressed(0);
}

// Redraws avatar, frame and nameplate together, so the three pickers can share it after changing
// any one of them. Without a catalogue the pictures are still set and the titles become empty.
void VipRoom::SetAvatarData() {
    const PlayerInfo* player = SavedRecord();
    const DecksManager* catalogue = DecksManager::Instance();
    if (player == nullptr) {
        return;
    }
    if (profile) {
        profile->SetAvatarInfo(*player);
    }
    // The social picture needs both the flag and a non-empty socialAvatar; if either is lacking,
    // the avatar comes from avatarIndex.
    if (!player->usesSocialAvatar || player->socialAvatar.empty()) {
        avatar.SetPicture(PlayerPictures::GetAvatar(player->avatarIndex));
        avatarText.SetText(catalogue != nullptr ? catalogue->GetAvatarElement(player->avatarIndex).Name : "");
    } else {
        avatarText.SetText("");
        if (SocialManager* social = SocialManager::Instance()) {
            // The picture may arrive after the room has gone, so the callback holds a Ref and does
            // nothing once that is empty.
            const engine::Ref<VipRoom> self(*this);
            social->FetchSocialPicture(player->socialAvatar, [self](const engine::Picture& picture) {
                if (self) {
                    self->avatar.SetPicture(picture);
                }
            });
        }
    }
    frame.SetPicture(PlayerPictures::GetFrame(player->vipFrame));
    nameplate.SetPicture(PlayerPictures::GetNameplate(player->vipNameplate));
    frameText.SetText(catalogue != nullptr ? catalogue->GetFrameElement(player->vipFrame).Name : "");
    nameplateText.SetText(catalogue != nullptr ? catalogue->GetNameplateElement(player->vipNameplate).Name
                                               : "");
}

void VipRoom::SetTableData() {
    const PlayerInfo* player = SavedRecord();
    const PlayerInfo none;
    // With no record, a default PlayerInfo stands in, so the list is still built.
    ownedTables = PlayerTables::Of(player != nullptr ? *player : none, TableManager::Instance());
    const std::string saved = player != nullptr ? player->selectedTable : std::string();
    // Reverses SavedIdOf: an empty saved id means the basic table. The two must change together,
    // or the basic table would no longer be found in the list.
    const std::string chosen = saved.empty() ? std::string(TableManager::kBasicTable) : saved;
    // Starting from 0 keeps the index valid for the new list. A saved table that isn't in it
    // leaves the first one on show, while the saved choice stays as it was.
    tableIndex = 0;
    for (std::size_t i = 0; i < ownedTables.size(); ++i) {
        if (ownedTables[i].id == chosen) {
            tableIndex = i;
            break;
        }
    }
    OnLeftRightTablePressed(0);
}

void VipRoom::OnDoubleSetChanged() {
    if (LocalDataManager* save = LocalDataManager::Instance()) {
        save->DoubleSetIndex = doubleSetDropDown.Value();
    }
}

// Unlike the avatar pickers, this one leaves hasAvatarBlingChanged alone, so a new deck causes no
// leaderboard update.
void VipRoom::OnLeftRightDeckPressed(int direction) {
    PlayerInfo* player = SavedRecord();
    if (player != nullptr && direction != 0) {
        player->vipDeckIndex = CosmeticSteps::NextDeck(*player, direction);
    }
    ShowDeck();
}

void VipRoom::ShowDeck() {
    const PlayerInfo* player = SavedRecord();
    const DecksManager* catalogue = DecksManager::Instance();
    if (player == nullptr || catalogue == nullptr) {
        return;
    }
    deck.SetPicture(catalogue->GetDeckSprite(player->vipDeckIndex));
    deckText.SetText(catalogue->GetDeckElement(player->vipDeckIndex).Name);
}

void VipRoom::OnLeftRightAvatarPressed(int direction) {
    PlayerInfo* player = SavedRecord();
    if (player == nullptr || direction == 0) {
        return;
    }
    player->avatarIndex = CosmeticSteps::NextVipAvatar(*player, direction);
    hasAvatarBlingChanged = true;
    // An avatar chosen here replaces the social picture, even in a month already paid for.
    player->usesSocialAvatar = false;
    // Both social fields must be reset before SetAvatarData runs, or it would take the social
    // branch and not show the avatar just picked.
    player->socialAvatar.clear();
    SetAvatarData();
    if (profile) {
        profile->SetProfile(*player);
    }
}

void VipRoom::OnLeftRightFramePressed(int direction) {
    PlayerInfo* player = SavedRecord();
    if (player == nullptr || direction == 0) {
        return;
    }
    player->vipFrame = CosmeticSteps::NextFrame(*player, direction);
    hasAvatarBlingChanged = true;
    SetAvatarData();
}

void VipRoom::OnLeftRightNameplatePressed(int direction) {
    PlayerInfo* player = SavedRecord();
    if (player == nullptr || direction == 0) {
        return;
    }
    player->vipNameplate = CosmeticSteps::NextNameplate(*player, direction);
    hasAvatarBlingChanged = true;
    SetAvatarData();
}

void VipRoom::OnLeftRightTablePressed(int direction) {
    // An empty list would mean a remainder by zero below and an invalid index in ShowTable.
    if (ownedTables.empty()) {
        return;
    }
    const auto count = static_cast<std::ptrdiff_t>(ownedTables.size());
    // The sum is signed so that a step left from 0 goes to -1, and adding count makes the
    // remainder non-negative. With 3 tables, 0 and -1 give (-1 + 3) % 3 = 2, and 2 and +1 give (0
    // + 3) % 3 = 0.
    tableIndex = static_cast<std::size_t>(
        ((static_cast<std::ptrdiff_t>(tableIndex) + direction) % count + count) % count);
    // Opening the room shows the saved table and changes no choice.
    if (PlayerInfo* player = SavedRecord(); player != nullptr && direction != 0) {
        player->selectedTable = SavedIdOf(ownedTables[tableIndex]);
    }
    ShowTable();
}

// Needs a non-empty ownedTables and a tableIndex within it; OnLeftRightTablePressed ensures both
// before calling.
void VipRoom::ShowTable() {
    const TableManager::StoreTable& shown = ownedTables[tableIndex];
    // A table the catalogue doesn't know has no picture and no title.
    table.SetVisible(!shown.id.empty());
    if (!shown.id.empty()) {
        // Other tables are found by id: "Oak" would load "Images/Tables/Oak".
        table.SetPicture(shown.id == TableManager::kBasicTable ? kBasicPicture : kTablePictures + shown.id);
    }
    tableText.SetText(shown.title);
    if (shown.isRotating) {
        if (!tableSpin) {
            tableSpin = engine::Scene::Create<Spinner>(this);
            // The spinner is made under the room, and without a picture of its own it would turn
            // its parent, the whole room.
            tableSpin->Turn(table);
            tableSpin->SetSpeedMultiplier(shown.speed);
        }
    } else {
        if (tableSpin) {
            engine::Scene::Destroy(*tableSpin);
        }
        // The spinner adds to the picture's rotation frame by frame, so a still table would
        // otherwise keep the angle at which the last one stopped.
        table.SetRotation(0);
    }
}

// Handles "Close" first, then looks the name up among the arrows; a name in neither place does
// nothing here.
void VipRoom::OnButtonPressed(const std::string& name) {
    if (name == "Close") {
        SaveLocally();
        if (const LocalDataManager* save = LocalDataManager::Instance()) {
            save->LogHouseRuleChangedEvent();
        }
        if (const auto manager = ScreenManager::Instance()) {
            manager->RemoveScreen();
        }
        return;
    }
    for (const Arrow& arrow : kArrows) {
        if (arrow.name == name) {
            (this->*arrow.picker)(arrow.direction);
            return;
        }
    }
}

void VipRoom::OnDestroy() {
    // Saves here too, so that choices are kept when the room goes away without its Close button.
    SaveLocally();
    UploadRecord();
    if (PlayerDataController* players = PlayerDataController::Instance();
        players != nullptr && hasAvatarBlingChanged) {
        players->UpdateSocialAvatarOnLeaderboard();
    }
}

}  // namespace spades
