#pragma once
// The VIP room: the full-screen-ads option, the saved house rules, and arrow pickers for the card deck,
// the avatar, the frame, the nameplate and the table, with the player card showing the result. Every
// change goes straight into the saved settings and record; the room writes them when it closes.

#include <cstdint>
#include <string>
#include <vector>

#include "economy/TableManager.h"
#include "engine/Handles.h"
#include "engine/Ref.h"
#include "ui/FadingScreen.h"
#include "ui/options/SavedSwitches.h"
#include "ui/player/ProfileDisplayUI.h"
#include "ui/widgets/Spinner.h"

namespace spades {

class VipRoom : public FadingScreen<VipRoom> {
public:
    static constexpr auto kTemplate = "Prefabs/UI/VIP/VipRoom";

    void SetData();
    void SetAvatarData();
    void SetTableData();
    void OnDoubleSetChanged();
    // Each picker takes -1 or +1 from its arrows; 0 shows the current choice and changes nothing.
    void OnLeftRightDeckPressed(int direction);
    void OnLeftRightAvatarPressed(int direction);
    void OnLeftRightFramePressed(int direction);
    void OnLeftRightNameplatePressed(int direction);
    void OnLeftRightTablePressed(int direction);

    const std::vector<TableManager::StoreTable>& OwnedTables() const { return ownedTables; }
    std::size_t TableIndex() const { return tableIndex; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnButtonPressed(const std::string& name) override;

private:
    struct Arrow;
    static const Arrow kArrows[];

    void ShowDeck();
    void ShowTable();

    SavedSwitches switches;
    engine::Dropdown doubleSetDropDown;
    engine::Ref<ProfileDisplayUI> profile;
    engine::Image avatar;
    engine::Image frame;
    engine::Image nameplate;
    engine::Text avatarText;
    engine::Text frameText;
    engine::Text nameplateText;
    engine::Image table;
    engine::Text tableText;
    engine::Image deck;
    engine::Text deckText;
    engine::Ref<Spinner> tableSpin;
    std::vector<TableManager::StoreTable> ownedTables;
    std::size_t tableIndex = 0;
    bool hasAvatarBlingChanged = false;
};

}  // namespace spades
