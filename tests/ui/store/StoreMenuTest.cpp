/*
 * Taps the store hub's buttons one after another with the network reported as down, and checks for
 * each whether its screen opened and whether the offline popup showed. One hub serves the whole
 * table of cases, so each round clears away the screen or popup it caused before the next button
 * is tapped. Whether a screen opened is asked through a callback, because the answer has to be
 * read after the tap and not when the table is built.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/DeviceReports.h"
#include "platform/Reachability.h"
#include "ui/OfflineManager.h"
#include "ui/ScreenManager.h"
#include "ui/store/AvatarsUI.h"
#include "ui/store/Decks.h"
#include "ui/store/FramesUI.h"
#include "ui/store/NameplatesUI.h"
#include "ui/store/StoreMenu.h"
#include "ui/store/StoreScene.h"
#include "ui/store/TableMenu.h"

namespace {

class StoreHub : public uitest::StoreScene {};

// Offline, the shops that need the network say so and open nothing; the others open as usual.
TEST_F(StoreHub, OfflineOnlyTheShopsThatNeedNoNetworkOpen) {
    engine::Scene::Create<spades::OfflineManager>(
        nullptr, platform::MakeInterfaceReachability("http://127.0.0.1:8080"));
    engine::DeviceReports::ReportNetwork(false);
    struct Case {
        const char* button;
        std::function<bool()> opened;
        bool opens;
    };
    // Bank and MoreGames look up no screen here: their callbacks give a fixed false, so it is the
    // popup check that tests them.
    const Case cases[] = {
        {"Tables", [] { return static_cast<bool>(spades::TableMenu::Instance()); }, true},
        {"Decks", [] { return static_cast<bool>(spades::Decks::Instance()); }, true},
        {"Frames", [] { return static_cast<bool>(spades::FramesUI::Instance()); }, true},
        {"Nameplates", [] { return static_cast<bool>(spades::NameplatesUI::Instance()); }, true},
        {"Avatars", [] { return static_cast<bool>(spades::AvatarsUI::Instance()); }, false},
        {"Bank", [] { return false; }, false},
        {"MoreGames", [] { return false; }, false},
    };
    const auto hub = spades::StoreMenu::ShowUI();
    for (const Case& each : cases) {
        SCOPED_TRACE(each.button);
        TapWhenStill(*hub, each.button);
        Seconds(0.6);
        EXPECT_EQ(each.opened(), each.opens);
        // This checks both directions: a blocked shop must show the offline title, and a shop that
        // opens must not.
        EXPECT_EQ(PopupTitle() == spades::OfflineManager::kOfflineTitle.Text(), !each.opens);
        if (each.opens) {
            spades::ScreenManager::Instance()->RemoveScreen();
        }
        if (const auto popup = spades::PopupUI::Instance()) {
            TapWhenStill(*popup, "Yes");
        }
        Seconds(0.6);
    }
}

}  // namespace
