// The profile screen over a save holder of its own: what closing writes into the record, the avatar
// steps over the catalogue, and the coin purchase of the hand order.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "data/AppPrefs.h"
#include "data/LocalDataManager.h"
#include "economy/CoinManager.h"
#include "economy/DecksManager.h"
#include "engine/Scene.h"
#include "services/PlayerDataController.h"
#include "support/FakeHttpClient.h"
#include "ui/PopupUI.h"
#include "ui/ScreenManager.h"
#include "ui/ShellScene.h"
#include "ui/UIBase.h"
#include "ui/profile/ProfileMenu.h"
#include "ui/store/AvatarsUI.h"

namespace {

using spades::ProfileMenu;

// Holds the save that the profile screen works on. The save is built over the preferences, so
// prefs is made first and released last.
class ProfileScreen : public uitest::ShellScene {
protected:
    void SetUp() override {
        ShellScene::SetUp();
        prefs = std::make_unique<spades::AppPrefs>(folder, spades::LogSink{});
        save = std::make_unique<spades::LocalDataManager>(*prefs, spades::LogSink{});
        save->SavedPlayer.displayName = "Ann";
        save->SavedPlayer.isRegistered = true;
        // The built-in catalogue: no document answers.
        engine::Scene::Create<spades::DecksManager>(
            nullptr,
            std::make_unique<spadestest::FakeHttpClient>(
                std::make_shared<spadestest::FakeHttpClient::Server>()),
            "http://content.test/decks.xml");
    }
    // The scene goes first, while the save its screens work with still exists, and the save goes
    // before the preferences it was built over.
    void TearDown() override {
        ShellScene::TearDown();
        save.reset();
        prefs.reset();
    }

    engine::Ref<ProfileMenu> Open() {
        auto menu = ProfileMenu::ShowUI();
        Frames(2);
        return menu;
    }
    static void Type(const ProfileMenu& menu, const char* field, const std::string& text) {
        menu.Find<engine::InputField>(field).SetText(text);
    }
    // Gives an empty text when no popup is open, so a missing popup fails as a wrong title instead
    // of a null access.
    static std::string PopupTitle() {
        const auto popup = spades::PopupUI::Instance();
        return popup ? popup->Find<engine::Text>("Title").Value() : std::string();
    }

    std::unique_ptr<spades::AppPrefs> prefs;
    std::unique_ptr<spades::LocalDataManager> save;
};

TEST_F(ProfileScreen, SavingTakesOnlyTrimmedNonBlankTextsAndAValidEmailForARecordWithout) {
    const struct {
        const char* what;
        const char* recordName;
        const char* recordEmail;
        const char* typedName;
        const char* typedEmail;
        const char* name;  // the record's afterwards
        const char* email;
    } cases[] = {
        {"a record never named keeps it", "Enter your name", "", "  ", "", "Enter your name", ""},
        {"trimmed texts", "Ann", "", "  Annie ", " ann@example.com ", "Annie", "ann@example.com"},
        {"an invalid address is dropped", "Ann", "", "", "ann@", "Ann", ""},
        {"a record's address stays", "Ann", "old@example.com", "Ann", "new@example.com", "Ann",
         "old@example.com"},
    };
    // The cases share one save, so the name and address are set before the screen opens and fills
    // its fields from them.
    for (const auto& each : cases) {
        save->SavedPlayer.displayName = each.recordName;
        save->SavedPlayer.email = each.recordEmail;
        const auto menu = Open();
        // The stored placeholder is not a name, so the field opens empty. Typing blanks then
        // leaves the placeholder in the record instead of an empty name.
        if (std::string(each.recordName) == spades::LocalDataManager::kNoName) {
            EXPECT_EQ(menu->Find<engine::InputField>("nameInput").Value(), "") << each.what;
        }
        EXPECT_EQ(menu->Find<engine::Group>("emailInput").Visible(), std::string(each.recordEmail).empty())
            << each.what << ": the field takes an address only while the record has none";
        Type(*menu, "nameInput", each.typedName);
        Type(*menu, "emailInput", each.typedEmail);
        // Saving is called by itself, without closing, so the record is compared while the screen
        // is still open.
        menu->SaveChanges();
        EXPECT_EQ(save->SavedPlayer.displayName, each.name) << each.what;
        EXPECT_EQ(save->SavedPlayer.email, each.email) << each.what;
        // The screen is destroyed and a frame run, so the next case opens a new one over its own
        // record.
        engine::Scene::Destroy(*menu);
        Frames(1);
    }
}

TEST_F(ProfileScreen, StepsRoundTheAvatarsOverThoseThatCostVideosAndArentOwned) {
    // Avatars 15, 17, 19 and 21 cost rewarded videos; ids run from 0 to 28.
    const struct {
        // From 14 a step up meets 15, which costs videos, and goes on to 16; with 15 owned it
        // stops there. Past the ends it goes round: 28 up gives 0, and 0 down gives 28.
        int from;
        int dir;
        std::vector<std::int32_t> owned;
        int to;
    } cases[] = {
        {14, 1, {}, 16}, {16, -1, {}, 14}, {14, 1, {15}, 15},
        {20, 1, {}, 22}, {28, 1, {}, 0},   {0, -1, {}, 28},
    };
    for (const auto& each : cases) {
        // The record is set before opening, because the screen takes its starting avatar and the
        // owned ones from it.
        save->SavedPlayer.avatarIndex = each.from;
        save->SavedPlayer.avatars = each.owned;
        const auto menu = Open();
        menu->OnLeftRightAvatarPressed(each.dir);
        EXPECT_EQ(menu->CurrentAvatarIndex(), each.to) << "from " << each.from << " by " << each.dir;
        engine::Scene::Destroy(*menu);
        Frames(1);
    }
}

TEST_F(ProfileScreen, TheHandOrderCostsFiveThousandCoinsAndIsRefusedBelow) {
    const auto wallet = engine::Scene::Create<spades::CoinManager>(nullptr);
    // The refused amount must come first. The save is shared by both passes, and after the
    // purchase at 5000 the hand order would already be owned. 4999 is one coin short and 5000 is
    // exactly enough, which ends at 0.
    for (const int coins : {4999, 5000}) {
        wallet->SetCoinAmount(coins, false);
        const auto menu = Open();
        // The press is delivered by the button's name through the base class, without a tap on the
        // screen.
        static_cast<spades::UIBase&>(*menu).OnButtonPressed(std::string_view("UnlockHandOrder"));
        Frames(1);
        const bool enough = coins >= ProfileMenu::kHandOrderPrice;
        EXPECT_EQ(PopupTitle(), (enough ? ProfileMenu::kSpendTitle : ProfileMenu::kNotEnoughTitle).Text())
            << coins;
        // Yes is pressed on the refusal as well, which must then neither take coins nor unlock
        // anything.
        static_cast<spades::UIBase&>(*spades::PopupUI::Instance()).OnButtonPressed(std::string_view("Yes"));
        Seconds(1);
        EXPECT_EQ(wallet->playerCoins, enough ? 0 : coins) << coins;
        EXPECT_EQ(save->HandOrderPurchased, enough) << coins;
        EXPECT_EQ(menu->Find<engine::Group>("handOrder").Visible(), enough) << coins;
        EXPECT_EQ(menu->Find<engine::Group>("UnlockHandOrder").Visible(), !enough) << coins;
        // What the file holds, as a restart right after the purchase would find it.
        spades::AppPrefs file(folder, spades::LogSink{});
        EXPECT_EQ(file.GetInt("HandOrder"), enough ? 1 : 0) << coins << ": the coins never go without it";
        engine::Scene::Destroy(*menu);
        Frames(1);
    }
}

TEST_F(ProfileScreen, ARecordReportedWhileOpenRefillsTheFormAndNoneReachesItOnceClosed) {
    auto& reported = spades::PlayerDataController::UpdatePlayerInfoEvent;
    // The event is shared, so listeners are counted against the number found before opening and
    // not against zero.
    const int before = reported.Count();
    const auto menu = Open();
    ASSERT_EQ(reported.Count(), before + 1) << "the open screen listens";
    spades::PlayerInfo record;
    record.displayName = "Bea";
    record.email = "bea@example.com";
    record.location = "Leeds";
    record.phoneNumber = "0113";
    record.avatarIndex = 4;
    // The report reaches the open screen through the event alone; the test never hands the record
    // to the menu.
    reported.Raise(false, record);
    for (const auto& [field, text] :
         {std::pair{"nameInput", "Bea"}, std::pair{"emailInput", "bea@example.com"},
          std::pair{"locationInput", "Leeds"}, std::pair{"numberInput", "0113"}}) {
        EXPECT_EQ(menu->Find<engine::InputField>(field).Value(), text) << field;
    }
    EXPECT_EQ(menu->CurrentAvatarIndex(), 4);
    EXPECT_EQ(save->SavedPlayer.displayName, "Ann") << "the report fills the form, not the saved record";
    engine::Scene::Destroy(*menu);
    Frames(1);
    EXPECT_EQ(reported.Count(), before) << "the closed screen stops listening";
    // Nothing is compared after this raise. It is there to show that an event sent after closing
    // does not run into the destroyed screen.
    reported.Raise(false, record);
}

// The store is offered once a visit: a player who leaves it without buying comes back to a profile he
// can close, which then drops the lapsed picture.
TEST_F(ProfileScreen, ASocialPictureWhoseMonthIsOverOffersTheAvatarStoreOnceAVisit) {
    save->SavedPlayer.usesSocialAvatar = true;
    // An expiry of 1 lies far in the past, so the month counts as over from the start.
    save->SavedPlayer.socialAvatarExpiryDate = 1;
    // Looks through the whole screen stack and not just its top, so a second store opened over the
    // first would be counted.
    const auto stores = [] {
        int count = 0;
        for (const auto& screen : spades::ScreenManager::Instance()->Screens()) {
            count += dynamic_cast<spades::AvatarsUI*>(screen.Get()) != nullptr ? 1 : 0;
        }
        return count;
    };
    const auto menu = Open();
    Seconds(2);
    EXPECT_EQ(stores(), 1) << "one store above the profile, however often the switch is set from the record";
    // The switch already reads off while the record still says the picture is used. The record
    // changes when the profile closes, as the last check shows.
    EXPECT_FALSE(menu->Find<engine::Toggle>("socialAvatarToggle").IsOn());
    static_cast<spades::UIBase&>(*spades::AvatarsUI::Instance()).OnButtonPressed(std::string_view("Close"));
    Seconds(2);
    EXPECT_EQ(stores(), 0) << "back from the store, the profile stays on top";
    static_cast<spades::UIBase&>(*menu).OnButtonPressed(std::string_view("Close"));
    Seconds(2);
    EXPECT_FALSE(save->SavedPlayer.usesSocialAvatar);
}

}  // namespace
