#pragma once
// The shell's scene with what the locations, the bank and the goals stand on: a save over a preference
// file of the test's own, the wallet, the goals, the table catalogue as packaged, the locations service
// with no server, and the local ad service.

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "ads/AdController.h"
#include "ads/AdManager.h"
#include "ads/RewardedVideoAd.h"
#include "data/AppPrefs.h"
#include "data/LocalDataManager.h"
#include "economy/CoinManager.h"
#include "economy/GoalHandler.h"
#include "economy/LocationHandler.h"
#include "economy/PurchaseHandler.h"
#include "economy/TableManager.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "support/FakeHttpClient.h"
#include "ui/PopupUI.h"
#include "ui/ShellScene.h"
#include "ui/locations/LocationBackgroundHandler.h"

namespace uitest {

class PlacesScene : public ShellScene {
protected:
    void SetUp() override {
        ShellScene::SetUp();
        prefs = std::make_unique<spades::AppPrefs>(folder, spades::LogSink{});
        save = std::make_unique<spades::LocalDataManager>(*prefs, spades::LogSink{});
        engine::Scene::Create<spades::GoalHandler>(nullptr, prefs.get());
        engine::Scene::Create<spades::CoinManager>(nullptr);
        engine::Scene::Create<spades::PurchaseHandler>(nullptr);
        const auto tables = engine::Scene::Create<spades::TableManager>(nullptr, Client(), "",
                                                                        spades::BuildPlatform::Android);
        tables->LoadData(Packaged(spades::TableManager::kPackagedCopy));
        locations = engine::Scene::Create<spades::LocationHandler>(nullptr, Client(), "", prefs.get());
        engine::Scene::Create<spades::LocationBackgroundHandler>(nullptr);
        engine::Scene::Create<spades::AdController>(nullptr);
        ads = engine::Scene::Create<spades::AdManager>(nullptr);
        spades::LocationHandler::LocationInProgress = spades::LocationHandler::kNoLocation;
        Frames(2);
    }
    void TearDown() override {
        engine::Scene::Clear();
        save.reset();
        prefs.reset();
        ShellScene::TearDown();
    }

    std::unique_ptr<platform::HttpClient> Client() const {
        return std::make_unique<spadestest::FakeHttpClient>(server);
    }
    static std::string Packaged(const std::string& path) {
        std::ifstream in(std::filesystem::path(SPADES_RESOURCES) / path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // The text of a served document of the game's content.
    static std::string Served(const std::string& path) {
        std::ifstream in(std::filesystem::path(SPADES_CONTENT) / path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // What the preference file holds under the key once read afresh from the disk.
    std::string SavedOnDisk(std::string_view key) const {
        spades::AppPrefs reread(folder, spades::LogSink{});
        return reread.GetString(key).value_or("");
    }

    // The newest popup's title, or empty when none is open.
    static std::string PopupTitle() {
        const auto popup = spades::PopupUI::Instance();
        return popup ? popup->Find<engine::Text>("Title", engine::Presence::Optional).Value() : std::string();
    }
    static std::string PopupMessage() {
        const auto popup = spades::PopupUI::Instance();
        return popup ? popup->Find<engine::Text>("Message", engine::Presence::Optional).Value()
                     : std::string();
    }
    void Answer(const std::string& button) {
        const auto popup = spades::PopupUI::Instance();
        ASSERT_TRUE(popup) << "no popup to answer " << button;
        popup->OnButtonPressed(button);
        Seconds(1);
    }

    // A video that has opened, watched to its reward or closed after `seconds`.
    void WatchVideo(double seconds = spades::RewardedVideoAd::kVideoSeconds + 1) {
        Seconds(seconds);
        const auto video = engine::Scene::Find("CanvasUIRoot/RewardedVideo");
        ASSERT_NE(video, nullptr) << "no video is showing";
        video->OnButtonPressed(std::string_view("Close"));
        Frames(3);
    }

    std::shared_ptr<spadestest::FakeHttpClient::Server> server =
        std::make_shared<spadestest::FakeHttpClient::Server>();
    std::unique_ptr<spades::AppPrefs> prefs;
    std::unique_ptr<spades::LocalDataManager> save;
    engine::Ref<spades::LocationHandler> locations;
    engine::Ref<spades::AdManager> ads;
};

}  // namespace uitest
