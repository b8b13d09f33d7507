/*
 * Drives the table store and the table collection through their screens and checks the rows shown,
 * the wallet and the save. The store tests buy a table by tapping its tile and the popup, or by
 * calling the purchase directly. They then compare the balance in memory with what a reopened save
 * holds. The collection tests fill the save first and open the menu afterwards, since the rows are
 * built from the tables acquired by then. Both rest on the small catalogue that the shared scene
 * loads.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/AppPrefs.h"
#include "data/LocalDataManager.h"
#include "ui/store/StoreScene.h"
#include "ui/store/TableMenu.h"
#include "ui/store/TableSelectionMenu.h"

namespace {

using spades::TableMenu;
using spades::TableSelectionMenu;
using spades::TableStoreElement;

class TableStore : public uitest::StoreScene {
protected:
    // Finds a tile by the title shown to the player; the result is an empty reference when no tile
    // has it.
    engine::Ref<TableStoreElement> Tile(const std::string& title) const {
        for (const auto& tile : TableMenu::Instance()->Tiles()) {
            if (tile && tile->Table().title == title) {
                return tile;
            }
        }
        return {};
    }

    // The list of acquired tables is optional, and an unset list counts as owning nothing.
    static bool Owns(const spades::PlayerInfo& player, const std::string& id) {
        return player.acquiredTables &&
               std::ranges::any_of(*player.acquiredTables, [&id](const auto& each) { return each.id == id; });
    }
};

TEST_F(TableStore, ListsTheVipTablesFirstThenTheCoinTablesAndNoBundleTable) {
    ASSERT_TRUE(TableMenu::ShowUI());
    Seconds(0.6);
    std::vector<std::string> titles;
    for (const auto& tile : TableMenu::Instance()->Tiles()) {
        titles.push_back(tile->Table().title);
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"Royal Court", "Emerald Club", "Red Velvet", "Gold Rush"}));
    // The catalogue gives this price as 25O0, with a letter O among the digits, so it is no number
    // and the tile says so instead of showing a price.
    EXPECT_EQ(Tile("Red Velvet")->Find<engine::Text>("priceText").Value(), "Error");
}

// Each way a purchase can go, from the balance to what the next start finds in the save.
TEST_F(TableStore, APurchaseTakesTheCoinsAndTheTableTogetherOrNeither) {
    struct Case {
        const char* name;
        std::int64_t coins;
        std::vector<const char*> answers;  // the popup buttons tapped, in turn
        const char* title;                 // of the popup the purchase button opens
        std::int64_t coinsAfter;
        bool owned;
    };
    const Case cases[] = {
        {"one coin short", 999, {"Yes"}, "Not enough coins!", 999, false},
        {"exactly enough", 1000, {"Yes"}, "Spend 1,000 coins?", 0, true},
        {"declined", 1000, {"No"}, "Spend 1,000 coins?", 1000, false},
        {"yes tapped twice", 5000, {"Yes", "Yes"}, "Spend 1,000 coins?", 4000, true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // The cases share one save, so the table bought in an earlier case has to go. This comes
        // before SetCoins because SetCoins writes the save, and the cleared list must be part of
        // that write.
        save->SavedPlayer.acquiredTables.reset();
        SetCoins(each.coins);
        const auto store = TableMenu::ShowUI();
        Seconds(0.6);
        const auto tile = Tile("Emerald Club");
        ASSERT_TRUE(tile);
        TapWhenStill(*tile, "purchaseButton");
        EXPECT_EQ(PopupTitle(), each.title);
        const auto popup = spades::PopupUI::Instance();
        ASSERT_TRUE(popup);
        TapWhenStill(*popup, each.answers.front());
        // A second answer lands while the popup slides out.
        for (std::size_t i = 1; i < each.answers.size() && popup; ++i) {
            // A plain Tap is used because TapWhenStill would first wait half a second, and the
            // popup could be gone by then. The reference turns false once the popup is destroyed,
            // which ends the loop and is checked again below. With 5,000 coins a second charge
            // would leave 3,000 instead of 4,000.
            Tap(*popup, each.answers[i]);
            Frames(1);
        }
        Seconds(0.6);
        EXPECT_FALSE(popup);
        EXPECT_EQ(spades::CoinManager::Instance()->playerCoins, each.coinsAfter);
        EXPECT_EQ(tile->IsOwned(), each.owned);
        // Nothing else is written before the next start: the purchase's own write must hold both.
        const spades::LocalDataManager& next = Reopen();
        EXPECT_EQ(next.Coins(), each.coinsAfter);
        EXPECT_EQ(Owns(next.SavedPlayer, "Table07"), each.owned);
        Tap(*store, "Close");
        Seconds(0.6);
    }
}

TEST_F(TableStore, AConfirmedPurchaseOfATableAlreadyOwnedChargesNothing) {
    SetCoins(3000);
    ASSERT_TRUE(TableMenu::ShowUI());
    Seconds(0.6);
    const auto tile = Tile("Emerald Club");
    // Calling the purchase directly passes over the popup, so the second call reaches a table that
    // is already owned. One charge takes 3,000 to 2,000; a second would leave 1,000 and might add
    // a second entry to the list.
    tile->PurchaseWithCoins();
    tile->PurchaseWithCoins();
    EXPECT_EQ(spades::CoinManager::Instance()->playerCoins, 2000);
    EXPECT_EQ(save->SavedPlayer.acquiredTables->size(), 1U);
}

TEST_F(TableStore, APriceThatReadsErrorOpensNoPopup) {
    // The balance is far above any price in the catalogue, so a lack of coins cannot be what
    // decides the outcome.
    SetCoins(100000);
    ASSERT_TRUE(TableMenu::ShowUI());
    Seconds(0.6);
    TapWhenStill(*Tile("Red Velvet"), "purchaseButton");
    EXPECT_FALSE(spades::PopupUI::Instance());
    EXPECT_EQ(spades::CoinManager::Instance()->playerCoins, 100000);
}

class TableCollection : public uitest::StoreScene {
protected:
    // Looks a row up by its own id. A saved table that the catalogue lacks has a row with an empty
    // id, so it cannot be found here under its saved name.
    engine::Ref<spades::TableSelectionElement> Row(const std::string& id) const {
        for (const auto& row : TableSelectionMenu::Instance()->Rows()) {
            if (row && row->Id() == id) {
                return row;
            }
        }
        return {};
    }
};

TEST_F(TableCollection, ListsVipBundleAndOwnedTablesNewestFirstWithTheBasicTableLast) {
    // Acquired tables are stored oldest first and listed in reverse: Table07, Table04, Missing
    // come out as the empty id, Table04, Table07, after the VIP and bundle tables.
    save->SavedPlayer.acquiredTables = {spades::TableInfo("Table07"), spades::TableInfo("Table04"),
                                        spades::TableInfo("Missing")};
    ASSERT_TRUE(TableSelectionMenu::ShowUI());
    Seconds(0.6);
    std::vector<std::string> ids;
    for (const auto& row : TableSelectionMenu::Instance()->Rows()) {
        ids.push_back(row->Id());
    }
    // The id the catalogue lacks still has its row, with no texts.
    EXPECT_EQ(ids, (std::vector<std::string>{"Table10", "Table15", "", "Table04", "Table07",
                                             "room1_Gameplay_Table"}));
}

TEST_F(TableCollection, TheBasicTableIsChosenWhenNoRowIsAndItsChoiceIsSavedAsNoTableAtClose) {
    save->SavedPlayer.acquiredTables = {spades::TableInfo("Table07")};
    // No row has this id, so the menu has to fall back to the basic table while the save keeps the
    // old value.
    save->SavedPlayer.selectedTable = "NoSuchTable";
    save->Save();
    const auto menu = TableSelectionMenu::ShowUI();
    Seconds(0.6);
    const auto basic = Row("room1_Gameplay_Table");
    ASSERT_TRUE(basic);
    EXPECT_EQ(basic->Find<engine::Text>("tableName").Value(), "\"OG Table\"");
    EXPECT_EQ(menu->Selected(), basic);
    EXPECT_EQ(save->SavedPlayer.selectedTable, "NoSuchTable") << "opening changes no choice";

    TapWhenStill(*Row("Table07"), "selectionButton");
    EXPECT_EQ(save->SavedPlayer.selectedTable, "Table07");
    // A separate AppPrefs on the same folder shows what is stored, not what the save object holds
    // in memory. A missing entry becomes an empty string, which fails the check as well.
    EXPECT_NE(spades::AppPrefs(folder, {}).GetString("savedPlayer").value_or("").find("NoSuchTable"),
              std::string::npos)
        << "nothing is written before Close";

    TapWhenStill(*basic, "selectionButton");
    // The basic table is saved as an empty id and not under its row id. Table07 was chosen just
    // before, so the empty value must come from this tap.
    EXPECT_EQ(save->SavedPlayer.selectedTable, "");
    Tap(*menu, "Close");
    Seconds(0.6);
    EXPECT_EQ(Reopen().SavedPlayer.selectedTable, "");
}

}  // namespace
