// The router's keys for a player without an account, and the keys that name nothing.

#include <string>

#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "ui/PopupUI.h"
#include "ui/ScreenManager.h"
#include "ui/ShellScene.h"
#include "ui/leaderboards/LeaderboardNonRegistered.h"
#include "ui/leaderboards/LeaderboardsMenu.h"
#include "ui/news/DeepLinkHandler.h"
#include "ui/store/StoreMenu.h"

namespace {

using spades::DeepLinkHandler;

class Router : public uitest::ShellScene {};

// Without an account the weekly board still opens, but as the non-registered screen instead of the
// full menu.
TEST_F(Router, WithoutAnAccountTheProfileAsksToRegisterAndTheBoardsShowTheLeadersOnly) {
    EXPECT_TRUE(DeepLinkHandler::Route("settings.profile"));
    ASSERT_TRUE(spades::PopupUI::Instance());
    EXPECT_EQ(spades::PopupUI::Instance()->Find<engine::Text>("Title").Value(),
              DeepLinkHandler::kRegisterTitle.Text());
    // The register popup is taken down at once, so the next route runs without it still up.
    spades::PopupUI::Instance()->DestroyImmediate();
    EXPECT_TRUE(DeepLinkHandler::Route("leaders.weekly"));
    EXPECT_TRUE(spades::LeaderboardNonRegistered::Instance());
    EXPECT_FALSE(spades::LeaderboardsMenu::Instance());
}

TEST_F(Router, OnlyWholeKeysRouteAndTheyAreTakenInAnyCaseOneFrameLater) {
    // These keys lie close to real ones: a leading blank, a longer word, a dot with nothing or an
    // unknown part after it. A router that trimmed or matched by prefix would accept some of them.
    for (const char* key : {" store", "storefront", "store.", "store.nothing", "settings.nothing", "leadersx",
                            "viproom.x", ""}) {
        EXPECT_FALSE(DeepLinkHandler::Route(key)) << "'" << key << "'";
    }
    const auto router = engine::Scene::Create<DeepLinkHandler>(nullptr);
    // The handler takes the key now but opens the store on a later frame, so the check before
    // Frames must still find no store.
    router->HandleDeepLink("StOrE");
    EXPECT_FALSE(spades::StoreMenu::Instance()) << "routed at once";
    Frames(2);
    EXPECT_TRUE(spades::StoreMenu::Instance());
}

}  // namespace
