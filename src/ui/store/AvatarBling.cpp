/*
 * Lets the player step through frames and nameplates and see each one on their own card. An arrow
 * writes the next id straight into the saved record, then SetData redraws the card, the two
 * separate pictures and their names from it, so the screen keeps no choice of its own. Close calls
 * SaveLocally before the screen is removed.
 */
#include "ui/store/AvatarBling.h"

#include "economy/DecksManager.h"
#include "engine/ScreenRegistry.h"
#include "ui/ScreenManager.h"
#include "ui/player/PlayerPictures.h"
#include "ui/store/CosmeticSteps.h"
#include "ui/store/SavedRecord.h"

namespace spades {
namespace {

[[maybe_unused]] const bool registered = engine::ScreenRegistry::Add<AvatarBling>();

}  // namespace

void AvatarBling::Awake() {
    FadingScreen::Awake();
    profile = ProfileDisplayUI::Make(Find<engine::Group>("profile"));
    frame = Find<engine::Image>("frameImage");
    nameplate = Find<engine::Image>("nameplateImage");
    frameText = Find<engine::Text>("frameText");
    nameplateText = Find<engine::Text>("nameplateText");
}

void AvatarBling::Start() {
    FadingScreen::Start();
    SetData();
}

void AvatarBling::SetData() {
    const PlayerInfo* player = SavedRecord();
    if (player == nullptr) {
        return;
    }
    if (profile) {
        // Each redraw goes through SetProfile, so a player with a social picture sees the packaged
        // avatar until that picture has been fetched again.
        profile->SetProfile(*player);
        profile->SetAvatarInfo(*player);
    }
    frame.SetPicture(PlayerPictures::GetFrame(player->vipFrame));
    nameplate.SetPicture(PlayerPictures::GetNameplate(player->vipNameplate));
    // Without a catalogue the pictures still change, as their paths need only the ids, while the
    // names keep their last text.
    if (const DecksManager* catalogue = DecksManager::Instance()) {
        frameText.SetText(catalogue->GetFrameElement(player->vipFrame).Name);
        nameplateText.SetText(catalogue->GetNameplateElement(player->vipNameplate).Name);
    }
}

void AvatarBling::OnLeftRightFramePressed(int direction) {
    if (PlayerInfo* player = SavedRecord()) {
        player->vipFrame = CosmeticSteps::NextFrame(*player, direction);
    }
    SetData();
}

void AvatarBling::OnLeftRightNameplatePressed(int direction) {
    if (PlayerInfo* player = SavedRecord()) {
        player->vipNameplate = CosmeticSteps::NextNameplate(*player, direction);
    }
    SetData();
}

void AvatarBling::OnButtonPressed(const std::string& name) {
    struct Arrow {
        std::string_view name;
        void (AvatarBling::*picker)(int);
        int direction;
    };
    // Each row ties an arrow to its picker and direction: FrameLeft calls
    // OnLeftRightFramePressed(-1). A name in no row does nothing.
    static constexpr Arrow kArrows[] = {
        {"FrameLeft", &AvatarBling::OnLeftRightFramePressed, -1},
        {"FrameRight", &AvatarBling::OnLeftRightFramePressed, 1},
        {"NameplateLeft", &AvatarBling::OnLeftRightNameplatePressed, -1},
        {"NameplateRight", &AvatarBling::OnLeftRightNameplatePressed, 1},
    };
    if (name == "Close") {
        // The arrow handlers don't call this themselves; one call on closing covers all the steps
        // of the visit.
        SaveLocally();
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

}  // namespace spades
