// The chat phrases' shop and the table's picker: what each lists, the choice of the picker's phrases, the
// purchase of a phrase, and a phrase sent from the picker to the seat's bubble.

#include <vector>

#include <gtest/gtest.h>

#include "engine/Templates.h"
#include "game/table/GameChatEmoticonsHandler.h"
#include "ui/ScreenManager.h"
#include "ui/chat/ChatScene.h"

namespace {

using spades::SmackTalk;
using Mode = SmackTalk::DisplayMode;

class Phrases : public uitest::ChatScene {};

// A free phrase is the player's without buying it; a priced one until bought shows its price.
TEST_F(Phrases, TheShopListsEveryPhraseWithItsToggleOrItsPrice) {
    save->SavedPlayer.smackTalkMessages = std::vector<std::int32_t>{20};
    const auto shop = SmackTalk::ShowUI(Mode::All);
    Seconds(0.6);
    EXPECT_EQ(Listed(*shop), (std::vector<int>{4, 12, 0, 20, 2})) << "the catalogue's order";
    const struct {
        int id;
        bool available;
        bool on;
    } rows[] = {{4, true, true}, {12, false, false}, {0, true, true}, {20, true, false}, {2, true, true}};
    for (const auto& each : rows) {
        const auto& row = Row(*shop, each.id);
        EXPECT_EQ(row.Available(), each.available) << each.id;
        EXPECT_EQ(row.Find<engine::Group>("toggle").Visible(), each.available) << each.id;
        EXPECT_EQ(row.Find<engine::Group>("purchasable").Visible(), !each.available) << each.id;
        EXPECT_EQ(row.ToggleOn(), each.on) << each.id;
    }
    EXPECT_EQ(Row(*shop, 12).Find<engine::Text>("priceText").Value(), "250");
    EXPECT_EQ(Row(*shop, 12).Find<engine::Text>("purchasableText").Value(), "You set us? Bold.");
}

// The picker lists the chosen phrases in the catalogue's order; an id the catalogue lacks stays chosen
// but is never listed.
TEST_F(Phrases, SwitchesInTheShopChooseThePickersPhrasesAndCloseSavesThem) {
    save->SelectedSmackTalkMessages = {2, 99, 0, 4};
    const auto shop = SmackTalk::ShowUI(Mode::All);
    Seconds(0.6);
    TapWhenStill(Row(*shop, 4), "toggle");
    EXPECT_EQ(save->SelectedSmackTalkMessages, (std::vector<std::int32_t>{2, 99, 0}));
    Draw();
    shop->Find<engine::ScrollView>("itemList").SetNormalizedPosition(0);
    TapWhenStill(*shop, "Close");
    Seconds(0.6);
    EXPECT_FALSE(SmackTalk::Instance());
    EXPECT_EQ(Reopen().SelectedSmackTalkMessages, (std::vector<std::int32_t>{2, 99, 0}));

    const auto picker = SmackTalk::ShowUI(Mode::Selected);
    Seconds(0.6);
    EXPECT_EQ(Listed(*picker), (std::vector<int>{0, 2}));
    for (const auto& screen : spades::ScreenManager::Instance()->Screens()) {
        EXPECT_NE(screen.Get(), picker.Get()) << "the picker keeps off the screen stack";
    }
}

TEST_F(Phrases, ABoughtPhraseIsOwnedInTheDebitsWriteAndStaysOutOfThePickerUntilSwitchedOn) {
    SetCoins(249);
    const auto shop = SmackTalk::ShowUI(Mode::All);
    Seconds(0.6);
    TapWhenStill(Row(*shop, 12), "purchaseButton");
    EXPECT_EQ(PopupTitle(), "Not enough coins!");
    TapWhenStill(*spades::PopupUI::Instance(), "Yes");
    Seconds(0.6);

    SetCoins(250);
    TapWhenStill(Row(*shop, 12), "purchaseButton");
    EXPECT_EQ(PopupTitle(), "Spend 250 coins?");
    TapWhenStill(*spades::PopupUI::Instance(), "Yes");
    Seconds(0.6);
    EXPECT_TRUE(Row(*shop, 12).Available());
    EXPECT_FALSE(Row(*shop, 12).ToggleOn());
    const spades::LocalDataManager& next = Reopen();
    EXPECT_EQ(next.Coins(), 0);
    EXPECT_EQ(next.SavedPlayer.smackTalkMessages, std::vector<std::int32_t>{12});
    EXPECT_EQ(next.SelectedSmackTalkMessages, (std::vector<std::int32_t>{0, 1, 2, 3, 4}));
}

// The player's phrase shows at seat 0 for three seconds, and the chat button stays away meanwhile.
TEST_F(Phrases, APhraseFromThePickerShowsInThePlayersBubbleForThreeSeconds) {
    const auto chat = engine::Templates::Instantiate<spades::GameChatEmoticonsHandler>(
        spades::GameChatEmoticonsHandler::kTemplate, nullptr);
    const auto picker = SmackTalk::ShowUI(Mode::Selected);
    Seconds(0.6);
    TapWhenStill(Row(*picker, 2), "Phrase2");
    EXPECT_FALSE(SmackTalk::Instance()) << "the picker closes at once";
    ASSERT_TRUE(chat->Bubble(0)->Shown());
    EXPECT_EQ(chat->Bubble(0)->Message().message, "Well played, partner.");
    EXPECT_FALSE(chat->ChatButtonShown());
    Seconds(3.1);
    EXPECT_FALSE(chat->Bubble(0)->Shown());

    chat->ShowMessage(3, 99);
    Frames(1);
    EXPECT_FALSE(chat->Bubble(3)->Shown()) << "an id the catalogue lacks shows nothing";
}

// A long phrase makes its bubble taller; a short one keeps the bubble's own height.
TEST_F(Phrases, ALongPhraseMakesItsBubbleTaller) {
    const auto chat = engine::Templates::Instantiate<spades::GameChatEmoticonsHandler>(
        spades::GameChatEmoticonsHandler::kTemplate, nullptr);
    ASSERT_TRUE(catalogue->Read(
        "<root><Valkrin><SmackChatMessages><Message><ChatID>1</ChatID><Name>Hi</Name></Message>"
        "<Message><ChatID>2</ChatID><Name>Is it hot in here, or is it my hand? Count your books and "
        "weep, partner, the house always wins.</Name></Message></SmackChatMessages></Valkrin></root>"));
    chat->ShowMessage(1, 1);
    chat->ShowMessage(3, 2);
    Frames(2);
    Draw();
    EXPECT_EQ(chat->Bubble(1)->Height(), 96);
    EXPECT_GT(chat->Bubble(3)->Height(), 96);
}

}  // namespace
