/*
 * Checks the shop and chooser screens for decks, frames, avatars and tables over one save. The
 * tests set coins or owned items, act through taps or direct calls, then compare the rows in
 * sight, the wallet and the record. Where it matters that a change was stored, the save is opened
 * again from its file. Stepping is tested without a screen, as functions from a player and a
 * direction to the next id.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ui/store/AvatarBling.h"
#include "ui/store/AvatarsUI.h"
#include "ui/store/CosmeticSteps.h"
#include "ui/store/Decks.h"
#include "ui/store/FramesUI.h"
#include "ui/store/StoreScene.h"
#include "ui/store/VipRoom.h"

namespace {

using spades::DisplayMode;

class Cosmetics : public uitest::StoreScene {
protected:
    // The ids of the rows the player sees, in order.
    template <class Screen>
    static std::vector<int> Shown(Screen& screen) {
        std::vector<int> ids;
        for (const auto& row : screen.List().Rows()) {
            if (row && row->ActiveSelf()) {
                ids.push_back(row->Item().Id);
            }
        }
        return ids;
    }
};

TEST_F(Cosmetics, EachModeShowsItsOwnRowsOfTheBuiltInCatalogue) {
    const auto store = spades::Decks::ShowUI(DisplayMode::Store);
    Seconds(0.6);
    EXPECT_EQ(store->List().Rows().size(), 11U) << "the house deck is not sold";
    EXPECT_EQ(Shown(*store), (std::vector<int>{3, 4, 5, 6, 0, 1, 2})) << "bundle decks are not sold";
    EXPECT_EQ(store->List().Rows()[4]->Find<engine::Text>("priceText").Value(), "10,000");

    // Owning deck 2 brings it into the chooser while coin deck 1 stays out. The house deck, -1,
    // can be chosen although the store does not sell it.
    save->SavedPlayer.decks = {2};
    const auto chooser = spades::Decks::ShowUI(DisplayMode::Selection);
    Seconds(0.6);
    EXPECT_EQ(Shown(*chooser), (std::vector<int>{7, 8, 9, 10, 0, 2, -1})) << "coin decks only once bought";

    const auto frames = spades::FramesUI::ShowUI(DisplayMode::Store);
    Seconds(0.6);
    EXPECT_EQ(Shown(*frames), (std::vector<int>{3, 4, 5, 1, 2})) << "the house frame is never listed";
}

TEST_F(Cosmetics, ADeckBoughtWithExactlyItsPriceIsOwnedInTheSameWriteAsTheDebit) {
    // The wallet holds exactly the price, so the purchase must be allowed at equality and leave 0.
    SetCoins(5000);
    const auto store = spades::Decks::ShowUI(DisplayMode::Store);
    Seconds(0.6);
    // The index counts hidden rows too: deck 2 is the seventh in sight but stands at 10.
    const auto bee = store->List().Rows()[10];  // deck 2, 5,000 coins
    ASSERT_EQ(bee->Item().Id, 2);
    Draw();
    // The deck is the last row, so the list is scrolled before the tap or its button could lie out
    // of reach.
    store->Find<engine::ScrollView>("itemList").SetNormalizedPosition(0);
    TapWhenStill(*bee, "purchaseButton");
    EXPECT_EQ(PopupTitle(), "Spend 5,000 coins?");
    TapWhenStill(*spades::PopupUI::Instance(), "Yes");
    Seconds(0.6);
    EXPECT_TRUE(bee->IsOwned());
    // Coins and deck are both read back from the file, so a debit stored without its deck would
    // fail here. Reopen replaces the save object, and references to the old one must not be used
    // afterwards.
    const spades::LocalDataManager& next = Reopen();
    EXPECT_EQ(next.Coins(), 0);
    EXPECT_EQ(next.SavedPlayer.decks, (std::vector<int>{2}));
    EXPECT_EQ(next.SavedPlayer.vipDeckIndex, 0) << "a purchase chooses nothing";
}

TEST_F(Cosmetics, ChoosingADeckSavesItAtOnce) {
    // The choice starts at the house deck, so the 0 found in the file can come just from the tap.
    save->SavedPlayer.vipDeckIndex = -1;
    const auto chooser = spades::Decks::ShowUI(DisplayMode::Selection);
    Seconds(0.6);
    const auto vip = chooser->List().Rows()[8];  // deck 0, a VIP deck
    TapWhenStill(*vip, "selectButton");
    EXPECT_EQ(chooser->List().Chosen(), vip);
    EXPECT_EQ(Reopen().SavedPlayer.vipDeckIndex, 0);
}

// The pickers walk by id over what the player may choose, and stay put when nothing qualifies.
TEST_F(Cosmetics, ThePickersStepOverItemsThatAreNotThePlayers) {
    // Pairs a step function with the record field it moves, so one loop can drive the four kinds
    // of picker.
    struct Case {
        const char* picker;
        std::int32_t (*step)(const spades::PlayerInfo&, int);
        std::int32_t spades::PlayerInfo::*choice;
        std::int32_t from;
        int direction;
        std::vector<std::int32_t> visited;
    };
    // The new player owns nothing, so the gaps are the items he may not choose. Decks go from 0
    // straight to 7, passing 1 to 6, and return to -1 after 10. Frames leave out 2, and nameplates
    // going down leave out 2 as well.
    const Case cases[] = {
        {"deck",
         &spades::CosmeticSteps::NextDeck,
         &spades::PlayerInfo::vipDeckIndex,
         -1,
         1,
         {0, 7, 8, 9, 10, -1}},
        {"avatar",
         &spades::CosmeticSteps::NextVipAvatar,
         &spades::PlayerInfo::avatarIndex,
         0,
         -1,
         {26, 25, 22}},
        {"avatar", &spades::CosmeticSteps::NextVipAvatar, &spades::PlayerInfo::avatarIndex, 0, 1, {7, 8}},
        {"frame",
         &spades::CosmeticSteps::NextFrame,
         &spades::PlayerInfo::vipFrame,
         0,
         1,
         {1, 3, 4, 5, 6, 7, 0}},
        {"nameplate",
         &spades::CosmeticSteps::NextNameplate,
         &spades::PlayerInfo::vipNameplate,
         0,
         -1,
         {5, 4, 3, 1, 0}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.picker);
        spades::PlayerInfo player;
        player.*each.choice = each.from;
        std::vector<std::int32_t> visited;
        for (std::size_t i = 0; i < each.visited.size(); ++i) {
            // The result is written back before the next call, because the step starts from the
            // choice in the record.
            player.*each.choice = each.step(player, each.direction);
            visited.push_back(player.*each.choice);
        }
        EXPECT_EQ(visited, each.visited);
    }
}

TEST_F(Cosmetics, OpeningTheVipRoomChangesNoChoice) {
    save->SavedPlayer.selectedTable = "";
    save->SavedPlayer.vipDeckIndex = 3;  // a coin deck the player doesn't have
    save->SavedPlayer.acquiredTables = {spades::TableInfo("Table07")};
    const auto room = spades::VipRoom::ShowUI();
    Seconds(0.6);
    EXPECT_EQ(save->SavedPlayer.selectedTable, "");
    EXPECT_EQ(save->SavedPlayer.vipDeckIndex, 3);
    ASSERT_FALSE(room->OwnedTables().empty());
    EXPECT_EQ(room->OwnedTables()[room->TableIndex()].id, "room1_Gameplay_Table")
        << "an empty choice is the basic table";

    // The basic table stands last, so a step right goes round to the first one. Stepping back
    // stores the empty text again, not the id room1_Gameplay_Table.
    TapWhenStill(*room, "TableRight");
    EXPECT_EQ(save->SavedPlayer.selectedTable, "Table10") << "round from the basic table to the first";
    TapWhenStill(*room, "TableLeft");
    EXPECT_EQ(save->SavedPlayer.selectedTable, "");
}

TEST_F(Cosmetics, AnAvatarCountsItsVideosUntilItsCostUnlocksIt) {
    const auto store = spades::AvatarsUI::ShowUI();
    Seconds(0.6);
    const auto row = store->Rows()[8];  // avatar 15, fifteen videos
    ASSERT_EQ(row->Item().Id, 15);
    EXPECT_EQ(row->Find<engine::Text>("priceText").Value(), "15");
    store->OnRewardVideoEnded(*row, false);
    EXPECT_EQ(row->Find<engine::Text>("priceText").Value(), "15") << "a video closed early counts nothing";
    store->OnRewardVideoEnded(*row, true);
    EXPECT_EQ(row->Find<engine::Text>("priceText").Value(), "14");
    // One full video is already counted, so videos 2 to 15 add fourteen and reach the cost of 15
    // exactly.
    for (int video = 2; video <= 15; ++video) {
        store->OnRewardVideoEnded(*row, true);
    }
    EXPECT_EQ(row->Find<engine::Text>("selectText").Value(), "Watched");
    EXPECT_EQ(save->SavedPlayer.avatars, (std::vector<int>{15}));
    EXPECT_EQ(save->SavedPlayer.avatarIndex, 0) << "unlocking chooses nothing";
}

TEST_F(Cosmetics, TheSocialPictureMonthIsPaidOnceWithExactlyItsPrice) {
    // Again exactly the price: the month costs 2,000 and the wallet ends at 0.
    SetCoins(2000);
    const auto store = spades::AvatarsUI::ShowUI();
    Seconds(0.6);
    TapWhenStill(*store, "Unlock");
    EXPECT_EQ(PopupTitle(), "Spend 2,000 coins?");
    TapWhenStill(*spades::PopupUI::Instance(), "Yes");
    Seconds(0.6);
    EXPECT_EQ(spades::CoinManager::Instance()->playerCoins, 0);
    EXPECT_TRUE(save->SavedPlayer.usesSocialAvatar);
    EXPECT_GT(save->SavedPlayer.socialAvatarExpiryDate, 0);
    EXPECT_FALSE(store->Find<engine::Button>("Unlock").Interactable());

    // The wallet is filled above the price, so the disabled button can't be put down to missing
    // coins.
    SetCoins(5000);
    spades::AvatarsUI::ShowUI();
    Seconds(0.6);
    EXPECT_FALSE(spades::AvatarsUI::Instance()->Find<engine::Button>("Subscribe").Interactable())
        << "no renewal while the month runs";
}

}  // namespace
