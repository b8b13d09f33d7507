#pragma once
// The shell's headless scene with a save behind it and the economy's services over a small catalogue of
// the test's own: the wallet, the table grant, the tables and the cosmetics built into the game.

#include <QQuickWindow>
#include <memory>
#include <string>

#include "economy/CoinManager.h"
#include "economy/DecksManager.h"
#include "economy/PurchaseHandler.h"
#include "economy/TableManager.h"
#include "engine/Handles.h"
#include "engine/Scene.h"
#include "support/FakeHttpClient.h"
#include "ui/PopupUI.h"
#include "ui/options/SavedMenuScene.h"

namespace uitest {

// One table of each kind the store and the collection tell apart.
constexpr auto kCatalogue = R"(<Valkrin><StoreTableList>
  <Table><Filename>Table10</Filename><Name>Royal Court</Name><IsVIP>True</IsVIP></Table>
  <Table><Filename>Table15</Filename><Name>Jazz Club</Name><Bundle>NightOwlPack</Bundle></Table>
  <Table><Filename>Table07</Filename><Name>Emerald Club</Name><Coins>1000</Coins></Table>
  <Table><Filename>Table02</Filename><Name>Red Velvet</Name><Coins>25O0</Coins></Table>
  <Table><Filename>Table04</Filename><Name>Gold Rush</Name><Coins>5000</Coins><Rotate>True</Rotate><speed>0.5</speed></Table>
</StoreTableList></Valkrin>)";

class StoreScene : public SavedMenuScene {
protected:
    void SetUp() override {
        SavedMenuScene::SetUp();
        auto http = [this] { return std::make_unique<spadestest::FakeHttpClient>(server); };
        engine::Scene::Create<spades::CoinManager>(nullptr);
        engine::Scene::Create<spades::PurchaseHandler>(nullptr);
        engine::Scene::Create<spades::TableManager>(nullptr, http(), "http://127.0.0.1:1/tables",
                                                    spades::BuildPlatform{});
        engine::Scene::Create<spades::DecksManager>(nullptr, http(), "http://127.0.0.1:1/decks");
        Frames(1);
        spades::TableManager::Instance()->LoadData(kCatalogue);
    }

    // Lays out the lists and draws the screen, as a shown frame would, so that a tap finds the rows where
    // the player sees them.
    void Draw() const { runtime->Window()->grabWindow(); }

    // A tap on the named part of a row or popup once everything is laid out and still.
    void TapWhenStill(const engine::Object& object, const std::string& part) const {
        Seconds(0.5);
        Draw();
        Tap(object, part);
        Frames(2);
    }

    void SetCoins(std::int64_t coins) {
        save->SetCoins(coins);
        save->Save();
        spades::CoinManager::Instance()->SetCoinAmount(coins, false);
    }

    // The text of the open popup's title; empty when none is open.
    static std::string PopupTitle() {
        const auto popup = spades::PopupUI::Instance();
        return popup ? popup->Find<engine::Text>("Title").Value() : std::string();
    }

    std::shared_ptr<spadestest::FakeHttpClient::Server> server =
        std::make_shared<spadestest::FakeHttpClient::Server>();
};

}  // namespace uitest
