#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "ads/AdvertController.h"
#include "data/AppPrefs.h"
#include "data/LocalDataManager.h"
#include "economy/CoinManager.h"
#include "economy/LocationHandler.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "game/loop/GameSimulation.h"
#include "multiplayer/FakeTransport.h"
#include "multiplayer/MultiplayerDataController.h"
#include "support/FakeHttpClient.h"
#include "ui/PopupUI.h"
#include "ui/ScreenManager.h"
#include "ui/ShellScene.h"
#include "ui/leaderboards/LeaderboardsMenu.h"
#include "ui/menus/CreditsMenu.h"
#include "ui/menus/MainMenu.h"
#include "ui/menus/PushNotificationInfoUI.h"

namespace uitest {
namespace {

using spades::CreditsMenu;
using spades::MainMenu;

// The main menu of a second launch, over a save of its own.
class MenuScene : public ShellScene {
protected:
    void SetUp() override {
        ShellScene::SetUp();
        engine::Settings::SetInt(MainMenu::kFirstLaunchKey, 1);
        prefs = std::make_unique<spades::AppPrefs>(folder, spades::LogSink{});
        save = std::make_unique<spades::LocalDataManager>(*prefs, spades::LogSink{});
    }
    void TearDown() override {
        save.reset();
        prefs.reset();
        ShellScene::TearDown();
    }

    engine::Ref<MainMenu> OpenMenu() {
        auto menu = MainMenu::ShowUI();
        Seconds(1.5);
        return menu;
    }

    // The newest popup's title, or empty when no popup is open.
    static std::string PopupTitle() {
        const auto popup = spades::PopupUI::Instance();
        return popup ? popup->Find<engine::Text>("Title").Value() : std::string();
    }

    std::unique_ptr<spades::AppPrefs> prefs;
    std::unique_ptr<spades::LocalDataManager> save;
};

TEST_F(MenuScene, TheMenuSlidesItsPanelOutForSixTenthsOfASecondBeforeTheNextScreenJoins) {
    const auto menu = OpenMenu();
    const auto panel = menu->Find<engine::Group>("bottomPanel");
    EXPECT_EQ(panel.CanvasPosition().y, menu->Find<engine::Group>("bottomPanelEnter").CanvasPosition().y);
    EXPECT_EQ(menu->Find<engine::Group>(menu->Name()).Opacity(), 1);

    CreditsMenu::ShowUI();
    Seconds(0.55);
    EXPECT_EQ(spades::ScreenManager::Instance()->Screens().size(), 1u) << "the menu is still sliding out";
    Seconds(0.1);
    EXPECT_EQ(spades::ScreenManager::Instance()->Screens().size(), 2u);
    EXPECT_FALSE(menu->ActiveSelf());
    EXPECT_EQ(panel.CanvasPosition().y, menu->Find<engine::Group>("bottomPanelExit").CanvasPosition().y);
}

// On the first launch the push explainer is pushed while the menu is still sliding in: the end of the
// menu's slide must not bring the ticker back over it. Nor does the ticker run over a popup.
TEST_F(MenuScene, TheTickerRunsOnlyWhileTheMenuIsTheShownTopScreen) {
    engine::Settings::SetInt(MainMenu::kFirstLaunchKey, 0);
    const auto houseAd = engine::Templates::Instantiate<spades::AdvertController>(
        spades::AdvertController::kTemplate, nullptr,
        std::make_unique<spadestest::FakeHttpClient>(std::make_shared<spadestest::FakeHttpClient::Server>()),
        "http://127.0.0.1/site");
    ASSERT_TRUE(houseAd);
    const auto ticker = houseAd->Find<engine::Group>("TopTicker");
    OpenMenu();
    const auto explainer = spades::PushNotificationInfoUI::Instance();
    ASSERT_TRUE(explainer);
    EXPECT_FALSE(ticker.Visible()) << "over the first launch's explainer";

    Tap(*explainer, "Close");
    Seconds(1.5);
    EXPECT_TRUE(ticker.Visible()) << "back on the menu";
    const auto popup = spades::PopupUI::ShowUI(spades::PopupType::PopupOneButton);
    Frames(2);
    EXPECT_FALSE(ticker.Visible()) << "under a popup's dimming";
    engine::Scene::Destroy(popup);
    Frames(2);
    EXPECT_TRUE(ticker.Visible()) << "once the popup has gone";
    CreditsMenu::ShowUI();
    Seconds(1.5);
    EXPECT_FALSE(ticker.Visible()) << "over the credits";
}

// The stack opens a main menu when it starts and whenever a pop leaves it empty, a pop-all included.
TEST_F(MenuScene, TheStackAlwaysComesBackToAFreshMainMenu) {
    engine::Scene::Destroy(*spades::ScreenManager::Instance());
    engine::Scene::Create<spades::ScreenManager>(nullptr, [] { MainMenu::ShowUI(); });
    const auto screens = [] { return spades::ScreenManager::Instance()->Screens(); };
    Seconds(1.5);
    ASSERT_EQ(screens().size(), 1u);
    const auto first = MainMenu::Instance();
    EXPECT_EQ(screens()[0], engine::Ref<engine::Object>(first));

    CreditsMenu::ShowUI();
    Seconds(1.5);
    spades::ScreenManager::Instance()->RemoveScreen();
    Seconds(1.5);
    EXPECT_EQ(screens().size(), 1u);
    EXPECT_EQ(MainMenu::Instance(), first) << "closing a screen shows the menu under it again";

    spades::ScreenManager::Instance()->RemoveScreen();
    Seconds(1.5);
    ASSERT_EQ(screens().size(), 1u);
    EXPECT_FALSE(first);
    const auto second = MainMenu::Instance();
    EXPECT_EQ(screens()[0], engine::Ref<engine::Object>(second));

    CreditsMenu::ShowUI();
    Seconds(1.5);
    spades::ScreenManager::Instance()->RemoveAllScreen();
    Seconds(1.5);
    ASSERT_EQ(screens().size(), 1u);
    EXPECT_FALSE(second);
    EXPECT_TRUE(MainMenu::Instance());
    EXPECT_FALSE(CreditsMenu::Instance());
}

// The menu takes no input from the moment it begins to slide out, so a double tap opens one screen.
TEST_F(MenuScene, ADoubleTapOnAButtonOpensOneScreen) {
    const auto menu = OpenMenu();
    Tap(*menu, "Credits");
    Tap(*menu, "Credits");
    Seconds(1.5);
    EXPECT_EQ(spades::ScreenManager::Instance()->Screens().size(), 2u);
}

// A start that finds a game at the table, as a location's play button can, leaves that game as it stands
// rather than dealing it again under its running loop.
TEST_F(MenuScene, AStartWhileAGameIsAtTheTableLeavesThatGameAsItIs) {
    std::filesystem::create_directory_symlink(std::filesystem::path(SPADES_RESOURCES) / "Prefabs" / "Game",
                                              folder / "Prefabs" / "Game");
    const auto menu = OpenMenu();
    menu->StartGame();
    Seconds(2);
    const auto game = spades::GameSimulation::Instance();
    ASSERT_TRUE(game);
    const spades::IRuleBook* rules = &game->RuleBook();
    const std::function<void()> starts[] = {[&menu] { menu->StartLocationGame(); },
                                            [&menu] { menu->StartGame(); }, &MainMenu::StartMultiplayerGame};
    for (const auto& start : starts) {
        start();
        Seconds(0.5);
        EXPECT_EQ(spades::GameSimulation::Instance(), game);
        EXPECT_EQ(&game->RuleBook(), rules) << "the game was dealt again";
    }
    EXPECT_FALSE(spades::LocationHandler::IsPlayingLocation);
}

// An online game ends with the controller still marked online and its search time kept; the next menu
// and the next plain or location game leave both behind.
TEST_F(MenuScene, AGameStartedAfterAnOnlineGameIsPlayedOffline) {
    std::filesystem::create_directory_symlink(std::filesystem::path(SPADES_RESOURCES) / "Prefabs" / "Game",
                                              folder / "Prefabs" / "Game");
    const auto transport = engine::Scene::Create<spades::testing::FakeTransport>(nullptr);
    const auto online = engine::Scene::Create<spades::MultiplayerDataController>(nullptr, *transport);
    spades::MultiplayerDataController::MatchMakingTimeTaken = 42;
    const auto menu = OpenMenu();
    EXPECT_EQ(spades::MultiplayerDataController::MatchMakingTimeTaken, 0);
    const struct {
        const char* start;
        void (MainMenu::*action)();
    } starts[] = {{"plain", &MainMenu::StartGame}, {"location", &MainMenu::StartLocationGame}};
    for (const auto& each : starts) {
        online->IsMultiplayer = true;
        (menu.Get()->*each.action)();
        Seconds(2);
        const auto game = spades::GameSimulation::Instance();
        ASSERT_TRUE(game) << each.start;
        EXPECT_FALSE(online->IsMultiplayer) << each.start;
        EXPECT_FALSE(game->IsMultiplayer()) << each.start;
        engine::Scene::Destroy(game);
        Frames(1);
    }
}

// The menu shows the saved count when it opens and hands its label to the wallet for every change.
TEST_F(MenuScene, TheCoinCountFollowsTheWallet) {
    save->SetCoins(2500);
    const auto wallet = engine::Scene::Create<spades::CoinManager>(nullptr);
    const auto menu = OpenMenu();
    const auto coins = menu->Find<engine::Text>("Coins");
    EXPECT_EQ(coins.Value(), "2,500");
    wallet->CreditCoins(1000);
    EXPECT_EQ(coins.Value(), "3,500");
    wallet->DebitCoins(3000);
    EXPECT_EQ(coins.Value(), "500");
}

TEST_F(MenuScene, JoinWakesUpAtSixCharactersAndStaysAwake) {
    const auto menu = OpenMenu();
    const auto join = menu->Find<engine::Button>("Join");
    const struct {
        const char* code;
        bool interactable;
    } edits[] = {{"", false}, {"12345", false}, {"123456", true}, {"1234", true}, {"", true}};
    for (const auto& edit : edits) {
        menu->OnCodeInputEnter(edit.code);
        EXPECT_EQ(join.Interactable(), edit.interactable) << "after \"" << edit.code << "\"";
    }
}

// What a tap opens for a registered and a signed-out player.
TEST_F(MenuScene, ButtonsAskASignedOutPlayerToLogInAndLetARegisteredOneThrough) {
    constexpr auto kCoinsForTheRoad = "COINS FOR THE ROAD?";
    const struct {
        bool registered;
        const char* button;
        const char* popup;
    } cases[] = {
        {true, "Register", "ALERT"},
        {true, "Multiplayer", kCoinsForTheRoad},
        {false, "Multiplayer", MainMenu::kLoginTitle.own.data()},
        {true, "Invite", kCoinsForTheRoad},
        {false, "Invite", MainMenu::kLoginTitle.own.data()},
        {true, "SinglePlayer", ""},
        {false, "SinglePlayer", ""},
    };
    save->HouseTargetScore = 500;
    save->Bags = false;
    const auto menu = OpenMenu();
    for (const auto& each : cases) {
        SCOPED_TRACE(std::string(each.button) + (each.registered ? ", registered" : ", signed out"));
        save->SavedPlayer.isRegistered = each.registered;
        static_cast<spades::UIBase&>(*menu).OnButtonPressed(std::string_view(each.button));
        Frames(1);
        EXPECT_EQ(PopupTitle(), each.popup);
        if (const auto popup = spades::PopupUI::Instance()) {
            static_cast<spades::UIBase&>(*popup).OnButtonPressed(std::string_view("No"));
            Seconds(0.6);
        }
        // Past the coin game of videos, a registered player's online game opens its lobby over the menu.
        const auto manager = spades::ScreenManager::Instance();
        ASSERT_TRUE(manager);
        if (each.popup == std::string_view(kCoinsForTheRoad)) {
            Seconds(0.6);  // the menu slides out before the lobby joins the stack
            ASSERT_EQ(manager->Screens().size(), 2u) << "the lobby opens";
            manager->RemoveScreen();
            Seconds(1.5);
        }
    }
    save->SavedPlayer.isRegistered = false;
    static_cast<spades::UIBase&>(*menu).OnButtonPressed(std::string_view("Register"));
    Frames(1);
    EXPECT_EQ(PopupTitle(), "");
    EXPECT_TRUE(spades::LeaderboardsMenu::Instance())
        << "a player who hasn't registered is shown the full boards";
}

// With the screen's own times: 4 s of rest, 5 s of scrolling, 4 s at the end, half a second of fade,
// half a second at the top, and round again. Scaled time: nothing moves while the game's time stops.
TEST_F(MenuScene, TheCreditsScrollRestFadeAndStartOverOnScaledTime) {
    const auto credits = CreditsMenu::ShowUI();
    const auto text = credits->Find<engine::Text>("creditsText");
    const struct {
        double at;
        float position;
        bool moving;
        float opacity;
    } marks[] = {
        {3.9, 1, false, 1},     {6.5, 0.5f, true, 1}, {9.2, 0, true, 1},   {12.9, 0, true, 1},
        {13.25, 0, true, 0.5f}, {13.7, 1, false, 0},  {14.2, 1, false, 1}, {18.5, 0.9f, true, 1},
    };
    double now = 0;
    for (const auto& mark : marks) {
        Seconds(mark.at - now);
        now = mark.at;
        EXPECT_NEAR(credits->Position(), mark.position, 0.03) << "at " << mark.at << " s";
        EXPECT_EQ(credits->CanMove(), mark.moving) << "at " << mark.at << " s";
        EXPECT_NEAR(text.Opacity(), mark.opacity, 0.15) << "at " << mark.at << " s";
    }
    engine::Time::SetScale(0);
    const float held = credits->Position();
    Seconds(3);
    EXPECT_EQ(credits->Position(), held);
    engine::Time::SetScale(1);
}

// The viewer switches the credits off under it, which cuts their pause short; they start over.
TEST_F(MenuScene, TheCreditsStartOverWhenThePauseTheViewerCutShortCannotGoOn) {
    const auto credits = CreditsMenu::ShowUI();
    Seconds(2);
    for (int tap = 0; tap < CreditsMenu::kTapsToOpenViewer; ++tap) {
        static_cast<spades::UIBase&>(*credits).OnButtonPressed(std::string_view("AppVersion"));
    }
    Seconds(1.5);
    ASSERT_FALSE(credits->ActiveSelf()) << "the viewer lies over the credits";
    spades::ScreenManager::Instance()->RemoveScreen();
    Seconds(1);
    ASSERT_TRUE(credits->ActiveSelf());
    EXPECT_EQ(credits->Position(), 1);
    Seconds(credits->waitTime + 1);
    EXPECT_TRUE(credits->CanMove());
    EXPECT_LT(credits->Position(), 1);
}

}  // namespace
}  // namespace uitest
